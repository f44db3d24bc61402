#include "recognition/RecognitionState.h"

#include "recognition/ReferenceGlyphs.h"

namespace mv {

std::shared_ptr<const ReferenceGlyphs> RecognitionState::referencesFor(const Settings& settings,
                                                                       int area) {
    std::shared_ptr<const ReferenceGlyphs>& cached = m_references[area];
    if (!cached || !cached->isFor(settings, area)) {
        cached = std::make_shared<const ReferenceGlyphs>(settings, area);
    }
    return cached;
}

}  // namespace mv
