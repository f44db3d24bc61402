// The game stand-in on Windows: a plain Win32 window of the game's title showing its numbers
// in the game's glyphs, for the reading tests under Wine. It takes the Linux stand-in's start
// options for the window and its values; the control and timeline commands stay with Linux.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SimGame.h"
#include "config/Settings.h"
#include "platform/Process.h"
#include "platform/windows/WideText.h"

namespace {

constexpr const char* kUsage =
    "usage: karvu-sim [--title T] [--level N] [--exp P] [--money M] [--font standard|second]\n";

mv::PixelBlock g_screen;

LRESULT CALLBACK paintGame(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    if (message != WM_PAINT) {
        return ::DefWindowProcW(hwnd, message, w, l);
    }
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(hwnd, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = g_screen.width;
    info.bmiHeader.biHeight = -g_screen.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, 0, 0, g_screen.width, g_screen.height, 0, 0, 0, g_screen.height,
                        g_screen.pixels.data(), &info, DIB_RGB_COLORS);
    ::EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    mv::sim::SimGame game;
    game.readings = {125, 5678, 1234567};
    const std::vector<std::string> args = mv::process::arguments(argc, argv);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= args.size()) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        if (!game.takeStartOption(arg, args[++i])) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (std::string error; !game.applyStartCommands(error)) {
        std::fprintf(stderr, "karvu-sim: %s\n", error.c_str());
        return 2;
    }
    g_screen = mv::GameScreen::render(mv::Settings{}, game.readings, 800, 600, game.font);

    WNDCLASSW wc{};
    wc.lpfnWndProc = paintGame;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.lpszClassName = L"KarvuSim";
    ::RegisterClassW(&wc);
    RECT frame{0, 0, g_screen.width, g_screen.height};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd =
        ::CreateWindowExW(0, L"KarvuSim", mv::toWide(game.title).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                          wc.hInstance, nullptr);
    if (!hwnd) {
        std::fputs("karvu-sim: cannot create the window\n", stderr);
        return 1;
    }
    ::ShowWindow(hwnd, SW_SHOW);
    ::SetForegroundWindow(hwnd);
    ::UpdateWindow(hwnd);
    // Tells a waiting test that the window is there.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
