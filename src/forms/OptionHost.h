#pragma once

namespace mv {

// What the options dialog changes in the main window and the parts it owns.
class OptionHost {
  public:
    virtual ~OptionHost() = default;
    // DebugItemDisplay: the debug strip and the previews shown or hidden.
    virtual void DebugItemDisplay(bool dispMode) = 0;
    // The main window's own width in pixels; setting it lays the window out again.
    virtual int mainWindowWidth() const = 0;
    virtual void setMainWindowWidth(int width) = 0;
    virtual bool hasGraphBuffer() const = 0;
    // A new, empty graph buffer; dropping loses its samples.
    virtual void createGraphBuffer() = 0;
    virtual void dropGraphBuffer() = 0;
    // The gesture window, which starts gesture input when it loads and stops it on unload.
    virtual void loadGestureWindow() = 0;
    virtual void unloadGestureWindow() = 0;
    // timDoHLInterval takes DoHLInterval as its period and runs exactly while DoHLCheckExec is on.
    virtual void applyWatchSettings() = 0;
    // The overlay over the game follows Overlay: it looks for the game while the setting is on.
    virtual void applyOverlaySettings() = 0;
    // Shows the main window and makes it the active one.
    virtual void showMainWindow() = 0;
};

}  // namespace mv
