#pragma once

#include <string>
#include <vector>

namespace mv::process {

// The program's arguments after its name, in UTF-8. Windows hands main() its arguments in the
// system's code page, which loses what that page cannot hold: there they are taken from the
// wide command line instead.
std::vector<std::string> arguments(int argc, char** argv);

// Keeps the memory of the threads that come and go in a few shared pools, for a run of hours.
// The toolkit's painting hands work to helper threads that end after half a minute idle; with
// the C library's default, each thread made later may open a pool of its own, which is never
// given back, so the address space and the resident memory grew for as long as the program
// ran. Called before the first thread starts.
void boundMemoryPools();

}  // namespace mv::process
