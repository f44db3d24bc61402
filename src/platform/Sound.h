#pragma once

namespace mv {

class Sound {
  public:
    virtual ~Sound() = default;
    // The desktop's default alert sound.
    virtual void systemBeep() = 0;
    // A sine tone; returns when it has ended. Silent and quick without a sound device.
    virtual void tone(int hz, int ms) = 0;
};

}  // namespace mv
