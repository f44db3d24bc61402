#pragma once

#include "platform/Sound.h"

namespace mv {

// A run without sound: every request returns at once.
class NullSound final : public Sound {
  public:
    void systemBeep() override {}
    void tone(int, int) override {}
};

}  // namespace mv
