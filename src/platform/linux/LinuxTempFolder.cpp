/*
 * Takes the temporary folder from the environment and gives it with a closing slash, either as
 * written or with its links resolved.
 */
#include "platform/linux/LinuxTempFolder.h"

#include <climits>
#include <cstdlib>

namespace mv {

namespace {

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

}  // namespace

std::optional<std::string> LinuxTempFolder::reported() {
    const char* tmpdir = std::getenv("TMPDIR");
    return withSeparator(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp");
}

std::optional<std::string> LinuxTempFolder::resolved() {
    const auto path = reported();
    char buffer[PATH_MAX];
    // realpath fails for a folder that does not exist and drops the closing slash.
    if (!path || realpath(path->c_str(), buffer) == nullptr) {
        return std::nullopt;
    }
    return withSeparator(buffer);
}

}  // namespace mv
