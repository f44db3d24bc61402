#pragma once

#include "platform/TempFolder.h"

namespace mv {

// TMPDIR when it is set and not empty, else /tmp; the resolved form goes through realpath.
class LinuxTempFolder final : public TempFolder {
  public:
    std::optional<std::string> reported() override;
    std::optional<std::string> resolved() override;
};

}  // namespace mv
