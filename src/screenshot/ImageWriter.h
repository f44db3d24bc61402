#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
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
    bool m_busy = false;
    bool m_stopping = false;
    bool m_finished = false;
    std::thread m_thread;
};

}  // namespace mv
