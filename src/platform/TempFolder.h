#pragma once

#include <optional>
#include <string>

namespace mv {

// The system's temporary folder, which the program refuses to run from.
class TempFolder {
  public:
    virtual ~TempFolder() = default;
    // The path as the system reports it, ending in a separator; nullopt when it cannot tell.
    virtual std::optional<std::string> reported() = 0;
    // The same folder with every link and relative step resolved, ending in a separator;
    // nullopt when it cannot be resolved.
    virtual std::optional<std::string> resolved() = 0;
    // The resolved folder by its short (8.3) names, where the system gives folders such names
    // (Windows); nullopt where it has none.
    virtual std::optional<std::string> shortForm() { return std::nullopt; }
};

}  // namespace mv
