#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "ConfigScene.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "app/Paths.h"
#include "app/Utf8.h"
#include "config/ConfigReader.h"
#include "support/DebugEntries.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// A configuration whose save folder and file name are Japanese, as the program writes it,
// then saved again by an editor in each encoding: every one reads the same settings, and a
// UTF-8 one is written back in code page 932 with one line in the debug log.
TEST(Utf8Config, AnEditorsUtf8FileReadsAsWrittenAndComesBackInCodePage932) {
    struct Case {
        const char* what;
        std::string (*bytes)(const std::string& cp932);
        ConfigEncoding encoding;
        const char* logged;  // empty: the file is left alone and nothing is logged
    };
    const Case cases[] = {
        {"code page 932", [](const std::string& b) { return b; }, ConfigEncoding::Cp932, ""},
        {"UTF-8", [](const std::string& b) { return fromCp932(b); }, ConfigEncoding::Utf8,
         "ConfigFile was saved as UTF-8 : read as UTF-8, written back in code page 932 "},
        {"UTF-8 with a byte order mark",
         [](const std::string& b) { return "\xEF\xBB\xBF" + fromCp932(b); },
         ConfigEncoding::Utf8WithBom,
         "ConfigFile was saved as UTF-8 with a byte order mark : read as UTF-8, written back in "
         "code page 932 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigScene scene;
        // Made by the program's own file calls, which take UTF-8 on every system.
        const std::string saveFolder = scene.app.programFolder + "/時給記録";
        ASSERT_TRUE(MakeFolder(saveFolder).ok());
        Settings& s = scene.app.settings;
        s.SaveFolder = saveFolder;
        s.SaveFile = "給与明細";
        ConfigFile(configContextOf(scene.app), ConfigMode::Write);
        const std::string cp932 = scene.bytes(kConfigFileName);
        const std::string edited = c.bytes(cp932);
        writeBytes(scene.path(kConfigFileName), edited);
        EXPECT_EQ(decodeConfigBytes(edited).encoding, c.encoding);
        const auto past = fs::last_write_time(scene.path(kConfigFileName)) - std::chrono::hours(1);
        fs::last_write_time(scene.path(kConfigFileName), past);

        App again;
        again.programFolder = scene.app.programFolder;
        again.ports = scene.app.ports;
        again.AppTitle = kTestTitle;
        ConfigFile(configContextOf(again), ConfigMode::Read);

        EXPECT_EQ(again.settings, s);
        EXPECT_TRUE(scene.questions.asked().empty());
        EXPECT_EQ(scene.bytes(kConfigFileName), cp932);
        const auto entries = debugEntries(scene.app.programFolder);
        if (*c.logged == '\0') {
            EXPECT_EQ(fs::last_write_time(scene.path(kConfigFileName)), past);
            EXPECT_TRUE(entries.empty());
        } else {
            EXPECT_EQ(entries, std::vector<std::string>{c.logged});
        }
    }
}

// Mixed or foreign bytes decide nothing by themselves: only the labels do.
TEST(Utf8Config, ALineOrTwoOfUtf8TextInACodePage932FileStaysCodePage932) {
    ConfigScene scene;
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);
    std::string bytes = scene.bytes(kConfigFileName);
    // A UTF-8 save folder typed into an otherwise untouched file: still code page 932.
    bytes.insert(bytes.find("\r\n") + 2, "時給");
    EXPECT_EQ(decodeConfigBytes(bytes).encoding, ConfigEncoding::Cp932);
    EXPECT_EQ(decodeConfigBytes("").encoding, ConfigEncoding::Cp932);
    EXPECT_EQ(decodeConfigBytes("\xEF\xBB\xBF").encoding, ConfigEncoding::Utf8WithBom);
}

// Code page 932 bytes behind a byte order mark are not UTF-8: each bad byte reads as U+FFFD,
// never as raw bytes in the settings, so what is written back reads back the same.
TEST(Utf8Config, BytesThatAreNotUtf8AfterAByteOrderMarkReadAsReplacementCharacters) {
    ConfigScene scene;
    scene.app.settings.SaveFile = "給与明細";
    ConfigFile(configContextOf(scene.app), ConfigMode::Write);
    const DecodedConfig decoded = decodeConfigBytes("\xEF\xBB\xBF" + scene.bytes(kConfigFileName));
    ASSERT_EQ(decoded.encoding, ConfigEncoding::Utf8WithBom);
    for (const std::string& line : decoded.lines)
        EXPECT_EQ(toUtf8(toUtf32(line)), line) << "not UTF-8: " << line;
    EXPECT_NE(decoded.lines[7].find("\uFFFD"), std::string::npos) << decoded.lines[7];
}

}  // namespace
}  // namespace mv::test
