#include "image/JpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace mv {

namespace {

constexpr int kJpegError = 2002;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {}

// Runs inside libjpeg's error jump: no object with a destructor may live in here.
bool compress(jpeg_compress_struct& cinfo, ErrorManager& errors, const PixelBlock& pixels,
              int quality, unsigned char** buffer, unsigned long* size) {
    if (setjmp(errors.jump)) {
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(pixels.width);
    cinfo.image_height = static_cast<JDIMENSION>(pixels.height);
    // The block's pixels are B,G,R,0 in memory, which libjpeg-turbo reads as they stand.
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg reads the rows only; its interface is not const-correct.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(
            &pixels.pixels[static_cast<std::size_t>(cinfo.next_scanline) * pixels.width]));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

JpegEncoder::JpegEncoder(int quality) : m_quality(std::clamp(quality, kMinQuality, kMaxQuality)) {}

Result<std::vector<std::uint8_t>> JpegEncoder::encode(const PixelBlock& pixels) const {
    if (pixels.empty()) {
        return Error{kJpegError, "JPEG encoding: the picture is empty"};
    }
    jpeg_compress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool done = compress(cinfo, errors, pixels, m_quality, &buffer, &size);
    jpeg_destroy_compress(&cinfo);
    Result<std::vector<std::uint8_t>> result =
        done ? Result<std::vector<std::uint8_t>>(std::vector<std::uint8_t>(buffer, buffer + size))
             : Result<std::vector<std::uint8_t>>(
                   Error{kJpegError, std::string("JPEG encoding: ") + errors.message});
    std::free(buffer);
    return result;
}

}  // namespace mv
