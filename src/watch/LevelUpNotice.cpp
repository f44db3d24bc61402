#include "watch/LevelUpNotice.h"

namespace mv {

DesktopNotice levelUpNotice(const std::string& level, int shots, const std::string& folder,
                            const std::string& firstName, const std::string& lastName) {
    // The words of the log box's line, so that the two read alike.
    std::string summary = "LvUP or Dead 検出";
    if (!level.empty()) {
        summary += "  Lv " + level;
    }
    return {summary, "スクリーンショット " + std::to_string(shots) + "枚: " + folder + "\n" +
                         firstName + " ～ " + lastName};
}

}  // namespace mv
