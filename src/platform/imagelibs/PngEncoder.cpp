#include "image/PngEncoder.h"

#include "platform/imagelibs/Palette.h"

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

// Shots: libpng's defaults try five filters on every row and let zlib search hard. Measured
// over the game stand-in's flat frame and a busy game-like scene, zlib's level 3 writes no more
// bytes in a quarter of the time or less, when
// - a picture of more than 256 colours has every row filtered by its difference to the row
//   above (the first row, which has none, by libpng's pick of its difference to the left or
//   none);
// - a picture of up to 256 colours is written as a palette and its indexes unfiltered: a third
//   of the bytes to compress, and no filter predicts an index. Level 3 in RGB does not look
//   back far enough for a flat frame's long runs: its file is nearly three times the default's.
void setShotCompression(png_structp png, bool indexed) {
    png_set_compression_level(png, 3);
    // Both filters at the start, so that libpng keeps the row above for the later ones.
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB | PNG_FILTER_UP);
}

// Runs inside libpng's error jump: no object with a destructor may live in here. rows hold
// the palette's indexes when there is a palette, else the pixels.
bool writeRows(png_structp png, png_infop info, const PixelBlock& pixels, const Palette* palette,
               PngEncoder::Compression compression, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    const bool shots = compression == PngEncoder::Compression::Shots;
    if (shots) {
        setShotCompression(png, palette != nullptr);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width),
                 static_cast<png_uint_32>(pixels.height), 8,
                 palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) {
        png_color colours[Palette::kMaxColours];
        for (std::size_t i = 0; i < palette->colours.size(); ++i) {
            const std::uint32_t c = palette->colours[i];
            colours[i] = {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                          static_cast<png_byte>(c)};
        }
        png_set_PLTE(png, info, colours, static_cast<int>(palette->colours.size()));
    }
    png_write_info(png, info);
    if (!palette) {
        // The block's pixels are B,G,R,0 in memory: swap to RGB and drop the fourth byte.
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    png_write_row(png, rows.front());
    if (shots && !palette) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
    for (std::size_t y = 1; y < rows.size(); ++y) {
        png_write_row(png, rows[y]);
    }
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
    const std::optional<Palette> palette =
        m_compression == Compression::Shots ? paletteOf(pixels) : std::nullopt;
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::size_t first = y * static_cast<std::size_t>(pixels.width);
        // libpng reads the rows only; its interface is not const-correct.
        rows[y] =
            palette
                ? const_cast<png_bytep>(&palette->indexes[first])
                : reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(&pixels.pixels[first]));
    }
    bool written = false;
    if (info) {
        png_set_write_fn(png, &out, appendBytes, flushNothing);
        written = writeRows(png, info, pixels, palette ? &*palette : nullptr, m_compression, rows);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) {
        return Error{kPngError, "PNG encoding: " + (out.error.empty() ? "no memory" : out.error)};
    }
    return std::move(out.bytes);
}

}  // namespace mv
