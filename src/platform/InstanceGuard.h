#pragma once

#include <string>

namespace mv {

// Keeps two runs of the program from sharing one program folder.
class InstanceGuard {
  public:
    virtual ~InstanceGuard() = default;
    // Claims programFolder for this run. False when another running instance holds it; the
    // refused claim changes nothing on disk. A claim ends with this object or the process,
    // however the process ends, so a crashed run never blocks the next start.
    virtual bool claim(const std::string& programFolder) = 0;
};

}  // namespace mv
