#pragma once

namespace mv {

class Sound;

// The beep chosen by BeepBeep: 0 silent, 1 the system beep, 2 500 Hz 75 ms, 3 2000 Hz 75 ms,
// 4 500 Hz 200 ms, 5 2000 Hz 200 ms, anything else silent. Returns when the tone has ended.
void CaptureBeep(Sound& sound, int beepBeep);

}  // namespace mv
