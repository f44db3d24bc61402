#pragma once

#include "platform/LibraryLoader.h"

namespace mv {

// LoadLibraryExW by file name from the program's folder and the system folders (never the
// current folder or PATH, where a stray file of that name could be loaded instead), with the
// system's error boxes for a broken library turned off.
class Win32LibraryLoader final : public LibraryLoader {
  public:
    bool canLoad(const std::string& fileName) override;
};

}  // namespace mv
