/*
 * Encodes generated pictures and reads them back to see what survived. PNG and BMP must return
 * every pixel exactly, and PNG must also choose the expected colour type. JPEG loses detail, so it
 * is judged by the quantisation tables in its file and by flat colours within a tolerance. The
 * decoders return pixels with a zero fourth byte, so the generated pictures must have it zero too.
 * Further tests cover the lookup of formats by key and saving to files, including saves that must
 * fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "image/Bmp.h"
#include "screenshot/ImageFile.h"
#include "screenshot/ImageFormat.h"
#include "image/JpegEncoder.h"
#include "image/PngEncoder.h"
#include "support/TestFolder.h"
#include "unit/screenshot/Decode.h"

namespace mv {
namespace {

// Odd sizes, so that row padding and the 4:2:0 edge blocks are exercised; every channel and
// neighbour differs, so that a swapped channel, a dropped row or a shifted column shows.
PixelBlock noise(int width, int height) {
    PixelBlock block(width, height);
    std::uint32_t state = 12345;
    for (std::uint32_t& p : block.pixels) {
        // A linear congruential generator with a fixed start, so each call with the same size
        // gives the same picture. Its low bits repeat after a few steps, hence the shift; the mask
        // keeps the fourth byte 0.
        state = state * 1103515245u + 12345u;
        p = (state >> 4) & 0x00FFFFFF;
    }
    return block;
}

std::string bytesOf(const std::vector<std::uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

TEST(ImageEncoderTest, PngAndBmpGiveBackTheCopiedPixels) {
    const PixelBlock pixels = noise(37, 23);
    auto png = PngEncoder().encode(pixels);
    ASSERT_TRUE(png.ok());
    auto fromPng = test::decodePng(bytesOf(png.value()));
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->width, 37);
    EXPECT_EQ(fromPng->height, 23);
    EXPECT_EQ(fromPng->pixels, pixels.pixels);
    // 24-bit colour without alpha: IHDR's colour type 2 (RGB), depth 8.
    EXPECT_EQ(png.value()[24], 8);
    // The signature takes 8 bytes, the chunk's length and type 8, and width and height 8, which
    // puts the depth at offset 24 and the colour type at 25.
    EXPECT_EQ(png.value()[25], 2);

    test::TestFolder folder;
    ASSERT_TRUE(saveBmpFile(Picture(pixels), folder.file("a.bmp")).ok());
    const std::string bmp = test::readBytes(folder.file("a.bmp"));
    auto fromBmp = decodeBmp(std::vector<std::uint8_t>(bmp.begin(), bmp.end()));
    ASSERT_TRUE(fromBmp);
    EXPECT_EQ(fromBmp->pixels, pixels.pixels);
}

// A picture of few colours: flat, with a frame and specks of two others.
PixelBlock fewColours(int width, int height) {
    PixelBlock block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The frame takes precedence over the specks, so a 1 x 1 picture is all frame and has
            // a single colour. A speck falls, for example, at (2, 5), since 10 % 7 is 3.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            block.at(x, y) = edge               ? bgr(200, 10, 10)
                             : (x * y) % 7 == 3 ? bgr(255, 255, 160)
                                                : bgr(16, 16, 40);
        }
    }
    return block;
}

// n distinct colours, one per pixel, in a row of n.
PixelBlock distinctColours(int n) {
    PixelBlock block(n, 1);
    for (int i = 0; i < n; ++i) {
        // The second channel counts the wraps of the first: pixel 256 becomes (0, 1, 77) and stays
        // distinct from pixel 0 with (0, 0, 77).
        block.pixels[static_cast<std::size_t>(i)] = bgr(i % 256, i / 256, 77);
    }
    return block;
}

TEST(ImageEncoderTest, PngKeepsEveryPixelAsPaletteOrRgb) {
    constexpr int kPalette = 3;
    constexpr int kRgb = 2;
    struct Case {
        const char* name;
        PixelBlock pixels;
        PngEncoder::Compression compression;
        int colourType;
    };
    using enum PngEncoder::Compression;
    // A PNG palette holds at most 256 entries, so the rows of 256 and 257 colours sit on either
    // side of the limit. The same few colours with library defaults show that the palette depends
    // on the compression choice as well as on the picture.
    const Case cases[] = {
        {"few colours", fewColours(41, 17), Shots, kPalette},
        {"few colours, library defaults", fewColours(41, 17), LibraryDefaults, kRgb},
        {"256 colours", distinctColours(256), Shots, kPalette},
        {"257 colours", distinctColours(257), Shots, kRgb},
        {"one pixel", fewColours(1, 1), Shots, kPalette},
        {"one column of noise", noise(1, 300), Shots, kRgb},
        {"one row of noise", noise(300, 1), Shots, kRgb},
        {"noise, library defaults", noise(37, 23), LibraryDefaults, kRgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto png = PngEncoder(c.compression).encode(c.pixels);
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.value()[24], 8);
        // Where the system's encoder writes no palettes, RGB is expected instead; the pixels must
        // still come back unchanged.
        EXPECT_EQ(png.value()[25],
                  c.colourType == kPalette && !test::pngShotsUsePalettes() ? kRgb : c.colourType);
        auto decoded = test::decodePng(bytesOf(png.value()));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, c.pixels.width);
        EXPECT_EQ(decoded->height, c.pixels.height);
        EXPECT_EQ(decoded->pixels, c.pixels.pixels);
    }
}

// The example tables of the JPEG standard (its Annex K), natural order, and the usual
// quality scaling of the 0-100 scale.
constexpr std::array<unsigned, 64> kLuminance{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<unsigned, 64> kChrominance{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

std::array<unsigned, 64> scaled(const std::array<unsigned, 64>& table, int quality) {
    // Quality must lie between 1 and 100: 0 would divide by zero, and above 100 the unsigned
    // subtraction would wrap. Quality 25 gives a scale of 200 and turns 16 into 32; quality 90
    // gives 20 and turns 16 into (320 + 50) / 100 = 3. Quality 100 gives 0, so the lower clamp
    // makes every entry 1.
    const unsigned scale = quality < 50 ? 5000u / quality : 200u - 2u * quality;
    std::array<unsigned, 64> out{};
    for (std::size_t i = 0; i < 64; ++i) {
        out[i] = std::clamp((table[i] * scale + 50) / 100, 1u, 255u);
    }
    return out;
}

TEST(ImageEncoderTest, JpegCarriesTheTablesOfItsClampedQuality) {
    const PixelBlock pixels = noise(41, 19);
    struct Case {
        int asked;
        int encoded;
    };
    // Requests of 10 and 150 lie outside the accepted range and come back as 25 and 100, while 25
    // itself is kept. The tables are compared with the clamped value, so the encoder must use the
    // same quality that it reports.
    for (Case c : {Case{90, 90}, Case{70, 70}, Case{10, 25}, Case{150, 100}, Case{25, 25}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(JpegEncoder(c.asked).quality(), c.encoded);
        auto jpeg = JpegEncoder(c.asked).encode(pixels);
        ASSERT_TRUE(jpeg.ok());
        auto image = test::decodeJpeg(bytesOf(jpeg.value()));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels.width, 41);
        EXPECT_EQ(image->pixels.height, 19);
        if (test::jpegTablesShowTheQuality()) {
            EXPECT_EQ(image->luminance, scaled(kLuminance, c.encoded));
            EXPECT_EQ(image->chrominance, scaled(kChrominance, c.encoded));
        }
    }
}

TEST(ImageEncoderTest, JpegKeepsTheColoursInTheirChannels) {
    PixelBlock pixels(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The colours meet at column 16, a boundary of the 16 x 16 units of 4:2:0 coding, so
            // no unit mixes them. The pixels checked below lie well inside each half.
            pixels.at(x, y) = x < 16 ? bgr(220, 30, 10) : bgr(10, 40, 230);
        }
    }
    auto image = test::decodeJpeg(bytesOf(JpegEncoder(90).encode(pixels).value()));
    ASSERT_TRUE(image);
    auto closeTo = [](std::uint32_t got, std::uint32_t want) {
        for (int shift : {0, 8, 16}) {
            // The tolerance of 12 absorbs the coding loss but not a swap: the two closest channels
            // of either colour, 30 and 10, are 20 apart.
            if (std::abs(static_cast<int>((got >> shift) & 0xFF) -
                         static_cast<int>((want >> shift) & 0xFF)) > 12) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(closeTo(image->pixels.at(4, 8), bgr(220, 30, 10)))
        << std::hex << image->pixels.at(4, 8);
    EXPECT_TRUE(closeTo(image->pixels.at(27, 8), bgr(10, 40, 230)))
        << std::hex << image->pixels.at(27, 8);
}

TEST(ImageEncoderTest, FormatKeysAreExactAndGiveTheirExtension) {
    struct Case {
        std::string_view key;
        const char* extension;  // nullptr: not a format
    };
    // A key needs its dot, its lower case and, for JPEG, its quality; the extension drops the
    // quality, so both JPEG keys give the same one.
    for (Case c : {Case{".bmp", ".bmp"}, Case{".png", ".png"}, Case{".jpg90", ".jpg"},
                   Case{".jpg70", ".jpg"}, Case{".gif", nullptr}, Case{".PNG", nullptr},
                   Case{"png", nullptr}, Case{".jpg", nullptr}, Case{"", nullptr}}) {
        const ImageFormat* format = findImageFormat(c.key);
        if (!c.extension) {
            EXPECT_EQ(format, nullptr) << c.key;
        } else {
            ASSERT_NE(format, nullptr) << c.key;
            EXPECT_EQ(format->extension, c.extension);
        }
    }
}

TEST(ImageEncoderTest, JpegFormatsSaveAtTheirQuality) {
    if (!test::jpegTablesShowTheQuality()) {
        GTEST_SKIP() << "the system's encoder does not show the quality in its tables";
    }
    test::TestFolder folder;
    const Picture picture(noise(16, 16));
    // Different tables prove that each key passes on its own quality: the first luminance entry,
    // 16, becomes 3 at quality 90 and 10 at quality 70.
    for (auto [key, quality] : {std::pair{".jpg90", 90}, std::pair{".jpg70", 70}}) {
        const std::string file = folder.file(std::string("q") + key);
        ASSERT_TRUE(findImageFormat(key)->save(picture, file).ok());
        auto image = test::decodeJpeg(test::readBytes(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->luminance, scaled(kLuminance, quality)) << key;
    }
}

TEST(ImageEncoderTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    test::TestFolder folder;
    // The folder named here is not created, so the file cannot be opened for writing.
    const std::string file = folder.file("missing/x.png");
    Status saved = SavePngFile(Picture(noise(4, 4)), file);
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().description.find(file), std::string::npos) << saved.error().description;
    // An empty picture must fail as well, and must leave no file behind.
    EXPECT_FALSE(SavePngFile(Picture(), folder.file("empty.png")).ok());
    EXPECT_FALSE(std::filesystem::exists(fsPath(folder.file("empty.png"))));
}

}  // namespace
}  // namespace mv
