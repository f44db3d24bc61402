#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/WindowSystem.h"

namespace mv {

// Scripted desktop windows for tests: each has a title, a client area of given pixels (from a
// block, an image file or the game screen renderer), a frame around it and a place on the
// screen. The window added or raised last is on top.
class FakeWindowSystem final : public WindowSystem {
  public:
    static constexpr std::uint32_t kFrameColour = 0x00C0C0C0;

    WindowHandle addWindow(std::string title, PixelBlock client);
    // The client pixels from a .bmp file; the empty handle when the file cannot be read.
    WindowHandle addWindowFromFile(std::string title, const std::string& bmpPath);
    void setTitle(WindowHandle window, std::string title);
    void setClient(WindowHandle window, PixelBlock client);
    // Decoration sizes around the client area, and the frame's top-left on the screen.
    void setFrame(WindowHandle window, int border, int titleBar);
    void moveTo(WindowHandle window, int left, int top);
    // A hidden or minimised window keeps its title but shows nothing: copies come back black.
    void setVisible(WindowHandle window, bool visible);
    void raise(WindowHandle window);
    // The screen's size, its top-left at 0, 0. Copies of what lies beyond it come back black,
    // as from a game that keeps no pixels the screen does not show. Until set, the screen has
    // no edge.
    void setScreen(int width, int height);
    void setForeground(WindowHandle window) { m_foreground = window; }
    void close(WindowHandle window);

    struct CopyRequest {
        WindowHandle window;
        bool clientArea = true;
        int sx = 0, sy = 0, width = 0, height = 0;
    };
    // Every copy asked for, oldest first.
    const std::vector<CopyRequest>& copies() const { return m_copies; }
    // The windows made overlays, and what each stacking put its overlay above, oldest first.
    const std::vector<WindowHandle>& overlays() const { return m_overlays; }
    const std::vector<WindowHandle>& stackedAbove() const { return m_stackedAbove; }
    void setCompositing(bool on) { m_compositing = on; }

    WindowHandle findWindow(const std::string& exactTitle) override;
    WindowHandle foregroundWindow() override { return m_foreground; }
    WindowRect windowRect(WindowHandle window) override;
    WindowRect clientRect(WindowHandle window) override;
    PixelBlock copyArea(WindowHandle window, bool clientArea, int sx, int sy, int width,
                        int height) override;
    bool areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                      int height) override;
    bool onScreen(WindowHandle window) override;
    void makeOverlay(WindowHandle own) override { m_overlays.push_back(own); }
    void stackAbove(WindowHandle, WindowHandle below) override { m_stackedAbove.push_back(below); }
    bool compositing() override { return m_compositing; }

  private:
    struct Window {
        WindowHandle handle;
        std::string title;
        PixelBlock client;
        int border = 0;
        int titleBar = 0;
        int left = 0;
        int top = 0;
        bool visible = true;
    };
    Window* find(WindowHandle window);
    PixelBlock wholeWindow(const Window& w) const;

    // Where a copy's rectangle starts on the screen.
    static long long screenLeft(const Window& w, bool clientArea, int sx);
    static long long screenTop(const Window& w, bool clientArea, int sy);
    bool onScreen(long long x, long long y) const;

    std::vector<Window> m_windows;  // bottom first
    int m_screenWidth = -1;         // -1: no edge
    int m_screenHeight = -1;
    WindowHandle m_foreground;
    std::uint64_t m_nextId = 1;
    std::vector<CopyRequest> m_copies;
    std::vector<WindowHandle> m_overlays;
    std::vector<WindowHandle> m_stackedAbove;
    bool m_compositing = false;
};

}  // namespace mv
