// Fuzzes the reader of trivane.gam with the round trip through the writer.
#include "slot_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trivane::fuzz::checkSlotFile(data, size, trivane::SlotFileKind::Game);
    return 0;
}
