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

int File::open(const std::string& path, OpenMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::Append:
            flags |= O_WRONLY | O_CREAT | O_APPEND;
            break;
        case OpenMode::Create:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
    }
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        return errno;
    }
    m_handle = fd;
    return 0;
}

int File::createBeside(const std::string& path, std::string& createdPath) {
    std::string temp = path + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // mkostemp makes the file private; give it the mode a plain new file would have.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    m_handle = fd;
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

int File::readAll(std::string& bytes) {
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(static_cast<int>(m_handle), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;  // a folder opens fine but fails here with EISDIR
        }
        if (n == 0) {
            return 0;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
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

int createFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

int replace(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int copy(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    return error.value();
}

void syncFolder(const std::string& path) {
    int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string errorText(int number) {
    // strerrordesc_np is the English text whatever LC_MESSAGES says.
    const char* text = strerrordesc_np(number);
    return text ? text : "Unknown error " + std::to_string(number);
}

std::string executableFolder() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().string();
}

}  // namespace mv::files
