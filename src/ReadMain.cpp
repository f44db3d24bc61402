// mirvalto-read: the --read command as a console program of its own, for systems where the
// windowed program is not built (Windows here: Debian has no Qt for it).
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "capture/ReadCommand.h"
#include "platform/FileSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/WindowSystem.h"
#include "platform/windows/WideText.h"

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args{"--read"};
    for (int i = 1; i < argc; ++i) {
        args.push_back(mv::fromWide(argv[i]));
    }
    return mv::ReadCommand::run(
        args, mv::files::executableFolder(), [] { return mv::loadWindowSystem(); }, std::cout,
        std::cerr);
}
