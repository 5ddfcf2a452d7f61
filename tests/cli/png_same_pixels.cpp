// png_same_pixels A.png B.png: exits 0 when both files decode to the same size and the same
// RGB pixels, 1 (with the count of differing pixels) when they do not, 2 when one cannot be read.
// The render tests compare pictures this way, since two PNG encoders give different bytes.
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> pixels; // 8-bit RGB, top row first
};

bool decode(const char* path, Decoded& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_same_pixels A.png B.png\n");
        return 2;
    }
    Decoded a, b;
    if (!decode(argv[1], a) || !decode(argv[2], b)) return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("%ux%u against %ux%u\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    long differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 3)
        differing += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
                     a.pixels[i + 2] != b.pixels[i + 2];
    if (differing) {
        std::printf("%ld pixels differ\n", differing);
        return 1;
    }
    return 0;
}
