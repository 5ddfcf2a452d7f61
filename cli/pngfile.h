// The pictures of trivane-cli as PNG files: a picture encoded in memory with libpng.
#pragma once

#include <optional>
#include <string>

namespace trivane {
class CDib;
}

namespace trivane::cli {

// The bytes of a PNG file of the picture the right way up (8-bit RGB); nullopt when libpng
// fails or the picture has no pixels.
std::optional<std::string> pngBytes(const CDib& picture);

// True when a path names a PNG file: it ends in ".png", in any case.
bool hasPngSuffix(const std::string& path);

} // namespace trivane::cli
