#include "platform/Desktop.h"

#include <cstdlib>

namespace mv::desktop {

std::string_view openerNeeds() {
    return "開くには xdg-open (xdg-utils パッケージ) と、文書を開くアプリケーション(ブラウザなど)が"
           "必要です。";
}

std::string userDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/mirvalto";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "") + "/.local/share/mirvalto";
}

}  // namespace mv::desktop
