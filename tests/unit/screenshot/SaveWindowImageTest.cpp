#include <gtest/gtest.h>

#include <filesystem>

#include "image/Bmp.h"
#include "forms/MainController.h"
#include "screenshot/ImageWriter.h"
#include "screenshot/SaveWindowImage.h"
#include "support/UiFixture.h"
#include "unit/screenshot/Decode.h"
#include "unit/screenshot/SilentView.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

PixelBlock gradient(int width, int height) {
    PixelBlock block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            block.at(x, y) = bgr(x * 5 % 256, y * 7 % 256, (x + y) % 256);
        }
    }
    return block;
}

class SaveWindowImageTest : public ::testing::Test {
  protected:
    SaveWindowImageTest() {
        game = run.windows.addWindow("KARVU Client 2.0", gradient(40, 30));
        run.windows.setFrame(game, 3, 20);
        run.windows.setForeground(game);
    }
    void waitForWrites() {
        if (run.app.imageWriter) {
            run.app.imageWriter->waitIdle();
        }
    }
    std::string ss(const std::string& name) const { return run.folder + "/ss/" + name; }

    test::FakeRun run;
    WindowHandle game;
};

TEST_F(SaveWindowImageTest, CopiesTheWindowInFrontWithItsFrameInEachFormat) {
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    struct Case {
        const char* key;
        const char* file;
    };
    for (Case c : {Case{".png", "a.png"}, Case{".bmp", "b.bmp"}, Case{".jpg90", "c.jpg"},
                   Case{".jpg70", "d.jpg"}}) {
        SaveWindowImage(run.app, ss(c.file).substr(0, ss(c.file).size() - 4), c.key);
    }
    waitForWrites();
    const PixelBlock expected = run.windows.copyArea(game, false, 0, 0, 46, 56);
    EXPECT_EQ(expected.at(0, 0), FakeWindowSystem::kFrameColour);
    auto png = test::decodePng(test::readBytes(ss("a.png")));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 46);
    EXPECT_EQ(png->height, 56);
    EXPECT_EQ(png->pixels, expected.pixels);
    const std::string bmp = test::readBytes(ss("b.bmp"));
    auto fromBmp = decodeBmp(std::vector<std::uint8_t>(bmp.begin(), bmp.end()));
    ASSERT_TRUE(fromBmp);
    EXPECT_EQ(fromBmp->pixels, expected.pixels);
    for (const char* jpeg : {"c.jpg", "d.jpg"}) {
        auto image = test::decodeJpeg(test::readBytes(ss(jpeg)));
        ASSERT_TRUE(image) << jpeg;
        EXPECT_EQ(image->pixels.width, 46);
        EXPECT_EQ(image->pixels.height, 56);
    }
    // Luminance table entry 0 is 16 scaled by the quality: 3 at 90, 10 at 70.
    if (test::jpegTablesShowTheQuality()) {
        EXPECT_EQ(test::decodeJpeg(test::readBytes(ss("c.jpg")))->luminance[0], 3u);
        EXPECT_EQ(test::decodeJpeg(test::readBytes(ss("d.jpg")))->luminance[0], 10u);
    }
    // Only complete images are left in the folder: no temporary files.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(fsPath(run.folder + "/ss")), fs::directory_iterator()),
        4);
}

// An unknown format takes no shot and says so, one error line naming it each time.
TEST_F(SaveWindowImageTest, AnUnknownKeyCapturesAndWritesNothing) {
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    std::vector<std::string> expected;
    for (const char* key : {".gif", ".PNG", ".jpg", ""}) {
        EXPECT_FALSE(SaveWindowImage(run.app, ss("x"), key)) << key;
        expected.push_back("Error Trap : SaveWindowImage : CODE1003  Unknown SaveFormat " +
                           std::string(key));
    }
    waitForWrites();
    EXPECT_TRUE(run.windows.copies().empty());
    EXPECT_TRUE(fs::is_empty(fsPath(run.folder + "/ss")));
    EXPECT_EQ(run.debugLines(), expected);
}

// Shots in one second share their name: each one that finds its name taken, by a file or by
// a shot still waiting for the writer, gets "_2", "_3", ... and no image is lost.
TEST_F(SaveWindowImageTest, ATakenNameGetsANumber) {
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    test::writeBytes(ss("PrtScr_20101231235959.png"), "an older picture");
    for (int shot = 0; shot < 10; ++shot) {
        EXPECT_TRUE(SaveWindowImage(run.app, ss("PrtScr_20101231235959"), ".png"));
    }
    waitForWrites();
    std::vector<std::string> expected{"PrtScr_20101231235959.png"};
    for (int n = 2; n <= 11; ++n) {
        expected.push_back("PrtScr_20101231235959_" + std::to_string(n) + ".png");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(test::names(run.folder + "/ss"), expected);
    EXPECT_EQ(test::readBytes(ss("PrtScr_20101231235959.png")), "an older picture");
    auto png = test::decodePng(test::readBytes(ss("PrtScr_20101231235959_11.png")));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 46);
}

// A window too large for what may wait for the writer: no copy is made, and one error line
// names the shot not taken.
TEST_F(SaveWindowImageTest, AShotWithoutRoomIsNotTaken) {
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    run.windows.setFrame(game, 6000, 0);
    EXPECT_FALSE(SaveWindowImage(run.app, ss("PrtScr_20101231235959"), ".png"));
    waitForWrites();
    EXPECT_TRUE(run.windows.copies().empty());
    EXPECT_TRUE(fs::is_empty(fsPath(run.folder + "/ss")));
    const std::vector<std::string> lines = run.debugLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(
        lines[0].starts_with("Error Trap : SaveWindowImage : CODE1004  No room for the "
                             "image of 12040 x 12030 : "))
        << lines[0];
    EXPECT_TRUE(lines[0].ends_with("PrtScr_20101231235959.png not taken")) << lines[0];
}

TEST_F(SaveWindowImageTest, FailuresAreOneErrorTrapLineEach) {
    // A save folder below a file: the screenshots' folder cannot be made.
    test::writeBytes(run.folder + "/file", "in the way");
    run.app.settings.SaveFolder = run.folder + "/file";
    EXPECT_FALSE(makeScreenshotFolder(run.app, "menuPrtScr"));
    // An image that cannot be written: the line names the file.
    const std::string file = run.folder + "/gone/LvUP_20101231235959_a.png";
    SaveWindowImage(run.app, file.substr(0, file.size() - 4), ".png");
    waitForWrites();
    std::vector<std::string> traps;
    for (const std::string& line : run.debugLines()) {
        if (line.starts_with("Error Trap : ")) {
            traps.push_back(line);
        }
    }
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_TRUE(traps[0].starts_with("Error Trap : menuPrtScr : CODE")) << traps[0];
    EXPECT_NE(traps[0].find(run.folder + "/file/ss"), std::string::npos) << traps[0];
    EXPECT_TRUE(traps[1].starts_with("Error Trap : SaveWindowImage : CODE")) << traps[1];
    EXPECT_NE(traps[1].find(file), std::string::npos) << traps[1];
}

TEST_F(SaveWindowImageTest, ClosingWaitsForTheQueuedImages) {
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    run.windows.setClient(game, gradient(600, 400));
    for (char c : std::string("abcd")) {
        SaveWindowImage(run.app, ss(std::string("LvUP_") + c), ".png");
    }
    finishScreenshots(run.app);
    for (char c : std::string("abcd")) {
        EXPECT_TRUE(test::decodePng(test::readBytes(ss(std::string("LvUP_") + c + ".png")))) << c;
    }
    EXPECT_FALSE(run.logged("Screen Images Not Saved at Closing : 0 "));
}

TEST(ImageWriterTest, WhatIsLeftAfterTheWaitIsDroppedAndCounted) {
    test::TestFolder folder;
    const Picture picture(gradient(1200, 900));
    std::vector<std::string> failed;
    ImageWriter writer(
        [&](const std::string&, const std::string& file, const Error&) { failed.push_back(file); });
    for (int i = 0; i < 40; ++i) {
        writer.enqueue(picture, *findImageFormat(".png"), folder.file(std::to_string(i) + ".png"),
                       "stamp");
    }
    const std::size_t dropped = writer.finish(std::chrono::milliseconds(1));
    EXPECT_GT(dropped, 0u);
    std::size_t written = 0;
    for (int i = 0; i < 40; ++i) {
        written += fs::exists(fsPath(folder.file(std::to_string(i) + ".png")));
    }
    // Saved in order, the rest dropped; nothing was half written or reported as failed.
    EXPECT_EQ(written + dropped, 40u);
    EXPECT_TRUE(written == 0 ||
                fs::exists(fsPath(folder.file(std::to_string(written - 1) + ".png"))));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(writer.finish(std::chrono::milliseconds(1)), 0u);
    writer.enqueue(picture, *findImageFormat(".png"), folder.file("late.png"), "stamp");
    EXPECT_FALSE(fs::exists(fsPath(folder.file("late.png"))));
}

TEST_F(SaveWindowImageTest, PrintScreenCommandShootsTheWindowInFrontAfterTenSeconds) {
    run.app.settings.BeepBeep = 3;
    run.app.settings.SaveFormat = ".png";
    test::SilentView view;
    MainController controller(run.app, view, [] {});
    // The user brings another window to the front during the wait.
    WindowHandle other = run.windows.addWindow("editor", gradient(20, 10));
    run.clock.after(9000, [&] { run.windows.setForeground(other); });
    controller.menuPrtScr();
    EXPECT_GE(run.clock.now(), 10000u);
    waitForWrites();
    // Started 21:05:07 on 2007-03-09; the name is stamped after the wait.
    auto png = test::decodePng(test::readBytes(ss("PrtScr_20070309210517.png")));
    ASSERT_TRUE(png) << "folder made and file written";
    EXPECT_EQ(png->width, 20);
    EXPECT_EQ(run.sound.played(), (std::vector<RecordingSound::Played>{{false, 2000, 75}}));
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(controller.txtLog().text(), "\r\nプリントスクリーン実行\r\n\r\n");
    auto lines = run.debugLines();
    EXPECT_EQ(lines.front(), "Click : Print Screen ");
    EXPECT_EQ(lines.back(), "Print Screen ･･･ End ");
}

// A shot that was not taken is not told as taken: the error line, and no success text.
TEST_F(SaveWindowImageTest, PrintScreenWithAnUnknownFormatTellsNoSuccess) {
    run.app.settings.SaveFormat = ".jpg";
    test::SilentView view;
    MainController controller(run.app, view, [] {});
    controller.menuPrtScr();
    waitForWrites();
    EXPECT_TRUE(fs::is_empty(fsPath(run.folder + "/ss")));
    EXPECT_EQ(controller.txtLog().text(), "");
    EXPECT_EQ(run.debugLines(),
              (std::vector<std::string>{
                  "Click : Print Screen ",
                  "Error Trap : SaveWindowImage : CODE1003  Unknown SaveFormat .jpg"}));
}

// The display gone: the shots that wait are written before the closing lines.
TEST_F(SaveWindowImageTest, ALostDisplayLetsTheWaitingShotsBeWrittenFirst) {
    test::SilentView view;
    MainController controller(run.app, view, [] {});
    ASSERT_TRUE(makeScreenshotFolder(run.app, "test"));
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(SaveWindowImage(run.app, ss("PrtScr_20070309210507"), ".png"));
    }
    controller.displayLost();
    EXPECT_EQ(test::names(run.folder + "/ss").size(), 3u);
    const std::vector<std::string> lines = run.debugLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Display Connection Lost");
    EXPECT_EQ(lines[1], "End of the Program ");
    EXPECT_TRUE(lines[2].starts_with("OperatingInformation")) << lines[2];
    EXPECT_TRUE(run.app.Closing);
}

}  // namespace
}  // namespace mv
