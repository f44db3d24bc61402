/*
 * Checks the extended settings as text and as a file. Parsing gives a record whose values can be
 * changed and formatted again, and the load and save functions do the same against a file in a
 * folder. The cases pin down how bad values are treated, and that lines the parser has no field
 * for survive a save. Tests that touch the disk each use a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TextFile.h"
#include "config/ExtendedSettings.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

TEST(ExtendedSettings, ReadingTheirFile) {
    struct Case {
        const char* text;
        ExtendedSettings expected;
    };
    // The brace lists below fill fields in declaration order: StatusLine, StatusWindowMinutes,
    // StatusToday, Overlay. LevelUpNotify is set by name, so the fields not named keep their
    // defaults.
    ExtendedSettings notifying;
    notifying.LevelUpNotify = true;
    // Minutes out of range are brought to the nearest limit, 5 to 10 and 99999 to 1440, while text
    // that is no number leaves the default 60. The second case shows that a byte order mark,
    // spaces around the equals sign and bare LF line ends are accepted.
    const Case cases[] = {
        {"StatusLine=0\r\nStatusWindowMinutes=90\r\n", {false, 90}},
        {"\xEF\xBB\xBFStatusWindowMinutes = 30\nStatusLine = 1\n", {true, 30}},
        {"StatusWindowMinutes=5\r\n", {true, 10}},
        {"StatusWindowMinutes=99999\r\n", {true, 1440}},
        {"StatusWindowMinutes=abc\r\nStatusLine=2\r\n", {true, 60}},
        {"# StatusLine=0\r\n", {true, 60}},
        {"StatusToday=0\r\n", {true, 60, false}},
        {"StatusToday=2\r\nStatusLine=0\r\n", {false, 60, true}},
        {"", {true, 60}},
        {"Overlay=1\r\nStatusLine=0\r\n", {false, 60, true, true}},
        {"LevelUpNotify=1\r\n", notifying},
        {"LevelUpNotify=2\r\n", {}},
        {"LevelUpNotify=-1\r\n", {}},
        {"LevelUpNotify=yes\r\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseExtendedSettings(c.text).values, c.expected) << c.text;
    }
}

// The overlay's keys: a corner or an opacity out of range is brought into range, a flag that
// is neither 0 nor 1 keeps its default, as the status line's keys are read.
TEST(ExtendedSettings, ReadingTheOverlaysKeys) {
    struct Case {
        const char* text;
        bool overlay;
        int corner;
        int opacity;
    };
    // Corner 7 becomes 3 and -1 becomes 0; opacity 101 becomes 100 and 0 becomes 30. A value that
    // is not a whole number, such as 55.5, is not rounded but leaves the default 80.
    const Case cases[] = {
        {"", false, 1, 80},
        {"Overlay=1\r\nOverlayCorner=3\r\nOverlayOpacity=30\r\n", true, 3, 30},
        {"Overlay=2\r\nOverlayCorner=-1\r\nOverlayOpacity=101\r\n", false, 0, 100},
        {"Overlay = 1\nOverlayCorner=7\nOverlayOpacity=0\n", true, 3, 30},
        {"OverlayCorner=x\r\nOverlayOpacity=55.5\r\n", false, 1, 80},
    };
    for (const Case& c : cases) {
        const ExtendedSettings v = parseExtendedSettings(c.text).values;
        EXPECT_EQ(v.Overlay, c.overlay) << c.text;
        EXPECT_EQ(v.OverlayCorner, c.corner) << c.text;
        EXPECT_EQ(v.OverlayOpacity, c.opacity) << c.text;
    }
    // Read as they are written.
    ExtendedSettingsFile file;
    file.values.Overlay = true;
    file.values.OverlayCorner = 2;
    file.values.OverlayOpacity = 45;
    EXPECT_EQ(parseExtendedSettings(formatExtendedSettings(file)).values, file.values);
}

TEST(ExtendedSettings, ASaveKeepsWhatItDoesNotKnow) {
    ExtendedSettingsFile file =
        parseExtendedSettings("# ours\nFutureKey=x y\nStatusWindowMinutes=60\n");
    file.values.StatusWindowMinutes = 120;
    file.values.StatusLine = false;
    // A key already present is rewritten in its place, and the absent ones follow at the end in a
    // fixed order. Line ends come out as CR LF even though the input used LF.
    EXPECT_EQ(formatExtendedSettings(file),
              "# ours\r\nFutureKey=x y\r\nStatusWindowMinutes=120\r\nStatusLine=0\r\n"
              "StatusToday=1\r\nOverlay=0\r\nOverlayCorner=1\r\nOverlayOpacity=80\r\n"
              "LevelUpNotify=0\r\n");
}

TEST(ExtendedSettings, TheFirstStartWritesTheDefaults) {
    test::TestFolder folder;
    auto loaded = loadExtendedSettings(folder.path());
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), ExtendedSettings{});
    const std::string path = folder.file(kExtendedSettingsFileName);
    auto bytes = readFileBytes(path);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(),
              "StatusLine=1\r\nStatusWindowMinutes=60\r\nStatusToday=1\r\n"
              "Overlay=0\r\nOverlayCorner=1\r\nOverlayOpacity=80\r\n"
              "LevelUpNotify=0\r\n");

    // A key of a later version, added by hand, survives the next save.
    ASSERT_TRUE(writeFileAtomic(path, bytes.value() + "Later=1\r\n").ok());
    // This record knows nothing of the added key, so the save has to take it from the file on
    // disk.
    ExtendedSettings changed;
    changed.StatusWindowMinutes = 15;
    ASSERT_TRUE(saveExtendedSettings(folder.path(), changed).ok());
    auto again = loadExtendedSettings(folder.path());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value().StatusWindowMinutes, 15);
    EXPECT_EQ(readFileBytes(path).value(),
              "StatusLine=1\r\nStatusWindowMinutes=15\r\nStatusToday=1\r\nOverlay="
              "0\r\nOverlayCorner=1\r\nOverlayOpacity=80\r\nLevelUpNotify=0\r\nLater=1\r\n");
}

// A file larger than a mebibyte is not read: it is an error, and the start takes the defaults.
TEST(ExtendedSettings, AnOversizedFileIsAnError) {
    test::TestFolder folder;
    const std::string path = folder.file(kExtendedSettingsFileName);
    // The valid first line shows that the file is refused as a whole, not read up to the limit: 24
    // bytes plus 1048576 is just over a mebibyte.
    test::writeBytes(path, "StatusWindowMinutes=15\r\n" + std::string(1 << 20, '#'));
    EXPECT_FALSE(loadExtendedSettings(folder.path()).ok());
}

}  // namespace
}  // namespace mv
