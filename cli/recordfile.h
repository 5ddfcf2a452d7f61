// Game record files of trivane-cli: written whole or not at all, through the Qt-free writer
// the window's files use.
#pragma once

#include <optional>
#include <string>

#include "game/frontend.h"

namespace trivane::cli {

// Writes the text of `record` to `path` atomically; the reason when it could not.
std::optional<std::string> writeRecordFile(const std::string& path, const GameRecord& record);

} // namespace trivane::cli
