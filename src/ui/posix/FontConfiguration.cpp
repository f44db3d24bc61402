#include <fontconfig/fontconfig.h>

#include "ui/UiFont.h"

namespace mv {

// Qt's font database reads the configuration and the font caches when it is first asked, a few
// milliseconds; fontconfig keeps what one thread read for all.
std::future<void> readFontConfigurationAhead() {
    return std::async(std::launch::async, [] { (void)FcInit(); });
}

}  // namespace mv
