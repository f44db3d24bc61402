/*
 * Simulates a desktop from one vector of windows kept in stacking order, bottom first. Calls that
 * take a handle look it up by id each time, so a handle of a closed window changes nothing when
 * set and reads as an empty rectangle. Copies are cut from the stored client pixels, or from a
 * frame composed around them on demand, and are clipped by both the window and the screen. Windows
 * do not cover one another in copies: stacking only decides which one a title search finds.
 */
#include "platform/fake/FakeWindowSystem.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/TextFile.h"
#include "image/Bmp.h"

namespace mv {

WindowHandle FakeWindowSystem::addWindow(std::string title, PixelBlock client) {
    Window w;
    // Ids count up from 1 and are not reused, so the handle of a closed window never matches a
    // later one and 0 stays "no window".
    w.handle = WindowHandle{m_nextId++};
    w.title = std::move(title);
    w.client = std::move(client);
    m_windows.push_back(std::move(w));
    return m_windows.back().handle;
}

WindowHandle FakeWindowSystem::addWindowFromFile(std::string title, const std::string& bmpPath) {
    auto bytes = readFileBytes(bmpPath);
    if (!bytes) {
        return {};
    }
    const std::string& b = bytes.value();
    auto block = decodeBmp(std::vector<std::uint8_t>(b.begin(), b.end()));
    // A file that reads but does not decode adds no window either.
    return block ? addWindow(std::move(title), std::move(*block)) : WindowHandle{};
}

// The pointer leads into m_windows, so it holds only until a window is added, raised or closed.
FakeWindowSystem::Window* FakeWindowSystem::find(WindowHandle window) {
    auto it = std::find_if(m_windows.begin(), m_windows.end(),
                           [&](const Window& w) { return w.handle == window; });
    return it == m_windows.end() ? nullptr : &*it;
}

void FakeWindowSystem::setTitle(WindowHandle window, std::string title) {
    if (Window* w = find(window)) {
        w->title = std::move(title);
    }
}

void FakeWindowSystem::setClient(WindowHandle window, PixelBlock client) {
    if (Window* w = find(window)) {
        w->client = std::move(client);
    }
}

void FakeWindowSystem::setFrame(WindowHandle window, int border, int titleBar) {
    if (Window* w = find(window)) {
        w->border = border;
        w->titleBar = titleBar;
    }
}

void FakeWindowSystem::moveTo(WindowHandle window, int left, int top) {
    if (Window* w = find(window)) {
        w->left = left;
        w->top = top;
    }
}

void FakeWindowSystem::setVisible(WindowHandle window, bool visible) {
    if (Window* w = find(window)) {
        w->visible = visible;
    }
}

void FakeWindowSystem::raise(WindowHandle window) {
    auto it = std::find_if(m_windows.begin(), m_windows.end(),
                           [&](const Window& w) { return w.handle == window; });
    if (it != m_windows.end()) {
        // Moves the one window to the end and keeps the order of the rest: raising B in A B C D
        // gives A C D B. The foreground window stays as it was.
        std::rotate(it, it + 1, m_windows.end());
    }
}

void FakeWindowSystem::setScreen(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
}

// Widened before adding, so that extreme offsets cannot overflow an int.
long long FakeWindowSystem::screenLeft(const Window& w, bool clientArea, int sx) {
    return static_cast<long long>(w.left) + (clientArea ? w.border : 0) + sx;
}

long long FakeWindowSystem::screenTop(const Window& w, bool clientArea, int sy) {
    return static_cast<long long>(w.top) + (clientArea ? w.border + w.titleBar : 0) + sy;
}

bool FakeWindowSystem::onScreen(long long x, long long y) const {
    // A negative width alone means a screen without edges; the height is not looked at then.
    return m_screenWidth < 0 || (x >= 0 && y >= 0 && x < m_screenWidth && y < m_screenHeight);
}

void FakeWindowSystem::close(WindowHandle window) {
    std::erase_if(m_windows, [&](const Window& w) { return w.handle == window; });
    // The foreground becomes empty rather than passing to the next window.
    if (m_foreground == window) {
        m_foreground = {};
    }
}

WindowHandle FakeWindowSystem::findWindow(const std::string& exactTitle) {
    // Searched from the top down, so of several windows with the same title the topmost wins;
    // hidden ones are found too.
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
        if (it->title == exactTitle) {
            return it->handle;
        }
    }
    return {};
}

WindowRect FakeWindowSystem::windowRect(WindowHandle window) {
    Window* w = find(window);
    if (!w) {
        return {};
    }
    // The border counts on both sides, the title bar once: an 800 x 600 client with border 4 and
    // title bar 20 gives 808 x 628.
    return WindowRect{w->left, w->top, w->client.width + 2 * w->border,
                      w->client.height + w->titleBar + 2 * w->border};
}

WindowRect FakeWindowSystem::clientRect(WindowHandle window) {
    Window* w = find(window);
    if (!w) {
        return {};
    }
    return WindowRect{w->left + w->border, w->top + w->border + w->titleBar, w->client.width,
                      w->client.height};
}

PixelBlock FakeWindowSystem::wholeWindow(const Window& w) const {
    PixelBlock whole(w.client.width + 2 * w.border, w.client.height + w.titleBar + 2 * w.border);
    std::fill(whole.pixels.begin(), whole.pixels.end(), kFrameColour);
    for (int y = 0; y < w.client.height; ++y) {
        std::memcpy(&whole.at(w.border, w.border + w.titleBar + y),
                    w.client.pixels.data() + static_cast<std::size_t>(y) * w.client.width,
                    static_cast<std::size_t>(w.client.width) * 4);
    }
    return whole;
}

PixelBlock FakeWindowSystem::copyArea(WindowHandle window, bool clientArea, int sx, int sy,
                                      int width, int height) {
    // Recorded before the window is looked up, with the sizes as asked, so requests for gone or
    // hidden windows are listed too.
    m_copies.push_back({window, clientArea, sx, sy, width, height});
    PixelBlock block(std::max(width, 0), std::max(height, 0));
    const Window* w = find(window);
    if (!w || !w->visible) {
        return block;
    }
    PixelBlock whole;
    const PixelBlock* source = &w->client;
    if (!clientArea) {
        whole = wholeWindow(*w);
        source = &whole;
    }
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            long long fx = static_cast<long long>(sx) + x;
            long long fy = static_cast<long long>(sy) + y;
            // A pixel must lie inside the source and on the screen; otherwise the block keeps its
            // initial value there.
            if (fx >= 0 && fy >= 0 && fx < source->width && fy < source->height &&
                onScreen(screenLeft(*w, clientArea, sx) + x, screenTop(*w, clientArea, sy) + y)) {
                block.at(x, y) = source->at(static_cast<int>(fx), static_cast<int>(fy));
            }
        }
    }
    return block;
}

bool FakeWindowSystem::areaOnScreen(WindowHandle window, bool clientArea, int sx, int sy, int width,
                                    int height) {
    // Tested before the lookup, so an empty rectangle passes even for a window that is gone.
    if (width <= 0 || height <= 0) {
        return true;
    }
    const Window* w = find(window);
    if (!w) {
        return false;
    }
    const long long left = screenLeft(*w, clientArea, sx);
    const long long top = screenTop(*w, clientArea, sy);
    // The screen is a rectangle, so two opposite corners decide for all pixels. The last column is
    // left + width - 1: from 790, a width of 10 ends at 799 and fits a screen 800 wide.
    return onScreen(left, top) && onScreen(left + width - 1, top + height - 1);
}

// Only visibility counts here: a window moved wholly past the screen's edge still answers true.
bool FakeWindowSystem::onScreen(WindowHandle window) {
    const Window* w = find(window);
    return w && w->visible;
}

}  // namespace mv
