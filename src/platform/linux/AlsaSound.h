#pragma once

#include <functional>
#include <string>

#include "platform/Sound.h"

namespace mv {

// Sine tones through an ALSA playback device; the system beep through whatever rings the
// desktop's bell. Without a usable device a tone is silent and returns at once.
class AlsaSound final : public Sound {
  public:
    explicit AlsaSound(std::function<void()> bell = {}, std::string device = "default");

    void systemBeep() override;
    // Plays hz for ms milliseconds and returns when it has been heard.
    void tone(int hz, int ms) override;

  private:
    std::function<void()> m_bell;
    std::string m_device;
};

}  // namespace mv
