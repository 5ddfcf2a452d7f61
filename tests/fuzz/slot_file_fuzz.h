// The body of the slot-file fuzz targets: any bytes go to the reader of a game or puzzle file
// without a read or write out of bounds; what it takes is clean and valid, and what the writer
// then writes reads back to the same slots with nothing refused.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/slotformat.h"
#include "dialogs/debuglog.h"
#include "game/notation.h"

namespace trivane::fuzz {

[[noreturn]] inline void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s\n--- file ---\n%s\n------------\n", what, text.c_str());
    std::abort();
}

inline void checkSlotFile(const std::uint8_t* data, std::size_t size, SlotFileKind kind) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SlotTable table = initialSlots(kind);
    const SlotFileReport report = parseSlotFile(bytes, kind, "fuzz", table);
    if (report.refusedWhole) {
        if (!(table == initialSlots(kind))) fail("a refused file changed the slots", bytes);
        return;
    }
    for (const GameSlot& slot : table) {
        if (validatePositionText(slot.position)) fail("an invalid position was taken", bytes);
        if (cleanDescription(slot.description) != slot.description)
            fail("a description was taken unclean", bytes);
    }
    const std::string written = formatSlotFile(table, kind);
    SlotTable back = initialSlots(kind);
    const SlotFileReport again = parseSlotFile(written, kind, "fuzz", back);
    if (again.anythingRefused())
        fail(("the written file is refused: " + again.problems[0]).c_str(), written);
    if (!(back == table)) fail("the written file reads back differently", bytes);
    if (formatSlotFile(back, kind) != written) fail("writing again gives another file", bytes);
}

} // namespace trivane::fuzz

// Each target includes this header once: the start-up every slot-file target shares.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The position checks log nothing, but no fuzzing run may write a file.
    trivane::setDebugLogDirectory("/dev/null/");
    return 0;
}
