#pragma once

#include "platform/InstanceGuard.h"

namespace mv {

// One run per program folder and user: a named mutex in the user's session named after the
// folder's full path (letter case ignored, as Windows' file names do). The system drops the
// mutex with the process, however it ends.
class Win32InstanceGuard final : public InstanceGuard {
  public:
    Win32InstanceGuard() = default;
    ~Win32InstanceGuard() override;
    Win32InstanceGuard(const Win32InstanceGuard&) = delete;
    Win32InstanceGuard& operator=(const Win32InstanceGuard&) = delete;

    bool claim(const std::string& programFolder) override;

  private:
    void* m_mutex = nullptr;  // HANDLE
};

}  // namespace mv
