#pragma once

#include "platform/Shell.h"

namespace mv {

// Programs are executed directly (fork and execv, no shell, no arguments) and left running on
// their own; documents and web addresses go to xdg-open as its one argument. Neither path is
// ever seen by a shell, so no character in it has a meaning beyond the name.
class LinuxShell final : public Shell {
  public:
    bool startProgram(const std::string& path) override;
    bool open(const std::string& documentOrUrl) override;
};

}  // namespace mv
