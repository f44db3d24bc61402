#pragma once

namespace mv {

struct App;

// Plays a beep code with the sound chosen by BeepBeep: each group a, b, c, d is 1 a single
// beep, 2 two beeps 50 ms apart, 3 two beeps 100 ms apart; groups are 500 ms apart and the
// first 0 ends the code. Silent when BeepBeep is 0. The waits handle events meanwhile.
void GestureBeep(App& app, int a, int b, int c, int d);

}  // namespace mv
