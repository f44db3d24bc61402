/*
 * Checks the text search helpers and the capped appending to a log box. The box tests fill it with
 * setText, append, then read the text, caret and lastEdit. Since lastEdit describes just the
 * latest change, it has to be read before the next call on the box.
 */
#include "run/LogBox.h"

#include <gtest/gtest.h>

#include <string>

#include "app/TextSearch.h"

namespace mv {
namespace {

TEST(TextSearch, CountsAndFindsNonOverlappingMatches) {
    const std::string text = "a\r\n\r\nb";
    EXPECT_EQ(CountText(text, "\r\n"), 2);
    // Positions count from 1, which leaves 0 free to mean that there is no such match.
    EXPECT_EQ(FindNthText(text, "\r\n", 1), 2);
    EXPECT_EQ(FindNthText(text, "\r\n", 2), 4);
    EXPECT_EQ(FindNthText(text, "\r\n", 3), 0);
    EXPECT_EQ(FindNthText(text, "\r\n", 0), 0);
    EXPECT_EQ(FindNthText(text, "\r\n", -1), 0);

    EXPECT_EQ(CountText("aaaa", "aa"), 2);  // the scan resumes after each match
    EXPECT_EQ(FindNthText("aaaa", "aa", 2), 3);
    EXPECT_EQ(CountText("Abab", "ab"), 1);  // case-sensitive
    EXPECT_EQ(CountText("", "x"), 0);
    EXPECT_EQ(CountText("abc", ""), 0);
    EXPECT_EQ(FindNthText("経験値両", "両", 1), 10);  // byte positions
}

// Every line ends in CR LF, so the number of breaks equals the number of lines.
std::string numberedLines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) {
        s += "line " + std::to_string(i) + "\r\n";
    }
    return s;
}

TEST(AppendLogText, At512LinesDropsTheOldestAndKeepsAnEmptyFirstLine) {
    LogBox box;
    int notified = 0;
    box.setText(numberedLines(1, 512));
    box.setOnChange([&] { ++notified; });

    AppendLogText(box, "line 513\r\n", 512, true);

    EXPECT_EQ(box.text(), "\r\n" + numberedLines(2, 513));
    EXPECT_EQ(CountText(box.text(), "\r\n"), 513);  // the empty line and 512 lines
    EXPECT_EQ(box.caret(), box.text().size());
    EXPECT_EQ(box.selectionLength(), 0u);
    // Dropping, appending and moving the caret together count as one change.
    EXPECT_EQ(notified, 1);

    // The next append drops the empty line and the oldest line kept.
    AppendLogText(box, "line 514\r\n", 512, true);
    EXPECT_EQ(box.text(), "\r\n" + numberedLines(3, 514));
}

TEST(AppendLogText, TellsWhatItDroppedAndAdded) {
    LogBox box;
    box.setText(numberedLines(1, 512));
    EXPECT_EQ(box.lastEdit().kind, LogEdit::Kind::Replaced);

    AppendLogText(box, "line 513\r\n", 512, true);
    EXPECT_EQ(box.lastEdit().kind, LogEdit::Kind::Appended);
    EXPECT_EQ(box.lastEdit().dropped, "line 1");
    EXPECT_EQ(box.lastEdit().appended, 10u);
    AppendLogText(box, "line 514\r\n", 512, true);
    EXPECT_EQ(box.lastEdit().dropped, "\r\nline 2");

    // A drop that takes part of the new text leaves nothing of the old text standing.
    AppendLogText(box, numberedLines(600, 1200), 512, true);
    EXPECT_EQ(box.lastEdit().kind, LogEdit::Kind::Replaced);
    EXPECT_EQ(box.text(), "\r\n" + numberedLines(689, 1200));

    box.setCaret(3);
    // Moving the caret touches no text, but it still overwrites the Replaced recorded by the
    // append.
    EXPECT_EQ(box.lastEdit().kind, LogEdit::Kind::Kept);
}

TEST(AppendLogText, UnderTheCapOrWithoutOneKeepsEverything) {
    LogBox box;
    box.setText(numberedLines(1, 3));
    AppendLogText(box, "\r\n両 ", 512, true);
    EXPECT_EQ(box.text(), numberedLines(1, 3) + "\r\n両 ");
    EXPECT_EQ(box.caret(), box.text().size());

    box.setText(numberedLines(1, 600));
    // A cap of 0 means no limit, so all 600 lines stay.
    AppendLogText(box, "tail", 0, true);
    EXPECT_EQ(box.text(), numberedLines(1, 600) + "tail");

    box.setCaret(5, 2);
    // With false as the last argument the caret stays at 5 instead of moving to the end, but the
    // selection of 2 is still cleared.
    AppendLogText(box, "more", 0, false);
    EXPECT_EQ(box.caret(), 5u);
    EXPECT_EQ(box.selectionLength(), 0u);
}

}  // namespace
}  // namespace mv
