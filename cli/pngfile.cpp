#include "cli/pngfile.h"

#include <png.h>

#include <cctype>
#include <csetjmp>
#include <new>
#include <string_view>
#include <vector>

#include "display/dib.h"

namespace trivane::cli {
namespace {

// libpng's output: appended to the string its io pointer names. An allocation failure turns
// into a libpng error, so that no exception passes through libpng's frames.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    try {
        out->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

// Encodes into out. Only plain pointers live in this frame, so libpng's longjmp on an error
// skips no destructor.
bool encode(const CDib& picture, png_bytep* rows, std::string* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    // The pixels are blue-green-red; libpng swaps them into the file's red-green-blue.
    png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<std::string> pngBytes(const CDib& picture) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return std::nullopt;
    // The picture is stored bottom row first; the file starts with the top row.
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[static_cast<std::size_t>(y)] =
            picture.pixels +
            static_cast<std::ptrdiff_t>(picture.height - 1 - y) * picture.RowBytes();
    std::string bytes;
    if (!encode(picture, rows.data(), &bytes)) return std::nullopt;
    return bytes;
}

bool hasPngSuffix(const std::string& path) {
    constexpr std::string_view suffix = ".png";
    if (path.size() < suffix.size()) return false;
    const std::size_t start = path.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[start + i])) != suffix[i]) return false;
    return true;
}

} // namespace trivane::cli
