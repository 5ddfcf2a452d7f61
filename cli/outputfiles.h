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

// Replaces every file atomically or, when one of them cannot be written, none: the files
// written before the failure get their former contents back (or are removed when they did not
// exist). Gives the message of the failure: "cannot write PATH: REASON".
std::optional<std::string> writeAllOrNone(const std::vector<OutputFile>& files);

} // namespace trivane::cli
