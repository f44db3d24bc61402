#pragma once

class QPlainTextEdit;

namespace mv {

class LogBox;

// Brings the log box widget's document up to box's text after the change that
// box.lastEdit() describes: an append removes the dropped front and adds the new tail, a caret
// move leaves the text alone, anything else sets the whole text. The document ends up as
// setPlainText(box.text()) would leave it, without laying out the lines that stay.
void followLogBox(QPlainTextEdit& view, const LogBox& box);

}  // namespace mv
