#pragma once

#include <string>

#include "config/Settings.h"

namespace mv {

// How the windows of the options page "認識領域設定" name the three capture areas.
inline constexpr const char* kAreaCaptions[kAreaCount] = {"Lv", "Exp", "両"};

// What they say when no window has the target title.
inline std::string gameWindowMissing(const Settings& settings) {
    return settings.TargetWindowName + "が見つかりません";
}

}  // namespace mv
