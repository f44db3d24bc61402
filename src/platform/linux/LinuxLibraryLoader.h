#pragma once

#include "platform/LibraryLoader.h"

namespace mv {

// dlopen by file name through the dynamic linker's own search.
class LinuxLibraryLoader final : public LibraryLoader {
  public:
    bool canLoad(const std::string& fileName) override;
};

}  // namespace mv
