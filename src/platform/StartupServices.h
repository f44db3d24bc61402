#pragma once

namespace mv {

class InstanceGuard;
class LibraryLoader;
class TempFolder;

// The services the start-up needs besides the ports; they are used before anything else.
struct StartupServices {
    InstanceGuard& instanceGuard;
    TempFolder& tempFolder;
    LibraryLoader& libraries;
};

}  // namespace mv
