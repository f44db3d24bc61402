/*
 * Stands in for the main window: calls made through MainView end up in public fields that a test
 * reads afterwards, as a last value, a running count or a list of clock readings. Calls with empty
 * bodies leave no trace. Nothing resets the counts, so one step's effect is the difference from
 * the count before it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/MainController.h"
#include "support/RecordingOverlayView.h"
#include "platform/fake/VirtualClock.h"

namespace mv::test {

// The window as the controller sees it: notes what it was told, and when.
class FakeView : public MainView {
  public:
    // The clock is held by reference and must outlive the view.
    explicit FakeView(VirtualClock& clock) : m_clock(clock) {}
    void setCaption(const std::string& c) override { caption = c; }
    void menuStateChanged() override {}
    void debugStripChanged() override {
        // The hook runs inside the call; an unset one is skipped, since calling an empty
        // std::function throws.
        if (onStripChanged) {
            onStripChanged();
        }
    }
    void showWindow() override { shown = true; }
    // Two repaints at the same clock reading stay two equal entries.
    void panelChanged() override { panelRepaints.push_back(m_clock.now()); }
    void showPreview(int, const Picture&) override {}
    void previewsVisible(bool v) override { previews = v; }
    void redrawGraphFrame() override { ++frameDisplays; }
    void setBusyPointer(bool) override {}
    void resetPopupSize() override { ++popupResets; }
    // Only counts: shown keeps its value.
    void closeWindows() override { ++windowsClosed; }
    void showVersionDialog() override { ++versionDialogs; }
    void showOptions() override { ++optionShowings; }
    void showHistory() override { ++historyShowings; }
    void rateLogChanged() override { ++rateLogChanges; }
    void DebugItemDisplay(bool) override {}
    int windowWidth() const override { return width; }
    void setWindowWidth(int w) override { width = w; }
    void graphBufferDropped() override {}
    OverlayView& overlayView() override { return overlay; }

    std::function<void()> onStripChanged;
    std::string caption;
    bool shown = false;
    bool previews = true;
    int frameDisplays = 0;
    int popupResets = 0;
    int windowsClosed = 0;
    int versionDialogs = 0;
    int optionShowings = 0;
    int historyShowings = 0;
    int rateLogChanges = 0;
    int width = 0;
    std::vector<std::uint64_t> panelRepaints;
    RecordingOverlayView overlay;

  private:
    VirtualClock& m_clock;
};

}  // namespace mv::test
