/*
 * Runs the Windows window system against real windows that the test process opens itself.
 * makeWindow creates a window of a given title whose window procedure paints a pixel block, either
 * a pattern that differs from pixel to pixel or a rendered game screen. The tests then find the
 * window by its title, copy areas from it, check rectangles, stacking and foreground, and run the
 * read command from end to end. The windows belong to the test's own thread, so pumpMessages has
 * to run after a change for their queued messages to be handled. The tests need a desktop on which
 * windows can be shown and brought to the front.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "commands/ReadCommand.h"
#include "config/Settings.h"
#include "platform/PlatformLoader.h"
#include "platform/fake/GameScreen.h"
#include "platform/win32/Win32WindowSystem.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

// Large enough for the capture areas tried below but one, which is meant to stick out on the right
// and at the bottom.
constexpr int kClientWidth = 160;
constexpr int kClientHeight = 90;

// The colour of the test pattern at a client pixel: every pixel its own.
std::uint32_t colourAt(int x, int y) {
    // 7 and 11 are odd, so x * 7 and y * 11 modulo 256 do not repeat for coordinates below 256,
    // and a copy that is off by a single pixel shows. Pixel 5,6 has the parts 35, 66 and 11.
    return bgr((x * 7) & 0xFF, (y * 11) & 0xFF, (x + y) & 0xFF);
}

PixelBlock pattern() {
    PixelBlock block(kClientWidth, kClientHeight);
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            block.at(x, y) = colourAt(x, y);
        }
    }
    return block;
}

// Paints the pixel block the window was made with.
LRESULT CALLBACK paintClient(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // The last argument of CreateWindowExW arrives here, before any painting, and is kept in the
    // window's user data. The message still goes on to DefWindowProcW, since returning 0 for
    // WM_NCCREATE would make the creation fail.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message != WM_PAINT) {
        return ::DefWindowProcW(hwnd, message, w, l);
    }
    const auto* client =
        reinterpret_cast<const PixelBlock*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming back and
    // pumpMessages would not get out of its inner loop.
    HDC dc = ::BeginPaint(hwnd, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client->width;
    // A negative height means that the top row comes first, as in the block; a positive one would
    // show the picture upside down.
    info.bmiHeader.biHeight = -client->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, 0, 0, client->width, client->height, 0, 0, 0, client->height,
                        client->pixels.data(), &info, DIB_RGB_COLORS);
    ::EndPaint(hwnd, &paint);
    return 0;
}

void pumpMessages(int milliseconds) {
    // Runs for the whole time given, not just until the queue is empty, since the system may send
    // more messages while it shows, moves or restacks windows.
    const ULONGLONG until = ::GetTickCount64() + milliseconds;
    while (::GetTickCount64() < until) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}

// A real top-level window of the given title whose client area shows client (which must
// outlive it).
HWND makeWindow(const wchar_t* title, const PixelBlock& client, bool visible, int left = 40,
                int top = 40) {
    // The static local registers the class once per process; a second RegisterClassW with the same
    // name would fail.
    static const ATOM windowClass = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = paintClient;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MirvaltoTestGame";
        return ::RegisterClassW(&wc);
    }();
    (void)windowClass;
    // Grows the wanted client size by the borders and the caption. left and top turn negative,
    // hence the subtractions for the width and height below.
    RECT frame{0, 0, client.width, client.height};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd =
        ::CreateWindowExW(0, L"MirvaltoTestGame", title, WS_OVERLAPPEDWINDOW, left, top,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                          ::GetModuleHandleW(nullptr), const_cast<PixelBlock*>(&client));
    if (visible) {
        ::ShowWindow(hwnd, SW_SHOW);
        ::SetForegroundWindow(hwnd);
        ::UpdateWindow(hwnd);
    }
    pumpMessages(300);
    return hwnd;
}

TEST(Win32WindowSystem, FindsTheVisibleGameAndCopiesItsPixels) {
    const PixelBlock client = pattern();
    // The hidden window has the same title and is made first, so a search that ignored visibility
    // could return it.
    HWND hidden = makeWindow(L"KARVU Client 2.0", client, false);
    HWND game = makeWindow(L"KARVU Client 2.0", client, true);
    Win32WindowSystem windows;
    WindowHandle found = windows.findWindow("KARVU Client 2.0");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.id, reinterpret_cast<std::uintptr_t>(game)) << "not the hidden one made first";
    // The title has to match as a whole: neither a text one character shorter nor one with a
    // trailing blank finds the window.
    EXPECT_FALSE(windows.findWindow("KARVU Client 2."));
    EXPECT_FALSE(windows.findWindow("KARVU Client 2.0 "));

    // The three default capture areas' shapes, and one that reaches past the client area.
    struct Area {
        int sx, sy, width, height;
    };
    // The last area starts at 150,80 in a client of 160 by 90, so its top left 10 by 10 pixels
    // come from the window and the rest must be 0.
    for (Area a :
         {Area{53, 4, 30, 9}, Area{3, 20, 74, 11}, Area{100, 70, 38, 11}, Area{150, 80, 20, 20}}) {
        SCOPED_TRACE(std::to_string(a.sx) + "," + std::to_string(a.sy));
        PixelBlock block = windows.copyArea(found, true, a.sx, a.sy, a.width, a.height);
        // The block has the size asked for even where the area sticks out; asserted, since the
        // loops index by that size.
        ASSERT_EQ(block.width, a.width);
        ASSERT_EQ(block.height, a.height);
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const int cx = a.sx + x, cy = a.sy + y;
                const bool inside = cx < kClientWidth && cy < kClientHeight;
                ASSERT_EQ(block.at(x, y), inside ? colourAt(cx, cy) : 0u) << x << "," << y;
            }
        }
    }

    // The whole window holds the client area at its offset inside the frame.
    WindowRect rect = windows.windowRect(found);
    // The client area's corner on the screen less the window's corner gives the left border and
    // the caption height, which is how far window coordinates are shifted from client ones.
    POINT origin{0, 0};
    ::ClientToScreen(game, &origin);
    const int ox = origin.x - rect.left, oy = origin.y - rect.top;
    const WindowRect inner = windows.clientRect(found);
    EXPECT_EQ(inner.left, origin.x);
    EXPECT_EQ(inner.top, origin.y);
    EXPECT_EQ(inner.width, kClientWidth);
    EXPECT_EQ(inner.height, kClientHeight);
    // With false the coordinates count from the frame's corner, so a client pixel x,y is expected
    // at ox + x, oy + y.
    PixelBlock whole = windows.copyArea(found, false, 0, 0, rect.width, rect.height);
    ASSERT_EQ(whole.width, rect.width);
    EXPECT_EQ(whole.at(ox + 5, oy + 6), colourAt(5, 6));
    EXPECT_EQ(whole.at(ox + kClientWidth - 1, oy + kClientHeight - 1),
              colourAt(kClientWidth - 1, kClientHeight - 1));
    // Column rect.width is the first one past the window, so all 4 * 4 = 16 pixels are 0.
    EXPECT_EQ(windows.copyArea(found, false, rect.width, 0, 4, 4).pixels,
              std::vector<std::uint32_t>(16, 0u))
        << "right of the frame";

    EXPECT_EQ(windows.foregroundWindow(), found);
    // makeWindow brings its window to the front, so the foreground changes while the game stays
    // open.
    HWND cover = makeWindow(L"Another program", client, true, 20, 20);
    EXPECT_NE(windows.foregroundWindow(), found);
    EXPECT_EQ(windows.foregroundWindow().id, reinterpret_cast<std::uintptr_t>(cover));

    ::DestroyWindow(cover);
    ::DestroyWindow(game);
    ::DestroyWindow(hidden);
    // found still holds the handle of the destroyed window; the calls below must answer it with
    // zero pixels and an empty rectangle.
    EXPECT_FALSE(windows.findWindow("KARVU Client 2.0"));
    EXPECT_EQ(windows.copyArea(found, true, 0, 0, 2, 2).pixels, std::vector<std::uint32_t>(4, 0u))
        << "a window that is gone";
    EXPECT_EQ(windows.clientRect(found).width, 0) << "a window that is gone";
}

// An overlay over the game: stacked right above it, out of the task bar and the activation,
// and transparent to the mouse, whose window under a point is the game's.
TEST(Win32WindowSystem, AnOverlayLetsTheMouseThroughToTheGame) {
    const PixelBlock client = pattern();
    HWND game = makeWindow(L"KARVU Client 2.0", client, true);
    // The overlay uses the class that makeWindow registers on its first call, so the game window
    // has to be made first. It spans 60,60 to 100,80 on the screen, over the game, whose window
    // starts at 40,40.
    HWND overlay = ::CreateWindowExW(0, L"MirvaltoTestGame", L"Mirvalto overlay", WS_POPUP, 60, 60,
                                     40, 20, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                                     const_cast<PixelBlock*>(&client));
    Win32WindowSystem windows;
    const auto handle = [](HWND h) { return WindowHandle{reinterpret_cast<std::uintptr_t>(h)}; };
    windows.makeOverlay(handle(overlay));
    const LONG_PTR style = ::GetWindowLongPtrW(overlay, GWL_EXSTYLE);
    for (LONG_PTR bit : std::initializer_list<LONG_PTR>{WS_EX_LAYERED, WS_EX_TRANSPARENT,
                                                        WS_EX_NOACTIVATE, WS_EX_TOOLWINDOW})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    ::ShowWindow(overlay, SW_SHOWNOACTIVATE);
    ::SetForegroundWindow(game);
    pumpMessages(200);
    // Stacking comes after SetForegroundWindow, which raises the game and could put it above the
    // overlay again.
    windows.stackAbove(handle(overlay), handle(game));
    pumpMessages(200);
    EXPECT_EQ(::GetWindow(game, GW_HWNDPREV), overlay) << "right above the game";
    EXPECT_EQ(windows.foregroundWindow(), handle(game));
    // 80,70 is the middle of the overlay and also inside the game's window, so without the
    // pass-through the overlay would be hit.
    EXPECT_EQ(::GetAncestor(::WindowFromPoint(POINT{80, 70}), GA_ROOT), game)
        << "the mouse passes through";
    EXPECT_TRUE(windows.onScreen(handle(game)));
    ::ShowWindow(game, SW_MINIMIZE);
    pumpMessages(200);
    EXPECT_FALSE(windows.onScreen(handle(game))) << "minimised";
    ::DestroyWindow(overlay);
    ::DestroyWindow(game);
    EXPECT_FALSE(windows.onScreen(handle(game))) << "gone";
}

// The read command against a real window showing the game's numbers in the default glyphs.
TEST(Win32WindowSystem, TheReadCommandReadsTheGameWindow) {
    test::TestFolder folder;
    // Drawn with default Settings, and the test puts no file into the folder, so drawing and
    // reading have to agree on the default areas and glyphs.
    const PixelBlock screen = GameScreen::render(Settings{}, {125, 5678, 1234567});
    HWND game = makeWindow(L"KARVU Client 2.0", screen, true);
    std::ostringstream out, err;
    EXPECT_EQ(ReadCommand::run(
                  {"--read"}, folder.path(), [] { return loadWindowSystem(); }, out, err),
              ReadCommand::kAllRead)
        << err.str();
    EXPECT_EQ(out.str(), "level: 125\nexp: 5678\nmoney: 1234567\n");
    ::DestroyWindow(game);

    // One digit of the title differs, so the same numbers on show must not be read.
    HWND renamed = makeWindow(L"KARVU Client 2.1", screen, true);
    std::ostringstream none;
    EXPECT_EQ(ReadCommand::run(
                  {"--read"}, folder.path(), [] { return loadWindowSystem(); }, none, err),
              ReadCommand::kNoWindow);
    ::DestroyWindow(renamed);
}

// The game moved past the screen's left edge until its client area starts at x = -58: the
// level area is cut off and fails, the other two are fully on screen and read as before.
TEST(Win32WindowSystem, AnAreaThatTheScreenCutsOffFailsAndTheOthersRead) {
    test::TestFolder folder;
    const PixelBlock screen = GameScreen::render(Settings{}, {123, 4050, 1234567});
    HWND game = makeWindow(L"KARVU Client 2.0", screen, true);
    RECT frame;
    ::GetWindowRect(game, &frame);
    // SetWindowPos places the frame, not the client area, so the border between the two is
    // subtracted: with a border of 8 the frame goes to -66 and the client area starts at -58.
    POINT origin{0, 0};
    ::ClientToScreen(game, &origin);
    ::SetWindowPos(game, nullptr, -58 - (origin.x - frame.left), frame.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    pumpMessages(300);

    Win32WindowSystem windows;
    const WindowHandle found = windows.findWindow("KARVU Client 2.0");
    ASSERT_TRUE(found);
    // Screen x is client x minus 58: an area from 53 starts at -5 and one from 57 at -1, both cut
    // off, while one from 58 starts at 0. An area of no width has no pixel off the screen and
    // passes.
    EXPECT_FALSE(windows.areaOnScreen(found, true, 53, 4, 30, 9));
    EXPECT_TRUE(windows.areaOnScreen(found, true, 58, 4, 30, 9)) << "from the edge on";
    EXPECT_FALSE(windows.areaOnScreen(found, true, 57, 4, 30, 9));
    EXPECT_FALSE(windows.areaOnScreen(found, false, 0, 0, 4, 4)) << "the frame's corner";
    EXPECT_TRUE(windows.areaOnScreen(found, true, 53, 4, 0, 9)) << "nothing to cut off";

    std::ostringstream out, err;
    // A failed area does not stop the others: its line shows a dash, the remaining values are
    // still printed, and the result differs from kAllRead.
    EXPECT_EQ(ReadCommand::run(
                  {"--read"}, folder.path(), [] { return loadWindowSystem(); }, out, err),
              ReadCommand::kSomeFailed)
        << err.str();
    EXPECT_EQ(out.str(), "level: -\nexp: 4050\nmoney: 1234567\n");
    ::DestroyWindow(game);
    EXPECT_FALSE(windows.areaOnScreen(found, true, 100, 100, 4, 4)) << "a window that is gone";
}

}  // namespace
}  // namespace mv
