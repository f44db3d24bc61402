#include "app/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/Cp932.h"

namespace mv {
namespace {

// Writes all of bytes to fd, going on after short writes and interruptions.
Status writeAll(int fd, std::string_view bytes, const std::string& path) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error::fromErrno(errno, "cannot write " + path);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return {};
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Status writeLine(const std::string& path, std::string_view line, LineMode mode) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == LineMode::Append ? O_APPEND : O_TRUNC);
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        return Error::fromErrno(errno, "cannot open " + path);
    }
    std::string bytes = toCp932(line);
    bytes += "\r\n";
    Status written = writeAll(fd, bytes, path);
    if (::close(fd) != 0 && written.ok()) {
        return Error::fromErrno(errno, "cannot close " + path);
    }
    return written;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes,
                       const BeforeReplace& beforeReplace) {
    std::string temp = path + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return Error::fromErrno(errno, "cannot create a temporary file beside " + path);
    }
    // mkostemp makes the file private; give it the mode a plain new file would have.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    Status status = writeAll(fd, bytes, temp);
    if (status.ok() && ::fsync(fd) != 0) {
        status = Error::fromErrno(errno, "cannot sync " + temp);
    }
    if (::close(fd) != 0 && status.ok()) {
        status = Error::fromErrno(errno, "cannot close " + temp);
    }
    if (status.ok() && beforeReplace) {
        status = beforeReplace();
    }
    if (status.ok() && ::rename(temp.c_str(), path.c_str()) != 0) {
        status = Error::fromErrno(errno, "cannot replace " + path);
    }
    if (!status.ok()) {
        ::unlink(temp.c_str());
        return status;
    }
    // Make the rename itself durable; a folder that cannot be synced does not undo the write.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Status writeTextFileAtomic(const std::string& path, std::string_view utf8Text,
                           const BeforeReplace& beforeReplace) {
    return writeFileAtomic(path, toCp932(utf8Text), beforeReplace);
}

Result<std::string> readFileBytes(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Error::fromErrno(errno, "cannot open " + path);
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A folder opens fine but fails here with EISDIR.
            Error e = Error::fromErrno(errno, "cannot read " + path);
            ::close(fd);
            return e;
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        if (lf != std::string_view::npos && end > start && text[end - 1] == '\r') {
            --end;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

Result<std::vector<std::string>> readLines(const std::string& path) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes.ok()) {
        return bytes.error();
    }
    return splitLines(fromCp932(bytes.value()));
}

Status copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        return Error{ec.value(), "cannot copy " + from + " to " + to + ": " +
                                     Error::fromErrno(ec.value(), "").description};
    }
    return {};
}

}  // namespace mv
