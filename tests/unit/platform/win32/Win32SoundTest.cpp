#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <chrono>

#include "platform/win32/Win32Sound.h"

namespace mv {
namespace {

double secondsFor(Win32Sound& sound, int hz, int ms) {
    const auto began = std::chrono::steady_clock::now();
    sound.tone(hz, ms);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// A device that is not there: the tone is silent and comes back at once, not after its length.
TEST(Win32Sound, WithoutADeviceAToneReturnsAtOnce) {
    Win32Sound missing(::waveOutGetNumDevs() + 16);
    EXPECT_LT(secondsFor(missing, 500, 3000), 1.5);
}

// On the system's own device a tone returns when it has been heard, and at the latest a second
// past its length; without a device it returns at once.
TEST(Win32Sound, AToneOnTheSystemsDeviceLastsItsLengthAndEndsByItsDeadline) {
    Win32Sound sound;
    const double seconds = secondsFor(sound, 2000, 200);
    EXPECT_LT(seconds, 0.2 + 1.0 + 1.0);  // the tone, the deadline's second, a slow machine
    if (sound.canPlayTones()) {
        EXPECT_GE(seconds, 0.15);
    } else {
        EXPECT_LT(seconds, 0.2);
    }
}

}  // namespace
}  // namespace mv
