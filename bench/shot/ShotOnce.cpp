// shot-once FILE: one shot as a process of its own, the way the program takes one: the window in
// front copied with its frame through the X11 window system, encoded as PNG by the image writer
// and written to FILE.png. Exit 0 when the file was written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/fake/VirtualClock.h"
#include "platform/x11/X11WindowSystem.h"
#include "run/App.h"
#include "screenshot/ImageWriter.h"
#include "screenshot/SaveWindowImage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shot-once FILE (FILE.png is written)\n");
        return 2;
    }
    const std::string file = argv[1];
    std::unique_ptr<mv::X11WindowSystem> windows = mv::X11WindowSystem::open();
    if (!windows) {
        std::fprintf(stderr, "shot-once: no display\n");
        return 1;
    }
    // Only the debug log's stamps read the clock.
    mv::VirtualClock clock;
    mv::App app;
    app.ports.clock = &clock;
    app.ports.windows = windows.get();
    app.programFolder = std::filesystem::path(file).parent_path().string();
    if (!mv::SaveWindowImage(app, file, ".png")) {
        return 1;
    }
    app.imageWriter->waitIdle();
    return std::filesystem::exists(file + ".png") ? 0 : 1;
}
