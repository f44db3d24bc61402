/*
 * Decodes PNG and JPEG bytes through the Windows Imaging Component into B,G,R,0 pixels. Both
 * public decoders share one path, because the component picks its codec from the stream's
 * contents. That path runs from memory stream to decoder, first frame, 32-bit conversion and pixel
 * copy, and a failure at any step gives an empty result.
 */
#include <windows.h>
#include <wincodec.h>

#include "platform/windows/Com.h"
#include "unit/screenshot/Decode.h"

namespace mv::test {
namespace {

// Windows' imaging component decodes either format from memory into B,G,R,x rows.
std::optional<PixelBlock> decodeWithWic(const std::string& bytes) {
    // Declared before the interface pointers, so it is destroyed after them.
    ComScope comScope;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    UINT width = 0, height = 0;
    // The order matters: each call uses an object that an earlier one filled in, and the chain
    // stops at the first failure. The stream reads the caller's bytes in place without copying
    // them, so they must outlive it.
    if (!comScope.ready() ||
        FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(factory.out()))) ||
        FAILED(factory->CreateStream(stream.out())) ||
        FAILED(
            stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                         static_cast<DWORD>(bytes.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) ||
        FAILED(
            ::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), converted.out())) ||
        FAILED(converted->GetSize(&width, &height))) {
        return std::nullopt;
    }
    PixelBlock block(static_cast<int>(width), static_cast<int>(height));
    if (FAILED(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(block.pixels.size() * 4),
                                     reinterpret_cast<BYTE*>(block.pixels.data())))) {
        return std::nullopt;
    }
    // The converted format leaves the fourth byte unused, so it is cleared before pixels are
    // compared.
    for (std::uint32_t& p : block.pixels) {
        p &= 0x00FFFFFF;
    }
    return block;
}

}  // namespace

std::optional<PixelBlock> decodePng(const std::string& bytes) {
    return decodeWithWic(bytes);
}

std::optional<PixelBlock> decodeJpegPixels(const std::string& bytes) {
    return decodeWithWic(bytes);
}

bool jpegTablesShowTheQuality() {
    // Wine's own ntdll has an export that Windows' lacks.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

bool pngShotsUsePalettes() {
    return false;
}

}  // namespace mv::test
