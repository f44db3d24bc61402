#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// What the environment report shows of this computer. Every value is text as the system gives
// it; a value the system does not have stays empty. Amounts are plain decimal digits.

struct OperatingSystemInfo {
    std::string Caption;
    std::string Version;
    std::string ServicePackMajorVersion;
    std::string ServicePackMinorVersion;
    // "yyyymmddhhmmss.ffffff+zzz": the local date and time, and the last boot.
    std::string LocalDateTime;
    std::string LastBootUpTime;
    std::string BuildType;
    std::string NumberOfUsers;
    // Bytes.
    std::string FreePhysicalMemory;
    std::string TotalVisibleMemorySize;
    std::string FreeVirtualMemory;
    std::string TotalVirtualMemorySize;
};

struct ProcessorInfo {
    std::string Name;
    std::string Revision;
    std::string Description;
};

struct CacheInfo {
    std::string Purpose;
    std::string DeviceId;
    std::string MaxCacheSize;  // kilobytes
};

struct VideoControllerInfo {
    std::string Name;
    std::string AdapterRAM;  // bytes
    std::string DriverVersion;
    std::string VideoModeDescription;
};

struct ComputerSystemInfo {
    std::string Manufacturer;
    std::string Model;
};

struct MemoryStatus {
    int memoryLoad = 0;                   // percent of physical memory in use
    std::uint64_t availablePhysical = 0;  // bytes
};

// The operating system's description of the computer. Never throws: what cannot be read is
// left empty (or left out, for the lists).
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual OperatingSystemInfo operatingSystem() = 0;
    // One entry per processor package.
    virtual std::vector<ProcessorInfo> processors() = 0;
    virtual std::vector<CacheInfo> caches() = 0;
    virtual std::vector<VideoControllerInfo> videoControllers() = 0;
    virtual ComputerSystemInfo computerSystem() = 0;
    // nullopt when the system does not tell.
    virtual std::optional<MemoryStatus> memoryStatus() = 0;
};

}  // namespace mv
