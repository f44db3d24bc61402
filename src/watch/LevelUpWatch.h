#pragma once

#include <memory>
#include <string>

#include "app/Fixed.h"

namespace mv {

struct App;
class LogBox;
class Measurement;
class Timer;

// DoHLExp: the watch's record of the experience percentage, all 0 at start.
struct DoHLRecord {
    Fixed Current;   // the latest successful reading, in percent
    Fixed Previous;  // what the next change is measured from
    Fixed Delta;     // the last non-zero change
    Fixed LastGain;  // the last rise; 0: none since the last reset
    bool operator==(const DoHLRecord&) const = default;
};

// The level-up and death watch ("DEAD OR HAPPY LIVE"): while logging runs it reads the
// experience area on its own timer, much more often than the measurement does, and when the
// percentage falls after a rise (the bar restarts after a level-up, or a death costs
// experience) it takes a series of four screenshots and notes it in the log box. It never
// holds off the measurement; a capture of the measurement holds it off (CaptureBusy).
class LevelUpWatch {
  public:
    static constexpr int kShotCount = 4;
    static constexpr int kShotSpacingMs = 300;

    LevelUpWatch(App& app, Measurement& measurement, LogBox& txtLog);
    ~LevelUpWatch();

    // timDoHLInterval: its period DoHLInterval ms, running exactly while DoHLCheckExec is on.
    // Start-up and the options dialog apply the settings; the gestures set DoHLCheckExec and
    // apply them too; shutdown stops the timer.
    void applySettings();
    void stop();
    Timer& timDoHLInterval() { return *m_timer; }

    // The timer's handler: one DoHLCheck while logging runs and no capture is in progress. The
    // temporary stop does not stop it.
    void tick();
    // One watch step: reads the experience area of the game window when it is in front.
    void DoHLCheck();
    // The firing rule on DoHLRead; takes the shots when the percentage fell after a rise.
    void DoHLPrintScreen();

    // The measurement's resets: at a first measurement the base moves to the latest reading,
    // at a character change it is dropped with the last rise.
    void takeBase() { DoHLExp.Previous = DoHLExp.Current; }
    void dropBase() {
        DoHLExp.Previous = Fixed();
        DoHLExp.LastGain = Fixed();
    }

    Fixed DoHLRead;  // hundredths of a percent (1234 is 12.34 %); -1 when the reading failed
    DoHLRecord DoHLExp;

  private:
    void shootSeries();
    // With LevelUpNotify: the desktop's notice of the series whose shots went to folder.
    void notifyDesktop(const std::string& folder, const std::string& name);

    App& m_app;
    Measurement& m_measurement;
    LogBox& m_txtLog;
    std::unique_ptr<Timer> m_timer;
};

}  // namespace mv
