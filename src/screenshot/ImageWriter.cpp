#include "screenshot/ImageWriter.h"

#include <algorithm>

namespace mv {

namespace {

std::uint64_t pixelBytes(const Picture& picture) {
    return static_cast<std::uint64_t>(picture.width()) *
           static_cast<std::uint64_t>(picture.height()) * 4;
}

}  // namespace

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
        m_waitingBytes += pixelBytes(picture);
        m_jobs.push_back(Job{std::move(picture), &format, std::move(fileName), std::move(stamp)});
    }
    m_changed.notify_all();
}

bool ImageWriter::hasRoomFor(std::uint64_t bytes) {
    std::lock_guard lock(m_mutex);
    return bytes <= kMaxWaitingBytes - std::min(m_waitingBytes, kMaxWaitingBytes);
}

bool ImageWriter::holds(const std::string& fileName) {
    std::lock_guard lock(m_mutex);
    if (m_busy && m_saving == fileName) {
        return true;
    }
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [&](const Job& job) { return job.fileName == fileName; });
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
        m_waitingBytes = 0;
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
        m_saving = job.fileName;
        lock.unlock();
        Status saved = job.format->save(job.picture, job.fileName);
        if (!saved.ok() && m_onFailure) {
            m_onFailure(job.stamp, job.fileName, saved.error());
        }
        const std::uint64_t freed = pixelBytes(job.picture);
        job = Job{};  // the pixels go now, not when the next job comes
        lock.lock();
        m_waitingBytes -= std::min(freed, m_waitingBytes);
        m_saving.clear();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace mv
