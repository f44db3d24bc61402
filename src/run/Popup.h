#pragma once

#include <string>

namespace mv {

struct App;

// The popup's title when the caller gives none (with its trailing space).
inline constexpr const char* kDefaultPopupCaption = "メッセージ ";

// Shows the message popup without blocking and sets App::PopupShown.
void ShowPopupMessage(App& app, const std::string& text, const std::string& caption, int fontSize);
// Hides it and clears App::PopupShown.
void HidePopupMessage(App& app);

}  // namespace mv
