#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Cp932.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

struct Literal {
    std::string where;  // file:line
    std::string text;   // as written in the source, escapes untouched
};

// The string literals of one source file that hold characters beyond ASCII, comments and
// character literals skipped.
std::vector<Literal> nonAsciiLiterals(const std::string& path, const std::string& name) {
    const std::string source = test::readBytes(path);
    std::vector<Literal> found;
    int line = 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') {
                ++i;
            }
            ++line;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/');
                 ++i) {
                line += source[i] == '\n';
            }
            ++i;
        } else if (c == '\'') {
            for (++i; i < source.size() && source[i] != '\''; ++i) {
                i += source[i] == '\\';
            }
        } else if (c == '"') {
            std::string text;
            for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) {
                    text += source[i++];
                }
                text += source[i];
            }
            bool beyondAscii = false;
            for (unsigned char b : text) {
                beyondAscii = beyondAscii || b >= 0x80;
            }
            if (beyondAscii) {
                found.push_back({name + ":" + std::to_string(line), text});
            }
        }
    }
    return found;
}

// Every text the program writes to its files is one of its literals (or built from them and
// digits). Windows' code page 932 table and iconv's differ for a few characters (the wave dash,
// the minus sign, the yen sign...): each literal must come back unchanged from code page 932,
// so that it is written as the same bytes by both.
TEST(Cp932, EveryLiteralOfTheProgramRoundTrips) {
    const std::filesystem::path src = std::filesystem::path(MV_TEST_DATA) / ".." / ".." / "src";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        const std::string name = std::filesystem::relative(entry.path(), src).generic_string();
        for (const Literal& literal : nonAsciiLiterals(entry.path().string(), name)) {
            ++checked;
            const std::string bytes = toCp932(literal.text);
            EXPECT_EQ(fromCp932(bytes), literal.text) << literal.where << ": " << literal.text;
        }
    }
    EXPECT_GT(checked, 100) << "the program's sources were not found under " << src;
}

}  // namespace
}  // namespace mv
