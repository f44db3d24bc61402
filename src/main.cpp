#include <QApplication>

#include <filesystem>
#include <iostream>

#include "capture/ReadCommand.h"
#include "platform/x11/X11WindowSystem.h"

int main(int argc, char** argv) {
    // Reading the game window needs no toolkit: it runs before Qt touches the display.
    if (mv::ReadCommand::requested(argc, argv)) {
        std::error_code error;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return mv::ReadCommand::run(
            {argv + 1, argv + argc}, exe.parent_path().string(),
            [] { return mv::X11WindowSystem::open(); }, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    return 0;
}
