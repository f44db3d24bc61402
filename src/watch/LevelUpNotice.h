#pragma once

#include <string>

#include "platform/DesktopNotifications.h"

namespace mv {

// The desktop notice of a level-up watch series: the level the game shows now (empty when it
// could not be read: the notice then names none), and where the series' shots went, their
// folder and the names of the first and the last.
DesktopNotice levelUpNotice(const std::string& level, int shots, const std::string& folder,
                            const std::string& firstName, const std::string& lastName);

}  // namespace mv
