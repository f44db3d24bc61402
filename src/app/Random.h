#pragma once

#include <cstdint>

namespace mv {

class Clock;

// The program's random generator: uniformly distributed single-precision values in [0, 1).
// Deterministic for a given sequence of seeds, so tests can check what a seed does.
class Random {
  public:
    Random();
    // The next value in [0, 1).
    float next();
    // Restarts the generator from a state that depends only on seed.
    void reset(float seed);
    // Mixes seed into the current state.
    void reseed(float seed);

  private:
    std::uint64_t m_state;
};

// Reseeds random from the clock: first reset with -1, then reseed with
// TickMs / (seconds since midnight, with fractions). In the first instant after midnight that
// quotient has no value; the counter itself is used instead.
void SeedRandom(Random& random, Clock& clock);

}  // namespace mv
