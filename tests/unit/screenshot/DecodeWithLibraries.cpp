/*
 * Decodes PNG and JPEG bytes through libpng and libjpeg into blocks of B,G,R,0 pixels. Both
 * decoders size the block from the file's header, let the library write straight into it, and then
 * clear the fourth byte.
 */
#include <png.h>

#include <cstdio>

#include <jpeglib.h>

#include "unit/screenshot/Decode.h"

namespace mv::test {

// libpng's simplified reader.
std::optional<PixelBlock> decodePng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // The format must be set between the two read calls, as the second one converts to it. A row
    // stride of 0 there means rows without padding.
    image.format = PNG_FORMAT_BGRA;
    PixelBlock block(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, block.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    for (std::uint32_t& p : block.pixels) {
        p &= 0x00FFFFFF;
    }
    return block;
}

std::optional<PixelBlock> decodeJpegPixels(const std::string& bytes) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    // The test files are ours and well formed; a bad one ends the test program loudly.
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::optional<PixelBlock> block;
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
        block =
            PixelBlock(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
        // Reading the header sets a default output colour space, so this choice must come after it
        // and before decompression starts. The layout gives four bytes per pixel, which lets each
        // scanline fill one row of the block.
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(&block->at(0, cinfo.output_scanline));
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        for (std::uint32_t& p : block->pixels) {
            p &= 0x00FFFFFF;
        }
    }
    jpeg_destroy_decompress(&cinfo);
    return block;
}

bool jpegTablesShowTheQuality() {
    return true;
}

bool pngShotsUsePalettes() {
    return true;
}

}  // namespace mv::test
