/*
 * Builds an Error from an errno value; the colon is left out when what is empty.
 */
#include "app/Error.h"

#include "platform/FileSystem.h"

namespace mv {

Error Error::fromErrno(int e, const std::string& what) {
    std::string description = what;
    if (!description.empty()) {
        description += ": ";
    }
    description += files::errorText(e);
    return {e, description};
}

}  // namespace mv
