#pragma once

// An Xvfb of the test's own, for screens that the shared private display does not have.
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace mv::test {

class OwnXvfb {
  public:
    // Starts Xvfb with these arguments (its screens) on a free display number; display() is
    // nullptr when it did not come up.
    explicit OwnXvfb(const std::vector<std::string>& screens) {
        for (int n = 150; n < 200 && m_name.empty(); ++n) {
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                m_name = ":" + std::to_string(n);
            }
        }
        if (m_name.empty()) {
            return;
        }
        std::vector<std::string> args{"Xvfb", m_name};
        args.insert(args.end(), screens.begin(), screens.end());
        args.insert(args.end(), {"-nolisten", "tcp"});
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_server, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            m_server = -1;
            return;
        }
        for (int i = 0; i < 100 && !m_display; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_display = XOpenDisplay(m_name.c_str());
        }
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
    std::string m_name;
    pid_t m_server = -1;
    Display* m_display = nullptr;
};

}  // namespace mv::test
