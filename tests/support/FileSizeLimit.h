#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace mv::test {

// A disk that fills up: while it lives, no file of this process can grow past bytes. A write
// that crosses the limit stops there, as on a full disk, and the next one fails (EFBIG where a
// full disk says ENOSPC); the signal the system sends with that is ignored meanwhile.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_previous{};
    sighandler_t m_handler;
};

}  // namespace mv::test
