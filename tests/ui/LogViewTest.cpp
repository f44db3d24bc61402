/*
 * Checks that a QPlainTextEdit kept in step with a LogBox by followLogBox shows what setting the
 * whole text would, and whether the lines already shown were kept. The tests change the box, whose
 * change callback updates the view, then compare the view with a fresh widget. A user state put on
 * one block tells the two ways of updating apart: it survives edits around it and is lost when the
 * document is set anew.
 */
#include "ui/LogView.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <string>
#include <vector>

#include "QtApp.h"
#include "run/LogBox.h"
#include "ui/QtText.h"

namespace mv {
namespace {

std::string numberedLines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) {
        s += "05/29 18:" + std::to_string(i % 60) + "  両 " + std::to_string(i) + " ％\r\n";
    }
    return s;
}

// The log box widget following a LogBox, beside what setting the whole text would show.
struct Followed {
    Followed() {
        view.setUndoRedoEnabled(false);
        // The callback keeps this, so a Followed must stay where it was built.
        box.setOnChange([this] { followLogBox(view, box); });
    }
    // The widget shows exactly what setPlainText would: the same characters in the same blocks.
    void expectSameAsWholeText(const std::string& step) {
        QPlainTextEdit whole;
        whole.setPlainText(qtText(box.text()));
        // A failed ASSERT leaves only this helper and the calling test goes on, so step has to
        // name the change.
        ASSERT_EQ(view.toPlainText(), whole.toPlainText()) << step;
        ASSERT_EQ(view.blockCount(), whole.blockCount()) << step;
    }
    // Marks the document's last block; a document set anew loses the mark.
    void mark() { view.document()->lastBlock().previous().setUserState(7); }
    bool marked() const {
        for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
            if (b.userState() == 7) {
                return true;
            }
        }
        return false;
    }

    QApplication& qt = test::qtApp();  // before any widget
    LogBox box;
    QPlainTextEdit view;
};

TEST(LogView, LineByLinePastTheCapOnlyTheNewLinesAreAdded) {
    Followed f;
    for (int i = 1; i <= 600; ++i) {
        AppendLogText(f.box, numberedLines(i, i));
        f.expectSameAsWholeText("line " + std::to_string(i));
        if (i == 590) {
            f.mark();
        }
    }
    EXPECT_TRUE(f.marked()) << "the lines that stayed were never set again";
    EXPECT_EQ(f.view.blockCount(), 514);  // the empty first line, 512 lines, the empty last
}

TEST(LogView, EveryOtherChangeShowsTheWholeText) {
    const struct {
        const char* name;
        std::function<void(LogBox&)> change;
        bool keepsTheShownLines;
    } cases[] = {
        {"a new text", [](LogBox& b) { b.setText(numberedLines(1, 3)); }, false},
        {"the caret alone", [](LogBox& b) { b.setCaret(3, 2); }, true},
        {"more lines at once than the cap",
         [](LogBox& b) { AppendLogText(b, numberedLines(100, 700)); }, false},
        {"a CR LF split across two appends",
         [](LogBox& b) {
             AppendLogText(b, "tail\r");
             AppendLogText(b, "\nnext");
         },
         false},
        {"a character split across two appends",
         [](LogBox& b) {
             // The first piece ends inside a character, so converting the pieces one by one would
             // give other text than converting the whole.
             const std::string ryo = "両";
             AppendLogText(b, ryo.substr(0, 1));
             AppendLogText(b, ryo.substr(1) + "\r\n");
         },
         false},
        {"text without a line end", [](LogBox& b) { AppendLogText(b, "no end", 0, false); }, true},
        {"an empty append", [](LogBox& b) { AppendLogText(b, ""); }, true},
    };
    for (const auto& c : cases) {
        // A fresh pair for each case, so neither text nor mark carries over.
        Followed f;
        AppendLogText(f.box, numberedLines(1, 20));
        f.mark();
        c.change(f.box);
        f.expectSameAsWholeText(c.name);
        EXPECT_EQ(f.marked(), c.keepsTheShownLines) << c.name;
    }
}

}  // namespace
}  // namespace mv
