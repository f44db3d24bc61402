#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace mv::files {

std::string executableFolder() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().string();
}

}  // namespace mv::files
