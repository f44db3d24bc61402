#include "app/Error.h"

#include <cstring>

namespace mv {

Error Error::fromErrno(int e, const std::string& what) {
    // strerrordesc_np is the English text whatever LC_MESSAGES says: the debug log is English.
    const char* text = strerrordesc_np(e);
    std::string description = what;
    if (!description.empty()) {
        description += ": ";
    }
    description += text ? text : "Unknown error " + std::to_string(e);
    return {e, description};
}

}  // namespace mv
