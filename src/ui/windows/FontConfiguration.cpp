#include "ui/UiFont.h"

namespace mv {

// The system's fonts need no configuration read beforehand here.
std::future<void> readFontConfigurationAhead() {
    std::promise<void> none;
    none.set_value();
    return none.get_future();
}

}  // namespace mv
