/*
 * Checks that the quiet reader returns settings for a good file and nothing for a missing or bad
 * one, leaving the folder's contents alone and asking no question.
 */
#include <gtest/gtest.h>

#include "ConfigScene.h"
#include "config/ConfigReader.h"

namespace mv::test {
namespace {

TEST(ReadConfigQuiet, NeverAsksWritesOrLogs) {
    ConfigScene scene;
    EXPECT_FALSE(readConfigQuiet(scene.app.programFolder));
    EXPECT_TRUE(names(scene.app.programFolder).empty());

    auto lines = scene.defaultLines();
    lines[7] = "/nonexistent/logs , 明細 , 時給ファイル保存場所";
    lines[59] = "Other Game     , 検索ウィンドウ名";
    scene.writeText(kConfigFileName, joinCrLf(lines));
    auto good = readConfigQuiet(scene.app.programFolder);
    ASSERT_TRUE(good);
    Settings expected;
    expected.SaveFolder = "/nonexistent/logs";  // taken as it stands: no repair without a write
    expected.SaveFile = "明細";
    expected.TargetWindowName = "Other Game";
    EXPECT_EQ(*good, expected);

    // The shortened name is read as the full window name, here even without a comma or label after
    // it.
    lines[59] = "KARV";
    scene.writeText(kConfigFileName, joinCrLf(lines));
    EXPECT_EQ(readConfigQuiet(scene.app.programFolder)->TargetWindowName, "KARVU Client 2.0");

    lines[4] = "maybe,";
    scene.writeText(kConfigFileName, joinCrLf(lines));
    const std::string bad = scene.bytes(kConfigFileName);
    EXPECT_FALSE(readConfigQuiet(scene.app.programFolder));
    EXPECT_EQ(names(scene.app.programFolder), std::vector<std::string>{kConfigFileName});
    EXPECT_EQ(scene.bytes(kConfigFileName), bad);
    EXPECT_TRUE(scene.questions.asked().empty());
}

}  // namespace
}  // namespace mv::test
