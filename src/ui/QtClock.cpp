#include "ui/QtClock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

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

std::uint32_t QtClock::tickMs() {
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
    QEventLoop loop;
    QTimer::singleShot(std::max(maxMs, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

std::unique_ptr<Timer> QtClock::createTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace mv
