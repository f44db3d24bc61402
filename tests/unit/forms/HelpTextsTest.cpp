#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "forms/OptionControls.h"

namespace mv {
namespace {

// The help pages tell the user to switch check boxes on by the texts the dialog shows them:
// 「…」をオン or 「…」がオン names one of the options dialog's check boxes exactly.
TEST(HelpTexts, NameTheCheckBoxesByTheirTexts) {
    std::set<std::string> checks;
    for (const OptionItem& item : optionItems()) {
        if (item.kind == ItemKind::Check) {
            checks.insert(item.text);
        }
    }
    ASSERT_TRUE(checks.count("両を監視する"));
    const std::filesystem::path docs = std::filesystem::path(MV_TEST_DATA) / ".." / ".." / "docs";
    // Bytes of UTF-8, not characters: no class of Japanese characters.
    const std::regex named("「((?:(?!」).)+)」(?:を|が)オン");
    int seen = 0;
    for (const char* page : {"使用方法K.html", "とりあえず始めよう.html", "ReadMeK.txt"}) {
        std::ifstream in(docs / std::filesystem::u8path(page));
        ASSERT_TRUE(in) << page;
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), named), end; m != end; ++m) {
            EXPECT_TRUE(checks.count((*m)[1].str())) << page << ": 「" << (*m)[1].str() << "」";
            ++seen;
        }
    }
    EXPECT_GE(seen, 3) << "the money reading, the debug mode and the automatic start";
}

}  // namespace
}  // namespace mv
