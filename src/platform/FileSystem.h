#pragma once

#include <string>

namespace mv::files {

// The folder of the running executable, without a trailing separator; empty when the system
// cannot tell.
std::string executableFolder();

}  // namespace mv::files
