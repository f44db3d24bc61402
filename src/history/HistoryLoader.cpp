#include "history/HistoryLoader.h"

namespace mv {

HistoryLoader::~HistoryLoader() {
    stop();
}

void HistoryLoader::stop() {
    m_cancel = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_cancel = false;
}

void HistoryLoader::start(const std::string& logFolder) {
    stop();
    m_done = false;
    m_read = 0;
    m_total = 0;
    {
        std::lock_guard lock(m_mutex);
        m_result.reset();
    }
    m_thread = std::thread([this, logFolder] {
        History history = readHistory(logFolder, [this](std::uint64_t done, std::uint64_t total) {
            m_read = done;
            m_total = total;
            return !m_cancel.load();
        });
        {
            std::lock_guard lock(m_mutex);
            m_result = std::move(history);
        }
        m_done = true;
    });
}

double HistoryLoader::progress() const {
    const std::uint64_t total = m_total;
    return total == 0 ? (m_done ? 1.0 : 0.0) : static_cast<double>(m_read) / total;
}

std::optional<History> HistoryLoader::take() {
    if (!m_done) {
        return std::nullopt;
    }
    std::lock_guard lock(m_mutex);
    std::optional<History> result = std::move(m_result);
    m_result.reset();
    return result;
}

}  // namespace mv
