#pragma once

#include <iosfwd>

namespace mv {

// The program's standard output and error as streams, made when first asked for. The program
// includes no <iostream>: its standard streams are set up as the process loads, with the C++
// locale and all its facets, a third of a megabyte that the windowed run would carry without
// ever writing a line to them.
std::ostream& consoleOut();
std::ostream& consoleErr();

}  // namespace mv
