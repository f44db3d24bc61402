#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "history/HistoryReader.h"

namespace mv {

// Reads the rate logs on a thread of its own, so that a window stays responsive over years of
// files; whoever started it polls progress() and takes the result once it is done. A new start
// while a reading runs stops that one first.
class HistoryLoader {
  public:
    HistoryLoader() = default;
    ~HistoryLoader();
    HistoryLoader(const HistoryLoader&) = delete;
    HistoryLoader& operator=(const HistoryLoader&) = delete;

    void start(const std::string& logFolder);
    bool running() const { return m_thread.joinable() && !m_done; }
    // The share of the bytes read, 0 to 1.
    double progress() const;
    // The finished reading, once; nothing while it runs or after it was taken.
    std::optional<History> take();

  private:
    void stop();

    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_done{false};
    std::atomic<std::uint64_t> m_read{0};
    std::atomic<std::uint64_t> m_total{0};
    std::mutex m_mutex;
    std::optional<History> m_result;
};

}  // namespace mv
