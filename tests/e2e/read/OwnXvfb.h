#pragma once

// An Xvfb of the test's own, for screens that the shared private display does not have.
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace mv::test {

class OwnXvfb {
  public:
    // Starts Xvfb with these arguments (its screens); display() is nullptr when it did not
    // come up. Xvfb picks a free display number itself and writes it to a pipe: tests started
    // side by side never race for one number, nor connect to each other's server.
    explicit OwnXvfb(const std::vector<std::string>& screens) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return;
        }
        std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(pipeFds[1])};
        args.insert(args.end(), screens.begin(), screens.end());
        args.insert(args.end(), {"-nolisten", "tcp"});
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        if (posix_spawnp(&m_server, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) {
            m_server = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        const std::string number = readNumber(pipeFds[0]);
        close(pipeFds[0]);
        if (m_server <= 0 || number.empty()) {
            return;
        }
        m_name = ":" + number;
        m_display = XOpenDisplay(m_name.c_str());
    }
    ~OwnXvfb() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }
    OwnXvfb(const OwnXvfb&) = delete;
    OwnXvfb& operator=(const OwnXvfb&) = delete;

    const std::string& name() const { return m_name; }
    Display* display() const { return m_display; }

  private:
    // The display number Xvfb writes once it accepts connections, or "" when it gives none
    // within ten seconds.
    static std::string readNumber(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
            number += c;
        }
        return c == '\n' ? number : std::string{};
    }

    std::string m_name;
    pid_t m_server = -1;
    Display* m_display = nullptr;
};

}  // namespace mv::test
