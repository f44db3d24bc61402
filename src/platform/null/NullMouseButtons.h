#pragma once

#include "platform/MouseButtons.h"

namespace mv {

// A run without a display has no input system to listen to.
class NullMouseButtons final : public MouseButtons {
  public:
    OpenResult open() override { return OpenResult::NoInput; }
    void acquire() override {}
    void unacquire() override {}
    int eventHandle() const override { return -1; }
    bool buffered() override { return false; }
    std::optional<std::vector<MouseRecord>> read() override { return std::nullopt; }
    void close() override {}
};

}  // namespace mv
