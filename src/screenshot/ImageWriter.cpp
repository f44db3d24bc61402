#include "screenshot/ImageWriter.h"

namespace mv {

ImageWriter::ImageWriter(FailureReport onFailure)
    : m_onFailure(std::move(onFailure)), m_thread([this] { run(); }) {}

ImageWriter::~ImageWriter() {
    (void)finish(kCloseWait);
}

void ImageWriter::enqueue(Picture picture, const ImageFormat& format, std::string fileName,
                          std::string stamp) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_jobs.push_back(Job{std::move(picture), &format, std::move(fileName), std::move(stamp)});
    }
    m_changed.notify_all();
}

std::size_t ImageWriter::finish(std::chrono::milliseconds limit) {
    std::size_t dropped = 0;
    {
        std::unique_lock lock(m_mutex);
        if (m_finished) {
            return 0;
        }
        m_finished = true;
        m_changed.wait_for(lock, limit, [this] { return m_jobs.empty() && !m_busy; });
        dropped = m_jobs.size();
        m_jobs.clear();
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
    return dropped;
}

void ImageWriter::waitIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return (m_jobs.empty() && !m_busy) || m_stopping; });
}

void ImageWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) {
            return;  // stopping, and nothing left
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        Status saved = job.format->save(job.picture, job.fileName);
        if (!saved.ok() && m_onFailure) {
            m_onFailure(job.stamp, job.fileName, saved.error());
        }
        job = Job{};  // the pixels go now, not when the next job comes
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace mv
