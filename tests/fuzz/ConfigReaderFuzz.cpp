// Feeds arbitrary bytes to the configuration reader through the real file edge (code page 932
// decoding, line splitting, the field rules). Whatever it accepts is written back and must
// read back unchanged, but for the characters code page 932 cannot hold. Then the same bytes go
// through the start-up read, whose repairs must leave a file that holds what is in memory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "run/App.h"
#include "app/TextFile.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "config/ConfigText.h"
#include "support/FakeApp.h"
#include "unit/config/AsWritten.h"

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        std::string tmpl = "/dev/shm/mv-config-fuzz-XXXXXX";
        if (access("/dev/shm", W_OK) != 0)
            tmpl = "/tmp/mv-config-fuzz-XXXXXX";
        if (!mkdtemp(tmpl.data()))
            std::abort();
        return tmpl;
    }();
    return dir;
}

void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void quietRoundTrip(const std::string& path) {
    const auto accepted = mv::readConfigQuiet(folder());
    if (!accepted)
        return;
    if (!mv::writeTextFileAtomic(path, mv::configText(*accepted, "fuzz")).ok())
        std::abort();
    const auto back = mv::readConfigQuiet(folder());
    if (!back || !(*back == mv::test::asWritten(*accepted)))
        std::abort();
}

void startUpRead() {
    mv::test::FakeApp run(folder());  // every question gets its most cautious answer
    mv::App& app = run.app;
    mv::ConfigFile(mv::configContextOf(app), mv::ConfigMode::Read);
    auto back = mv::readConfigQuiet(folder());
    if (!back)
        std::abort();
    // A target refused with No stays in the file, and the quiet reader takes it from there.
    back->TargetWindowName = app.settings.TargetWindowName;
    if (!(mv::test::asWritten(*back) == mv::test::asWritten(app.settings)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + "/" + mv::kConfigFileName;
    writeInput(path, data, size);
    quietRoundTrip(path);
    writeInput(path, data, size);
    std::remove((folder() + "/debug.txt").c_str());
    startUpRead();
    return 0;
}
