#pragma once

#include <array>
#include <memory>

#include "config/Settings.h"
#include "recognition/PatternText.h"

namespace mv {

class ReferenceGlyphs;

// What the conversion leaves for the reading, per capture area, shared by the measurement
// cycle, the level-up watch and the test buttons.
struct RecognitionState {
    // The pattern text of the area's last conversion; reading does not change it.
    std::array<PatternText, kAreaCount> CapturedPattern;

    // The area's reference glyphs prepared from settings, rebuilt when those have changed.
    std::shared_ptr<const ReferenceGlyphs> referencesFor(const Settings& settings, int area);

  private:
    std::array<std::shared_ptr<const ReferenceGlyphs>, kAreaCount> m_references;
};

}  // namespace mv
