/*
 * Answers the SystemInfo queries from plain public fields: a test assigns them, and the overrides
 * return copies of what the fields hold at the time of the call. sampleComputer() fills one with
 * awkward rows, so that code reading it meets padded texts, empty strings and a zero.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SystemInfo.h"

namespace mv::test {

// Hands out whatever the test put in.
class FakeSystemInfo : public SystemInfo {
  public:
    OperatingSystemInfo os;
    std::vector<ProcessorInfo> cpus;
    std::vector<CacheInfo> cacheList;
    std::vector<VideoControllerInfo> adapters;
    ComputerSystemInfo computer;
    // Empty until a test assigns it; memoryStatus() then returns nullopt, which a caller can tell
    // from a reading of zero.
    std::optional<MemoryStatus> memory;

    OperatingSystemInfo operatingSystem() override { return os; }
    std::vector<ProcessorInfo> processors() override { return cpus; }
    std::vector<CacheInfo> caches() override { return cacheList; }
    std::vector<VideoControllerInfo> videoControllers() override { return adapters; }
    ComputerSystemInfo computerSystem() override { return computer; }
    std::optional<MemoryStatus> memoryStatus() override { return memory; }
};

// A computer with two processors, a cache left out for its zero size, caches labelled by
// their device ids and two graphics adapters.
inline FakeSystemInfo sampleComputer() {
    FakeSystemInfo info;
    info.os = {"Debian GNU/Linux 12 (bookworm)",
               "6.1.0-18-amd64",
               "",
               "",
               "20070309210507.000000+540",
               "20070309083015.000000+540",
               "#1 SMP PREEMPT_DYNAMIC",
               "2",
               "2147483648",
               "8589934592",
               "3221225472",
               "10737418240"};
    // The first row has blanks around its texts and the second an empty middle string; tidying the
    // literals would lose those cases.
    info.cpus = {{" AMD EPYC ", "257", " AMD64 Family 25 Model 1 Stepping 1 "},
                 {"Intel Xeon", "", "Intel64 Family 6"}};
    // The last two rows have " none " and an empty string where the others have a name, which
    // leaves the second string to label them.
    info.cacheList = {{"L1 Cache", "Cache Memory 0", "64"},
                      {"L2 Cache", "Cache Memory 1", "0"},
                      {" none ", "Cache Memory 2", "32768"},
                      {"", " Cache Memory 3 ", "1536"}};
    info.adapters = {{" Intel UHD Graphics 630 (i915) ", "268435456", " 6.1.0 ",
                      " 1920 x 1080 x 16777216 colors "},
                     {"Second adapter", "1", "2", "3"}};
    info.computer = {"QEMU", " Standard PC "};
    info.memory = MemoryStatus{37, 2147483648ull};
    return info;
}

}  // namespace mv::test
