#pragma once

#include "platform/InstanceGuard.h"

namespace mv {

// The claim is an abstract Unix socket name made from the user and the program folder's
// resolved path: nothing is written to disk, and the kernel frees the name when the process
// ends, however it ends.
class LinuxInstanceGuard final : public InstanceGuard {
  public:
    LinuxInstanceGuard() = default;
    ~LinuxInstanceGuard() override;
    LinuxInstanceGuard(const LinuxInstanceGuard&) = delete;
    LinuxInstanceGuard& operator=(const LinuxInstanceGuard&) = delete;

    bool claim(const std::string& programFolder) override;

  private:
    int m_socket = -1;
};

}  // namespace mv
