#pragma once

#include <QFont>
#include <future>

namespace mv {

struct App;

// The Japanese fixed-pitch font of the windows. Sized in pixels, not points, so the log's
// columns (6 px a half-width character, 73 of them under a 438-pixel header) line up whatever
// the desktop's font scale. Picked by family name: Qt reports these fonts as proportional.
QFont windowFont();

// Reads the system's font configuration on a thread of its own, before the toolkit starts, for
// the font database to find it ready (ui/<system>/FontConfiguration.cpp; Windows has none to
// read). The future waits for the thread when it goes.
std::future<void> readFontConfigurationAhead();

// Reads the font database and picks the Japanese family on a thread of its own, for the first
// windows to find ready (whoever asks meanwhile waits for it). The future waits for the thread
// when it goes.
std::future<void> pickJapaneseFontAhead();

// At start-up: without one of the Japanese families every Japanese character is a box, so the
// debug log gets one line and a box names the package that brings the font.
void checkJapaneseFont(App& app);

// The same family at a point size, bold when asked (the popup's message).
QFont messageFont(double pointSize, bool bold);

}  // namespace mv
