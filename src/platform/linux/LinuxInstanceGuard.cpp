#include "platform/linux/LinuxInstanceGuard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mv {

namespace {

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

std::string resolvedFolder(const std::string& folder) {
    char buffer[PATH_MAX];
    return realpath(folder.c_str(), buffer) != nullptr ? std::string(buffer) : folder;
}

}  // namespace

LinuxInstanceGuard::~LinuxInstanceGuard() {
    if (m_socket >= 0) {
        close(m_socket);
    }
}

bool LinuxInstanceGuard::claim(const std::string& programFolder) {
    if (m_socket >= 0) {
        return true;
    }
    // Close-on-exec: a companion program started later must not keep the name alive.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return true;  // cannot tell: an unusable guard must not keep the program from running
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    char name[sizeof address.sun_path];
    const int length =
        std::snprintf(name, sizeof name, "mirvalto-%u-%016llx", static_cast<unsigned>(getuid()),
                      static_cast<unsigned long long>(fnv1a(resolvedFolder(programFolder))));
    // Abstract names start with a zero byte and are not files.
    address.sun_path[0] = '\0';
    std::memcpy(address.sun_path + 1, name, static_cast<std::size_t>(length));
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        const bool taken = errno == EADDRINUSE;
        close(fd);
        return !taken;
    }
    m_socket = fd;
    return true;
}

}  // namespace mv
