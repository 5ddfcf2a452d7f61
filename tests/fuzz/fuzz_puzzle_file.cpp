// Fuzzes the reader of .puz puzzle files with the round trip through the writer.
#include "slot_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trivane::fuzz::checkSlotFile(data, size, trivane::SlotFileKind::Puzzle);
    return 0;
}
