#include "platform/linux/LinuxLibraryLoader.h"

#include <dlfcn.h>

namespace mv {

bool LinuxLibraryLoader::canLoad(const std::string& fileName) {
    if (fileName.empty()) {
        return false;  // dlopen would hand back the program itself
    }
    void* handle = dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

}  // namespace mv
