#include "ui/QtClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "ui/HandleNotifier.h"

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

// A ready handle wakes the loop through its notifier. A library that reads its connection
// may keep events in memory that the descriptor no longer shows; those are handed over each
// time the loop is about to sleep.
class QtHandleWatch : public HandleWatch {
  public:
    QtHandleWatch(int handle, std::function<bool()> buffered, std::function<void(int)> onReady)
        : m_handle(handle),
          m_notifier(notifyWhenReady(handle, [this] { m_onReady(m_handle); })),
          m_buffered(std::move(buffered)),
          m_onReady(std::move(onReady)) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            m_beforeSleep =
                QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
                    if (m_buffered()) {
                        m_onReady(m_handle);
                    }
                });
        }
    }
    ~QtHandleWatch() override { QObject::disconnect(m_beforeSleep); }

  private:
    int m_handle;
    std::unique_ptr<QObject> m_notifier;
    std::function<bool()> m_buffered;
    std::function<void(int)> m_onReady;
    QMetaObject::Connection m_beforeSleep;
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

std::unique_ptr<HandleWatch> QtClock::watchHandle(int handle, std::function<bool()> buffered,
                                                  std::function<void(int)> onReady) {
    return std::make_unique<QtHandleWatch>(handle, std::move(buffered), std::move(onReady));
}

}  // namespace mv
