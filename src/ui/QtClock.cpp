#include "ui/QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace mv {
namespace {

class QtTimer : public Timer {
  public:
    explicit QtTimer(std::function<void()> onTick) {
        QObject::connect(&m_timer, &QTimer::timeout, [f = std::move(onTick)] { f(); });
    }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void setEnabled(bool on) override {
        if (on) {
            m_timer.start();
        } else {
            m_timer.stop();
        }
    }
    bool enabled() const override { return m_timer.isActive(); }

  private:
    QTimer m_timer;
};

}  // namespace

std::uint32_t QtClock::counterMs() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

LocalTime QtClock::localTime() {
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void QtClock::waitForEvents(int maxMs) {
    // A nested loop that ends at the deadline; every event that arrives meanwhile runs in it.
    int ms = std::max(maxMs, 0);
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QEventLoop loop;
    bool expired = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, [&] {
        expired = true;
        loop.quit();
    });
    loop.exec();
    if (!expired) {
        // Once the application is asked to quit, Qt ends every nested loop at once; sleep out
        // the rest instead of letting the caller spin through its wait.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(deadline.remainingTime()));
    }
}

std::unique_ptr<Timer> QtClock::createTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace mv
