#include "run/CopyShield.h"

#include "run/App.h"

namespace mv {

CopyShieldHold::CopyShieldHold(App& app) : m_shield(app.copyShield) {
    if (m_shield) {
        m_shield->hold();
    }
}

CopyShieldHold::~CopyShieldHold() {
    if (m_shield) {
        m_shield->release();
    }
}

}  // namespace mv
