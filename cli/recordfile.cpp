/*
 * Turns a game record into text and stores it with an atomic write, passing on only the failure's
 * reason.
 */
#include "cli/recordfile.h"

#include "app/atomicfile.h"

namespace trivane::cli {

std::optional<std::string> writeRecordFile(const std::string& path, const GameRecord& record) {
    if (auto error = writeFileAtomically(path, writeGameRecord(record))) return error->reason;
    return std::nullopt;
}

} // namespace trivane::cli
