#include "platform/linux/LinuxShell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace mv {

namespace {

constexpr int kWatchStepMs = 20;
// How long the desktop's opener is watched for a failure.
constexpr int kOpenerWatchMs = 1500;

// The executable file that a bare name stands for along PATH; empty when there is none.
std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

// Runs program with argv detached: a short-lived middle child starts it and exits, so the
// program belongs to init and never lingers as our zombie. True when execv succeeded and, when
// watchMs is given, the program did not end unsuccessfully within that time (an opener that
// finds no application for the document ends at once with a failure; one that has started the
// application may stay until the application closes).
bool spawnDetached(const std::string& program, const std::vector<std::string>& args,
                   int watchMs = 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    // The write end closes on a successful exec; a failed one sends its errno first.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        ::close(report[0]);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::execv(program.c_str(), argv.data());
            const int e = errno;
            (void)!::write(report[1], &e, sizeof e);
            ::_exit(127);
        }
        if (child < 0) {
            ::_exit(1);
        }
        ::close(report[1]);
        for (int waited = 0; waited < watchMs; waited += kWatchStepMs) {
            int childStatus = 0;
            if (::waitpid(child, &childStatus, WNOHANG) == child) {
                ::_exit(WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0 ? 0 : 2);
            }
            ::usleep(kWatchStepMs * 1000);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int childErrno = 0;
    ssize_t n;
    while ((n = ::read(report[0], &childErrno, sizeof childErrno)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace

bool LinuxShell::startProgram(const std::string& path) {
    return !path.empty() && spawnDetached(path, {});
}

bool LinuxShell::open(const std::string& documentOrUrl) {
    const std::string opener = findOnPath("xdg-open");
    return !documentOrUrl.empty() && !opener.empty() &&
           spawnDetached(opener, {documentOrUrl}, kOpenerWatchMs);
}

}  // namespace mv
