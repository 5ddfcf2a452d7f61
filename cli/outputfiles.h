// Files that trivane-cli writes as a set: every one of them, or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trivane::cli {

// One file to write: its path and its bytes.
struct OutputFile {
    std::string path;
    std::string bytes;
};

// Writes every file or, when one of them cannot be written, none: each is written and synced
// beside its target and renamed into place only once all are written. Gives the path that
// failed.
std::optional<std::string> writeAllOrNone(const std::vector<OutputFile>& files);

} // namespace trivane::cli
