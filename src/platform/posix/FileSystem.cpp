#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace mv::files {

File::~File() {
    if (m_handle >= 0) {
        ::close(static_cast<int>(m_handle));
    }
}

namespace {

// A FIFO, a folder or a device where a file belongs is refused at once: opened without
// waiting for a FIFO's other end, then checked, so it can neither hang nor be read forever.
int openRegular(const std::string& path, int flags, int& fd) {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    struct stat st;
    int refused = 0;
    if (::fstat(fd, &st) != 0) {
        refused = errno;
    } else if (!S_ISREG(st.st_mode)) {
        refused = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        refused = errno;
    }
    if (refused != 0) {
        ::close(fd);
        fd = -1;
    }
    return refused;
}

}  // namespace

int File::open(const std::string& path, OpenMode mode) {
    int flags = 0;
    switch (mode) {
        case OpenMode::Read:
            flags = O_RDONLY;
            break;
        case OpenMode::Append:
            flags = O_WRONLY | O_CREAT | O_APPEND;
            break;
        case OpenMode::Create:
            // Emptied only once it is known to be a file.
            flags = O_WRONLY | O_CREAT;
            break;
    }
    int fd = -1;
    if (int n = openRegular(path, flags, fd)) {
        return n;
    }
    m_handle = fd;
    if (mode == OpenMode::Create && ::ftruncate(fd, 0) != 0) {
        return errno;
    }
    return 0;
}

int File::createTemporary(const std::string& path, std::string& createdPath) {
    std::string temp = path + ".tmp";
    // What a write killed before its rename left behind is taken over.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        return errno;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    m_handle = fd;
    // The replacement keeps the mode of the file it replaces.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    createdPath = std::move(temp);
    return 0;
}

int File::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(static_cast<int>(m_handle), p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

int File::read(char* buffer, std::size_t capacity, std::size_t& got) {
    for (;;) {
        ssize_t n = ::read(static_cast<int>(m_handle), buffer, capacity);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;  // a folder opens fine but fails here with EISDIR
        }
        got = static_cast<std::size_t>(n);
        return 0;
    }
}

int File::size(std::uint64_t& bytes) {
    struct stat st;
    if (::fstat(static_cast<int>(m_handle), &st) != 0) {
        return errno;
    }
    bytes = static_cast<std::uint64_t>(st.st_size);
    return 0;
}

int File::truncate(std::uint64_t bytes) {
    return ::ftruncate(static_cast<int>(m_handle), static_cast<off_t>(bytes)) == 0 ? 0 : errno;
}

int File::sync() {
    return ::fsync(static_cast<int>(m_handle)) == 0 ? 0 : errno;
}

int File::close() {
    int fd = static_cast<int>(m_handle);
    m_handle = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

bool exists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

int mayReplace(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    // No write permission for anyone is a read-only file, also to the system's administrator.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

int createFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

int replacementTarget(const std::string& path, std::string& target) {
    // As many links as the system itself follows before it calls the chain a loop.
    constexpr int kMaxLinks = 40;
    std::filesystem::path at = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            break;  // a new file, or the missing end of a dangling link
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) {
                return S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
            }
            break;
        }
        if (links == kMaxLinks) {
            return ELOOP;
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error) {
            return error.value();
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    target = at.string();
    return 0;
}

int replace(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int moveAsideEmptied(const std::string& path, const std::string& aside) {
    struct stat log;
    struct stat old;
    if (::lstat(path.c_str(), &log) != 0 || ::lstat(aside.c_str(), &old) != 0) {
        return errno;
    }
    const auto plain = [](const struct stat& st) {
        return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
    };
    if (!plain(log) || !plain(old) || log.st_mode != old.st_mode || log.st_gid != old.st_gid) {
        return ENOTSUP;
    }
    if (int n = mayReplace(path); n || (n = mayReplace(aside))) {
        return n;
    }
    // The empty file is made first: where it would not get path's mode and group, nothing
    // has changed yet.
    std::string fresh;
    {
        File file;
        if (int n = file.createTemporary(path, fresh)) {
            return n;
        }
        struct stat made;
        const bool alike = ::stat(fresh.c_str(), &made) == 0 && made.st_mode == log.st_mode &&
                           made.st_gid == log.st_gid;
        if (int n = file.close(); n || !alike) {
            ::unlink(fresh.c_str());
            return n ? n : ENOTSUP;
        }
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        const int n = errno;
        ::unlink(fresh.c_str());
        return n;
    }
    // No bytes moved and none need syncing: at every moment the old bytes are under one of
    // the two names. The empty file that cannot take its place is made again by the next
    // write to path.
    if (::rename(fresh.c_str(), path.c_str()) != 0) {
        ::unlink(fresh.c_str());
    }
    return 0;
}

void syncFolder(const std::string& path) {
    int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool isProgram(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

bool writableFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

int createFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error ? error.value() : 0;
}

std::string errorText(int number) {
    // strerrordesc_np is the English text whatever LC_MESSAGES says.
    const char* text = strerrordesc_np(number);
    return text ? text : "Unknown error " + std::to_string(number);
}

std::string_view separators() {
    return "/";
}

std::string executableFolder() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().string();
}

}  // namespace mv::files
