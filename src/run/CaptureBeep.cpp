#include "run/CaptureBeep.h"

#include "platform/Sound.h"

namespace mv {

void CaptureBeep(Sound& sound, int beepBeep) {
    struct Tone {
        int hz;
        int ms;
    };
    static constexpr Tone kTones[] = {{500, 75}, {2000, 75}, {500, 200}, {2000, 200}};
    if (beepBeep == 1) {
        sound.systemBeep();
    } else if (beepBeep >= 2 && beepBeep <= 5) {
        const Tone& t = kTones[beepBeep - 2];
        sound.tone(t.hz, t.ms);
    }
}

}  // namespace mv
