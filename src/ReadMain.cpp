// mirvalto-read: the --read command as a console program of its own, for systems where the
// windowed program is not built (Windows here: Debian has no Qt for it).
#include <iostream>
#include <string>
#include <vector>

#include "commands/ReadCommand.h"
#include "platform/FileSystem.h"
#include "platform/PlatformLoader.h"
#include "platform/Process.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
    std::vector<std::string> args = mv::process::arguments(argc, argv);
    args.insert(args.begin(), "--read");
    return mv::ReadCommand::run(
        args, mv::files::executableFolder(), [] { return mv::loadWindowSystem(); }, std::cout,
        std::cerr);
}
