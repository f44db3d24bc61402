#pragma once

#include <optional>
#include <string>

namespace mv {

// What the options model needs of its own window.
class OptionView {
  public:
    virtual ~OptionView() = default;
    virtual void hideDialog() = 0;
    // The folder browser: the chosen folder, or nullopt when cancelled.
    virtual std::optional<std::string> browseFolder(const std::string& guide) = 0;
    // The open-file dialog for a program that must exist. start is a path whose folder it opens
    // in and whose file name it proposes (a folder alone proposes no name). The chosen path, or
    // nullopt when cancelled.
    virtual std::optional<std::string> openProgram(const std::string& title,
                                                   const std::string& start) = 0;
};

}  // namespace mv
