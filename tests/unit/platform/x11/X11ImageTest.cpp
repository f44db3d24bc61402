// gtest first: the X11 headers define None, Bool and friends as macros.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/x11/X11Image.h"

#include <X11/Xutil.h>

namespace mv {
namespace {

// A client-side image over bytes the test writes, as XGetImage would hand it over.
struct TestImage {
    TestImage(int width, int height, int bitsPerPixel, int byteOrder, unsigned long red,
              unsigned long green, unsigned long blue, int paddingBytes = 0)
        : bytes(static_cast<std::size_t>((width * bitsPerPixel / 8 + paddingBytes) * height)) {
        image.width = width;
        image.height = height;
        image.format = ZPixmap;
        image.data = reinterpret_cast<char*>(bytes.data());
        image.byte_order = byteOrder;
        image.bitmap_unit = 32;
        image.bitmap_bit_order = byteOrder;
        image.bitmap_pad = 8;
        image.depth = 24;
        image.bytes_per_line = width * bitsPerPixel / 8 + paddingBytes;
        image.bits_per_pixel = bitsPerPixel;
        image.red_mask = red;
        image.green_mask = green;
        image.blue_mask = blue;
        EXPECT_NE(XInitImage(&image), 0);
    }
    void put(int x, int y, std::initializer_list<std::uint8_t> pixelBytes) {
        std::size_t at =
            static_cast<std::size_t>(y * image.bytes_per_line + x * image.bits_per_pixel / 8);
        for (std::uint8_t b : pixelBytes) {
            bytes[at++] = b;
        }
    }
    std::vector<std::uint8_t> bytes;
    XImage image{};
};

TEST(X11Image, BgrxCopiesClearTheFourthByte) {
    // Two rows of two pixels with 4 bytes of row padding; ARGB-drawn pixels carry ff or any
    // other value in their fourth byte.
    TestImage t(2, 2, 32, LSBFirst, 0xFF0000, 0xFF00, 0xFF, 4);
    t.put(0, 0, {0x30, 0x20, 0x10, 0xFF});
    t.put(1, 0, {0x03, 0x02, 0x01, 0x80});
    t.put(0, 1, {0xFF, 0xFF, 0xFF, 0x01});
    t.put(1, 1, {0x00, 0x00, 0x00, 0x00});
    PixelBlock block(3, 3);
    copyImagePixels(t.image, block, 1, 1);
    EXPECT_EQ(block.at(1, 1), 0x00102030u);
    EXPECT_EQ(block.at(2, 1), 0x00010203u);
    EXPECT_EQ(block.at(1, 2), 0x00FFFFFFu);
    EXPECT_EQ(block.at(2, 2), 0x00000000u);
    EXPECT_EQ(block.at(0, 0), 0u) << "outside the image nothing is written";
    EXPECT_EQ(block.at(0, 1), 0u);
}

TEST(X11Image, OtherLayoutsGoThroughTheColourMasks) {
    // 32 bits, most significant byte first: read by value, the fourth byte still dropped.
    TestImage msb(1, 1, 32, MSBFirst, 0xFF0000, 0xFF00, 0xFF);
    msb.put(0, 0, {0xFF, 0x10, 0x20, 0x30});
    // 16 bits, 5-6-5: each channel scaled to 0-255.
    TestImage rgb565(2, 1, 16, LSBFirst, 0xF800, 0x07E0, 0x001F);
    rgb565.put(0, 0, {0xFF, 0xFF});
    rgb565.put(1, 0, {0x1F, 0x00});  // blue only, at its full value
    PixelBlock block(2, 2);
    copyImagePixels(msb.image, block, 0, 0);
    copyImagePixels(rgb565.image, block, 0, 1);
    EXPECT_EQ(block.at(0, 0), 0x00102030u);
    EXPECT_EQ(block.at(0, 1), 0x00FFFFFFu);
    EXPECT_EQ(block.at(1, 1), 0x000000FFu);
}

}  // namespace
}  // namespace mv
