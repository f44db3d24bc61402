// Feeds arbitrary bytes to the configuration reader through the real file edge (code page 932
// decoding, line splitting, the field rules). Whatever it accepts is written back and must
// read back unchanged, but for the characters code page 932 cannot hold.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/TextFile.h"
#include "config/ConfigFile.h"
#include "config/ConfigText.h"
#include "config/SettingsField.h"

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

// The writer turns a character without a code page 932 form into '?'.
mv::Settings asWritten(mv::Settings s) {
    const std::string replacement = "\xEF\xBF\xBD";
    for (const auto& f : mv::settingsFields()) {
        if (f.type() != mv::FieldType::Text)
            continue;
        std::string text = std::get<std::string>(f.value(s));
        for (auto at = text.find(replacement); at != std::string::npos; at = text.find(replacement))
            text.replace(at, replacement.size(), "?");
        f.assign(s, text);
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + "/" + mv::kConfigFileName;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto accepted = mv::ReadConfigQuiet(folder());
    if (!accepted)
        return 0;
    if (!mv::writeTextFileAtomic(path, mv::configText(*accepted, "fuzz")).ok())
        std::abort();
    const auto back = mv::ReadConfigQuiet(folder());
    if (!back || !(*back == asWritten(*accepted)))
        std::abort();
    return 0;
}
