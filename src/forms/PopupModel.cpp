#include "forms/PopupModel.h"

#include "run/App.h"
#include "app/Wait.h"
#include "forms/PopupProtest.h"

namespace mv {

PopupFit fitPopupLabel(PopupSize outer, PopupSize inner, PopupSize label) {
    PopupFit fit{outer, 0, 0};
    fit.labelTop = (inner.height - label.height) / 2;
    if (inner.height - label.height < 0) {
        fit.outer.height = 2 * (outer.height - inner.height) + label.height;
        fit.labelTop = 0;
    }
    fit.labelLeft = (inner.width - label.width) / 2;
    if (inner.width - label.width < 0) {
        fit.outer.width = 2 * (outer.width - inner.width) + label.width;
        fit.labelLeft = 0;
    }
    return fit;
}

bool PopupCloseGuard::closeRequest(App& app, bool byUser, PopupLabel& label) {
    if (!byUser || app.Closing) {
        return true;
    }
    const std::string message = label.labelText();
    ++m_closeAttempts;
    for (const ProtestStep& step : closeProtest(m_closeAttempts, app.settings.TargetWindowName)) {
        label.setLabelText(step.text);
        if (step.waitAfterMs > 0) {
            WaitMs(*app.ports.clock, step.waitAfterMs);
        }
    }
    label.repaintLabel();
    WaitMs(*app.ports.clock, 1000);
    label.setLabelText(message);
    label.repaintLabel();
    return false;
}

}  // namespace mv
