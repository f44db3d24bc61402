/*
 * Builds a tone sample by sample as a sine of peak 12000 under a linear envelope.
 */
#include "platform/audio/SineTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mv {

std::vector<std::int16_t> sineTone(int hz, int ms, unsigned rate) {
    if (hz <= 0 || ms <= 0) {
        return {};
    }
    const auto count = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000;
    // Ramp length in samples, 96 at 48000 a second; the floor of 1.0 keeps the ramp divisions from
    // blowing up at very low rates.
    const double fade = std::max(1.0, rate / 500.0);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double ramp =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - i) / fade});
        samples[i] = static_cast<std::int16_t>(
            12000.0 * ramp * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    }
    return samples;
}

}  // namespace mv
