/*
 * Checks the bytes that encodeBmp writes, what decodeBmp accepts and refuses, and how a Picture
 * shares and saves its pixels. Most tests start from the small picture that sample() builds, so
 * its size and colours decide the offsets and values they expect. Files are written only inside a
 * TestFolder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>

#include "image/Bmp.h"
#include "capture/Picture.h"
#include "app/Paths.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

// Lowest byte first. The caller keeps at + 3 inside the vector, as operator[] checks nothing. The
// top byte is widened before its shift because bytes promote to int, where 255 << 24 does not fit.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

PixelBlock sample() {
    PixelBlock p(3, 2);  // 9 bytes a row: padded to 12
    p.at(0, 0) = bgr(255, 0, 0);
    p.at(1, 0) = bgr(0, 255, 0);
    p.at(2, 0) = bgr(0, 0, 255);
    p.at(0, 1) = bgr(10, 20, 30);
    p.at(2, 1) = bgr(255, 255, 255);
    return p;
}

TEST(Bmp, WritesAStandardBottomUpTwentyFourBitFile) {
    std::vector<std::uint8_t> b = encodeBmp(sample());
    // 14 bytes of file header, 40 of info header and two padded rows make 78. ASSERT stops here
    // because the indexing below would run past a shorter vector.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 10), 54u);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 18), 3u);
    EXPECT_EQ(le32(b, 22), 2u);  // positive height: the bottom row comes first
    EXPECT_EQ(b[26] | (b[27] << 8), 1);
    EXPECT_EQ(b[28] | (b[29] << 8), 24);
    EXPECT_EQ(le32(b, 30), 0u);
    // First stored row is the picture's bottom row, blue-green-red.
    EXPECT_EQ(b[54], 30);
    EXPECT_EQ(b[55], 20);
    EXPECT_EQ(b[56], 10);
    // Second stored row, the top one: red first.
    EXPECT_EQ(b[66], 0);
    EXPECT_EQ(b[67], 0);
    EXPECT_EQ(b[68], 255);
}

TEST(Bmp, ReadsBackWhatItWrites) {
    auto decoded = decodeBmp(encodeBmp(sample()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, sample().pixels);
}

TEST(Bmp, ReadsTopDownThirtyTwoBitFiles) {
    std::vector<std::uint8_t> b(54 + 2 * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    b[10] = 54;
    b[14] = 40;
    b[18] = 1;
    // A negative height means the top row is stored first, so bytes 1, 2, 3 belong to row 0 and 4,
    // 5, 6 to row 1. At 32 bits a row of one pixel is 4 bytes and needs no padding.
    const std::int32_t height = -2;
    std::memcpy(&b[22], &height, 4);
    b[26] = 1;
    b[28] = 32;
    const std::uint8_t pixels[] = {1, 2, 3, 0xFF, 4, 5, 6, 0xFF};
    std::copy(std::begin(pixels), std::end(pixels), b.begin() + 54);
    auto decoded = decodeBmp(b);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(0, 0), bgr(3, 2, 1));
    EXPECT_EQ(decoded->at(0, 1), bgr(6, 5, 4));
}

TEST(Bmp, RejectsWhatItCannotRead) {
    std::vector<std::uint8_t> good = encodeBmp(sample());
    // Only a padding byte is lost, since each row ends in three of them; a file is refused even
    // when all its pixels are there.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> compressed = good;
    compressed[30] = 1;  // run-length encoded
    std::vector<std::uint8_t> paletted = good;
    paletted[28] = 8;
    std::vector<std::uint8_t> notBmp = good;
    notBmp[0] = 'P';
    for (const auto& bytes :
         {truncated, compressed, paletted, notBmp, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(decodeBmp(bytes));
    }
}

TEST(PictureTest, CopiesShareOnePixelBlock) {
    Picture a(sample());
    Picture b = a;
    // Compares addresses, not contents: a copy must refer to the same block.
    EXPECT_EQ(&a.pixels(), &b.pixels());
    EXPECT_TRUE(Picture().empty());
    EXPECT_EQ(Picture().width(), 0);
    EXPECT_TRUE(Picture().pixels().empty());
}

TEST(PictureTest, SavesItselfAsABmpFile) {
    test::TestFolder dir;
    const std::string path = dir.file("Capture1_0309210507.bmp");
    ASSERT_TRUE(Picture(sample()).saveBmp(path).ok());
    const std::string bytes = test::readBytes(path);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), encodeBmp(sample()));
    // Nothing but the file itself is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fsPath(dir.path())), {}), 1);
}

TEST(PictureTest, EmptyPictureOrMissingFolderSavesNothing) {
    test::TestFolder dir;
    EXPECT_FALSE(Picture().saveBmp(dir.file("empty.bmp")).ok());
    EXPECT_FALSE(FileExists(dir.file("empty.bmp")));
    EXPECT_FALSE(Picture(sample()).saveBmp(dir.file("missing/a.bmp")).ok());
}

}  // namespace
}  // namespace mv
