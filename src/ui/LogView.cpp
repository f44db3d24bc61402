#include "ui/LogView.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "run/LogBox.h"
#include "ui/QtText.h"

namespace mv {

namespace {

// Whether a cut between two bytes of the text splits nothing the document joins: a CR LF pair
// (one separator) or a UTF-8 sequence (one character).
bool cleanCut(char before, char after) {
    const bool continuation = (static_cast<unsigned char>(after) & 0xC0) == 0x80;
    return !(before == '\r' && after == '\n') && !continuation;
}

}  // namespace

void followLogBox(QPlainTextEdit& view, const LogBox& box) {
    const LogEdit& edit = box.lastEdit();
    if (edit.kind == LogEdit::Kind::Kept) {
        return;
    }
    const std::string& text = box.text();
    const std::size_t kept = text.size() - edit.appended;  // bytes of the old text still shown
    const bool appendable =
        edit.kind == LogEdit::Kind::Appended &&
        (edit.dropped.empty() || kept == 0 || cleanCut(edit.dropped.back(), text.front())) &&
        (edit.appended == 0 || kept == 0 || cleanCut(text[kept - 1], text[kept]));
    if (!appendable) {
        view.setPlainText(qtText(text));
        return;
    }
    QTextCursor cursor(view.document());
    if (!edit.dropped.empty()) {
        // Each character of the shown text, a line end included, is one document position.
        cursor.setPosition(static_cast<int>(qtText(edit.dropped).size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (edit.appended > 0) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(qtText(text.substr(kept)));
    }
}

}  // namespace mv
