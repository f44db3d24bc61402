#pragma once

#include <functional>
#include <string>

#include "platform/SystemInfo.h"

namespace mv {

// The computer as Linux describes it: os-release, /proc and /sys (processors, caches, memory,
// graphics adapters, DMI). root is prefixed to every path it reads, so tests can give it a
// tree of their own; the screen mode comes from whoever knows the display.
class LinuxSystemInfo final : public SystemInfo {
  public:
    explicit LinuxSystemInfo(std::string root = {}, std::function<std::string()> screenMode = {});

    OperatingSystemInfo operatingSystem() override;
    std::vector<ProcessorInfo> processors() override;
    std::vector<CacheInfo> caches() override;
    std::vector<VideoControllerInfo> videoControllers() override;
    ComputerSystemInfo computerSystem() override;
    std::optional<MemoryStatus> memoryStatus() override;

  private:
    std::string path(const std::string& absolute) const { return m_root + absolute; }

    std::string m_root;
    std::function<std::string()> m_screenMode;
};

}  // namespace mv
