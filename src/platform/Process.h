#pragma once

#include <string>
#include <vector>

namespace mv::process {

// The program's arguments after its name, in UTF-8. Windows hands main() its arguments in the
// system's code page, which loses what that page cannot hold: there they are taken from the
// wide command line instead.
std::vector<std::string> arguments(int argc, char** argv);

}  // namespace mv::process
