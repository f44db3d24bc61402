#pragma once

#include <string>

namespace mv {

// Whether a shared library can be loaded on this system.
class LibraryLoader {
  public:
    virtual ~LibraryLoader() = default;
    // Loads the library by its file name the way the system's loader finds it, and releases
    // it again at once.
    virtual bool canLoad(const std::string& fileName) = 0;
};

}  // namespace mv
