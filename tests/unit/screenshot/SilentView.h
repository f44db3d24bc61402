#pragma once

#include "forms/MainController.h"
#include "support/RecordingOverlayView.h"

namespace mv::test {

// The main window for tests that only drive its commands: it notes that it was shown.
class SilentView : public MainView {
  public:
    void setCaption(const std::string&) override {}
    void menuStateChanged() override {}
    void debugStripChanged() override {}
    void showWindow() override { shown = true; }
    void panelChanged() override {}
    void showPreview(int, const Picture&) override {}
    void previewsVisible(bool) override {}
    void redrawGraphFrame() override {}
    void setBusyPointer(bool) override {}
    void resetPopupSize() override {}
    void closeWindows() override {}
    void showVersionDialog() override {}
    void showOptions() override {}
    void showHistory() override {}
    void rateLogChanged() override {}
    void DebugItemDisplay(bool) override {}
    int windowWidth() const override { return 0; }
    void setWindowWidth(int) override {}
    void graphBufferDropped() override {}
    OverlayView& overlayView() override { return overlay; }

    bool shown = false;
    RecordingOverlayView overlay;
};

}  // namespace mv::test
