#pragma once

#include <string>
#include <vector>

#include "platform/DesktopNotifications.h"

namespace mv {

// Desktop notifications for tests: records every notice; with a reason set it fails each one
// with that reason, as a desktop without a notification service does.
class RecordingNotifications : public DesktopNotifications {
  public:
    void show(const DesktopNotice& notice, Failed failed) override {
        m_shown.push_back(notice);
        if (!unavailable.empty()) {
            failed(unavailable);
        }
    }

    const std::vector<DesktopNotice>& shown() const { return m_shown; }

    std::string unavailable;

  private:
    std::vector<DesktopNotice> m_shown;
};

}  // namespace mv
