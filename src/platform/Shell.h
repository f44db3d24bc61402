#pragma once

#include <string>

namespace mv {

// Starting programs and opening documents or web addresses.
class Shell {
  public:
    virtual ~Shell() = default;
    // Starts the program at path directly: no shell, no arguments. False when it cannot start.
    virtual bool startProgram(const std::string& path) = 0;
    // Hands a document path or a web address to the desktop's opener. False when there is no
    // opener or it reports that it could not open the target.
    virtual bool open(const std::string& documentOrUrl) = 0;
};

}  // namespace mv
