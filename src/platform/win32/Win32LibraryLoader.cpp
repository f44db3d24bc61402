#include "platform/win32/Win32LibraryLoader.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace mv {

bool Win32LibraryLoader::canLoad(const std::string& fileName) {
    if (fileName.empty()) {
        return false;
    }
    DWORD previousMode = 0;
    const bool quiet =
        ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    HMODULE library =
        ::LoadLibraryExW(toWide(fileName).c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (quiet) {
        ::SetThreadErrorMode(previousMode, nullptr);
    }
    if (library == nullptr) {
        return false;
    }
    ::FreeLibrary(library);
    return true;
}

}  // namespace mv
