#include "app/Random.h"

#include <bit>

#include "app/Wait.h"
#include "platform/Clock.h"

namespace mv {
namespace {

// splitmix64: a full-period 64-bit sequence with well mixed outputs.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t seedBits(float seed) {
    return std::bit_cast<std::uint32_t>(seed);
}

}  // namespace

Random::Random() : m_state(mix(kGolden)) {}

float Random::next() {
    m_state += kGolden;
    // The top 24 bits fill a float's mantissa exactly, so the value stays below 1.
    auto bits = static_cast<std::uint32_t>(mix(m_state) >> 40);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void Random::reset(float seed) {
    m_state = mix(seedBits(seed) ^ kGolden);
}

void Random::reseed(float seed) {
    m_state = mix(m_state ^ (seedBits(seed) * kGolden));
}

void SeedRandom(Random& random, Clock& clock) {
    LocalTime t = clock.localTime();
    double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
    double tick = TickMs(clock);
    random.reset(-1.0f);
    random.reseed(static_cast<float>(seconds > 0 ? tick / seconds : tick));
}

}  // namespace mv
