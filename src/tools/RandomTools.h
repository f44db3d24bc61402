#pragma once

#include <string>

namespace mv {

class Random;

// The whole part of (a random value in [0, 1) x range + base): with base 1 uniform over
// 1 ... range.
int RandomInteger(Random& random, int range, int base);

// The numbers first ... last in random order, as the log box shows them: a heading line, then
// perLine numbers a line, each right-aligned in five characters, every line indented by
// indent spaces.
std::string RandomSequence(Random& random, int last, int first, int perLine, int indent);

}  // namespace mv
