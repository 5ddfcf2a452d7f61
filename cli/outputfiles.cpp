#include "cli/outputfiles.h"

#include <filesystem>
#include <system_error>

#include "app/atomicfile.h"

namespace trivane::cli {
namespace {

// The largest former file kept in memory to put back; a picture is a few tens of kilobytes.
constexpr std::size_t FormerContentsLimit = 64 * 1024 * 1024;

std::string failure(const std::string& path, const FileError& error) {
    return "cannot write " + path + ": " + error.reason;
}

// What a target held before it was replaced.
struct Former {
    bool existed = false;
    std::string bytes;
};

// Puts a replaced target back as it was: its former bytes, or no file (through a symlink, the
// file it now points to).
void restore(const std::string& path, const Former& former) {
    if (former.existed) {
        writeFileAtomically(path, former.bytes);
        return;
    }
    std::error_code ignored;
    const std::filesystem::path written = std::filesystem::canonical(path, ignored);
    if (!written.empty()) std::filesystem::remove(written, ignored);
}

} // namespace

std::optional<std::string> writeAllOrNone(const std::vector<OutputFile>& files) {
    std::vector<Former> formers;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const OutputFile& file = files[k];
        Former former;
        // The last file needs no copy: a failed write leaves it as it was.
        if (k + 1 < files.size() && fileKindOf(file.path) == FileKind::Regular) {
            if (auto error = readRegularFile(file.path, FormerContentsLimit, former.bytes))
                return failure(file.path, *error);
            former.existed = true;
        }
        if (auto error = writeFileAtomically(file.path, file.bytes)) {
            for (std::size_t j = 0; j < formers.size(); ++j) restore(files[j].path, formers[j]);
            return failure(file.path, *error);
        }
        formers.push_back(std::move(former));
    }
    return std::nullopt;
}

} // namespace trivane::cli
