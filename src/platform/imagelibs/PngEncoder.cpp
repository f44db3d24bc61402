#include "image/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <string>

namespace mv {

namespace {

constexpr int kPngError = 2001;

struct PngOutput {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

void flushNothing(png_structp) {}

void onError(png_structp png, png_const_charp message) {
    static_cast<PngOutput*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Runs inside libpng's error jump: no object with a destructor may live in here.
bool writeRows(png_structp png, png_infop info, const PixelBlock& pixels,
               std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width),
                 static_cast<png_uint_32>(pixels.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The block's pixels are B,G,R,0 in memory: swap to RGB and drop the fourth byte.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> PngEncoder::encode(const PixelBlock& pixels) const {
    if (pixels.empty()) {
        return Error{kPngError, "PNG encoding: the picture is empty"};
    }
    PngOutput out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onError, onWarning);
    if (!png) {
        return Error{kPngError, "PNG encoding: libpng could not start"};
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        // libpng reads the rows only; its interface is not const-correct.
        rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(
            const_cast<std::uint32_t*>(&pixels.pixels[static_cast<std::size_t>(y) * pixels.width]));
    }
    bool written = false;
    if (info) {
        png_set_write_fn(png, &out, appendBytes, flushNothing);
        written = writeRows(png, info, pixels, rows);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) {
        return Error{kPngError, "PNG encoding: " + (out.error.empty() ? "no memory" : out.error)};
    }
    return std::move(out.bytes);
}

}  // namespace mv
