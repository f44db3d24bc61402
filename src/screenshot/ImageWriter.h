#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "app/Error.h"
#include "capture/Picture.h"
#include "screenshot/ImageFormat.h"

namespace mv {

// Saves captured pictures on one background thread, in the order they were queued, so the
// thread that captures them only copies the pixels. The pictures are shared, never copied.
class ImageWriter {
  public:
    // Called on the writer's thread for a picture that could not be saved, with the stamp its
    // job was queued with.
    using FailureReport =
        std::function<void(const std::string& stamp, const std::string& fileName, const Error&)>;

    explicit ImageWriter(FailureReport onFailure);
    // finish(kCloseWait) unless finish has run.
    ~ImageWriter();
    ImageWriter(const ImageWriter&) = delete;
    ImageWriter& operator=(const ImageWriter&) = delete;

    static constexpr std::chrono::milliseconds kCloseWait{3000};
    // The most pixels that may wait for the writer at once: a picture of a very large window
    // takes hundreds of megabytes.
    static constexpr std::uint64_t kMaxWaitingBytes = 512ull << 20;

    // Whether a picture of bytes fits beside those waiting and the one being saved.
    bool hasRoomFor(std::uint64_t bytes);
    // Whether fileName is queued or being saved.
    bool holds(const std::string& fileName);

    // Queues picture to be saved as fileName; after finish it is dropped at once.
    void enqueue(Picture picture, const ImageFormat& format, std::string fileName,
                 std::string stamp);
    // Waits until every queued picture is saved or limit has passed, then drops what is
    // left and ends the thread (a save in progress is completed). Returns how many pictures
    // were dropped; later calls return 0.
    std::size_t finish(std::chrono::milliseconds limit);
    // Blocks until the queue is empty and no save is running.
    void waitIdle();

  private:
    struct Job {
        Picture picture;
        const ImageFormat* format = nullptr;
        std::string fileName;
        std::string stamp;
    };
    void run();

    FailureReport m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::string m_saving;              // the file of the save in progress
    std::uint64_t m_waitingBytes = 0;  // the pixels of the jobs and of the save in progress
    bool m_busy = false;
    bool m_stopping = false;
    bool m_finished = false;
    std::thread m_thread;
};

}  // namespace mv
