#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ConfigScene.h"
#include "ConfigTexts.h"
#include "app/TextFile.h"
#include "config/ExtendedSettings.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"

// The settings files where POSIX itself brings the case about: symbolic links, FIFOs and
// devices where a file belongs.
namespace mv::test {
namespace {

namespace fs = std::filesystem;
using A = MsgAnswer;

// Both files kept in a synced folder and linked from the program's folder, one by an absolute
// link, one through a chain of a relative link and an absolute one: a save writes the file the
// links end at, and every link stays a link.
TEST(ConfigLinks, ASaveGoesThroughTheLinksToTheirTarget) {
    ConfigScene scene;
    const fs::path synced = scene.dir / "synced";
    fs::create_directory(synced);
    const fs::path config = synced / kConfigFileName;
    const fs::path extended = synced / kExtendedSettingsFileName;
    writeBytes(config.string(), "old\r\n");
    writeBytes(extended.string(), "StatusWindowMinutes=60\r\n");
    fs::create_symlink(config, scene.path(kConfigFileName));
    fs::create_symlink(extended, scene.path("middle.ini"));
    fs::create_symlink("middle.ini", scene.path(kExtendedSettingsFileName));

    scene.app.settings.CaptureInterval = 30;
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);
    ExtendedSettings values;
    values.StatusWindowMinutes = 15;
    ASSERT_TRUE(saveExtendedSettings(scene.dir.string(), values).ok());

    EXPECT_EQ(scene.questions.asked().size(), 0u);
    for (const char* link : {kConfigFileName, kExtendedSettingsFileName, "middle.ini"}) {
        EXPECT_TRUE(fs::is_symlink(scene.path(link))) << link;
    }
    Settings back;
    ErrorTrap trap;
    (void)readConfigFile(config.string(), back, trap);
    EXPECT_FALSE(trap.tripped());
    EXPECT_EQ(back.CaptureInterval, 30);
    EXPECT_EQ(readBytes(extended.string()),
              "StatusWindowMinutes=15\r\nStatusLine=1\r\nStatusToday=1\r\nOverlay=0\r\n"
              "OverlayCorner=1\r\nOverlayOpacity=80\r\nLevelUpNotify=0\r\n");
    EXPECT_EQ(names(synced),
              (std::vector<std::string>{kConfigFileName, kExtendedSettingsFileName}));
}

// A link whose file is missing names where the file goes; a loop of links names none, and the
// save fails with the links as they were.
TEST(ConfigLinks, ADanglingLinkGetsItsFileALoopFails) {
    ConfigScene scene;
    const fs::path target = scene.dir / "elsewhere.ini";
    fs::create_symlink(target, scene.path(kConfigFileName));
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);
    EXPECT_TRUE(fs::is_symlink(scene.path(kConfigFileName)));
    EXPECT_TRUE(fs::is_regular_file(target));

    ConfigScene looped;
    fs::create_symlink("b.ini", looped.path(kConfigFileName));
    fs::create_symlink(kConfigFileName, looped.path("b.ini"));
    looped.questions.queue(A::Ok);
    ConfigFile(configContextOf(looped.app), ConfigMode::Write);
    EXPECT_EQ(looped.questionTexts(),
              std::vector<std::string>{"設定をファイルに保存できませんでした。"});
    EXPECT_EQ(fs::read_symlink(looped.path(kConfigFileName)), "b.ini");
    EXPECT_EQ(fs::read_symlink(looped.path("b.ini")), kConfigFileName);
}

// A FIFO or a link to a device in place of the configuration has nothing to keep: no backup
// is promised or made, and the FIFO or the link stays where it is.
TEST(ConfigLinks, NothingButARegularFileIsBackedUpOrReplaced) {
    for (const char* what : {"a FIFO", "a link to /dev/zero"}) {
        SCOPED_TRACE(what);
        ConfigScene scene;
        const std::string path = scene.path(kConfigFileName);
        if (what[2] == 'F') {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", path);
        }
        for (A a : {A::Ok, A::Yes, A::Ok, A::Ok})
            scene.questions.queue(a);
        ConfigFile(configContextOf(scene.app), ConfigMode::Read);

        const auto asked = scene.questionTexts();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0], kUnreadableImport);
        EXPECT_EQ(asked.back(), "設定をファイルに保存できませんでした。");
        EXPECT_FALSE(fs::exists(scene.path(kConfigBackupName)));
        EXPECT_TRUE(what[2] == 'F' ? fs::is_fifo(path) : fs::is_symlink(path));
    }
}

}  // namespace
}  // namespace mv::test
