#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace mv {

// The session's requests to end (SIGTERM at a logout or from kill, SIGINT from Ctrl+C, SIGHUP
// when the terminal goes) as events of the event loop: the handler only writes the signal's
// number into a pipe, and onSignal runs from the loop with the signal's name ("SIGTERM").
// SIGINT and SIGHUP stay ignored where the starter ignores them (nohup). One at a time; the
// signals get their default action back when it goes.
class QtEndSignals : public QObject {
  public:
    explicit QtEndSignals(std::function<void(const std::string& name)> onSignal);
    ~QtEndSignals() override;

  private:
    void readSignal();

    std::function<void(const std::string&)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<int> m_handled;
};

}  // namespace mv
