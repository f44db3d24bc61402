/*
 * Turns process signals into callbacks on the event loop through a pipe. onEndSignal writes the
 * signal number as one byte, the socket notifier sees the pipe become readable, and readSignal
 * turns the bytes into names for m_onSignal. The pipe is global because a signal handler gets no
 * object pointer.
 */
#include "ui/QtEndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace mv {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};

extern "C" void onEndSignal(int number) {
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(g_pipe[1], &byte, 1);
    errno = saved;
}

std::string signalName(int number) {
    switch (number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(number);
    }
}

}  // namespace

QtEndSignals::QtEndSignals(std::function<void(const std::string& name)> onSignal)
    : m_onSignal(std::move(onSignal)) {
    // Non-blocking at both ends: a full pipe cannot stall the handler, and readSignal's loop ends
    // once the pipe is empty. If no pipe can be made, the signals keep the action they had.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) {
        // SIGINT and SIGHUP that the starter ignores stay ignored (nohup, or a program started
        // in the background of a script, which passes on Ctrl+C itself).
        struct sigaction old {};
        if (number != SIGTERM && ::sigaction(number, nullptr, &old) == 0 &&
            old.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(number, &action, nullptr);
        m_handled.push_back(number);
    }
}

// The default actions come back before the pipe closes, so the handler is not left writing to a
// closed descriptor.
QtEndSignals::~QtEndSignals() {
    for (int number : m_handled) {
        std::signal(number, SIG_DFL);
    }
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void QtEndSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1) {
        m_onSignal(signalName(byte));
    }
}

}  // namespace mv
