// The raw-input mouse listener against clicks injected with SendInput, which the system turns
// into raw reports and ordinary mouse messages as it does for a user's mouse.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "platform/win32/Win32MouseButtons.h"
#include "unit/platform/win32/ChildProcess.h"

namespace mv {
namespace {

using Source = MouseRecord::Source;

constexpr wchar_t kTargetTitle[] = L"Mirvalto click target";
constexpr RECT kTargetRect{100, 100, 300, 300};

// With MV_CHILD_TARGET set this program is the other program, in front: a window of its own
// that keeps the button messages it gets as the digits of its user data, in order, up to nine
// (1 left down, 2 left up, 3 right down, 4 right up), and ends when closed or after ten
// seconds.
LONG_PTR g_targetClicks = 0;

LRESULT CALLBACK targetProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    int digit = 0;
    switch (message) {
        case WM_LBUTTONDOWN:
            digit = 1;
            break;
        case WM_LBUTTONUP:
            digit = 2;
            break;
        case WM_RBUTTONDOWN:
            digit = 3;
            break;
        case WM_RBUTTONUP:
            digit = 4;
            break;
        case WM_TIMER:
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, w, l);
    }
    if (g_targetClicks < 100000000) {
        g_targetClicks = g_targetClicks * 10 + digit;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, g_targetClicks);
    }
    return 0;
}

[[maybe_unused]] const bool kTargetRole = [] {
    if (!std::getenv("MV_CHILD_TARGET")) {
        return false;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = targetProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MirvaltoClickTarget";
    ::RegisterClassW(&wc);
    HWND window = ::CreateWindowExW(
        WS_EX_TOPMOST, wc.lpszClassName, kTargetTitle, WS_POPUP | WS_VISIBLE, kTargetRect.left,
        kTargetRect.top, kTargetRect.right - kTargetRect.left, kTargetRect.bottom - kTargetRect.top,
        nullptr, nullptr, wc.hInstance, nullptr);
    ::SetForegroundWindow(window);
    ::SetTimer(window, 1, 10000, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&message);
    }
    ::ExitProcess(0);
}();

HANDLE asHandle(int handle) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle));
}

INPUT mouseInput(DWORD flags, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    return input;
}

// Injects the inputs in one call, each as one report.
void send(std::initializer_list<INPUT> inputs) {
    std::vector<INPUT> all(inputs);
    ASSERT_EQ(::SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT)), all.size());
}

void clickLeft() {
    send({mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP)});
}

void clickRight() {
    send({mouseInput(MOUSEEVENTF_RIGHTDOWN), mouseInput(MOUSEEVENTF_RIGHTUP)});
}

// What the listener reads within five seconds, waiting on its handle as the event loop does,
// until at least want records came.
std::vector<MouseRecord> collect(Win32MouseButtons& mouse, std::size_t want) {
    std::vector<MouseRecord> all;
    const ULONGLONG until = ::GetTickCount64() + 5000;
    while (all.size() < want) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= until ||
            ::WaitForSingleObject(asHandle(mouse.eventHandle()), static_cast<DWORD>(until - now)) !=
                WAIT_OBJECT_0) {
            break;
        }
        auto records = mouse.read();
        EXPECT_TRUE(records.has_value());
        if (!records) {
            break;
        }
        all.insert(all.end(), records->begin(), records->end());
    }
    return all;
}

const std::vector<MouseRecord> kLeftClick = {{Source::LeftButton, true},
                                             {Source::LeftButton, false}};
const std::vector<MouseRecord> kRightClick = {{Source::RightButton, true},
                                              {Source::RightButton, false}};

// Another program's window, in front and under the mouse, as the game is while the user plays.
// Wine also needs some window in front to deliver raw input at all.
class OtherProgramInFront {
  public:
    OtherProgramInFront() : m_child(test::startChild(L"MV_CHILD_TARGET", "1")) {}
    ~OtherProgramInFront() {
        if (m_child.hProcess) {
            ::TerminateProcess(m_child.hProcess, 0);
            ::CloseHandle(m_child.hThread);
            ::CloseHandle(m_child.hProcess);
        }
    }
    OtherProgramInFront(const OtherProgramInFront&) = delete;
    OtherProgramInFront& operator=(const OtherProgramInFront&) = delete;

    // Whether its window came up in front within ten seconds; the mouse is then moved into it.
    bool up() {
        const ULONGLONG until = ::GetTickCount64() + 10000;
        while (::GetTickCount64() < until) {
            m_window = ::FindWindowW(nullptr, kTargetTitle);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(::GetForegroundWindow(), &owner);
            if (m_window && owner == m_child.dwProcessId) {
                const POINT middle{(kTargetRect.left + kTargetRect.right) / 2,
                                   (kTargetRect.top + kTargetRect.bottom) / 2};
                ::SetCursorPos(middle.x, middle.y);
                return ::WindowFromPoint(middle) == m_window;
            }
            ::Sleep(20);
        }
        return false;
    }

    // The button messages its window got (see targetProc), once they are the expected ones
    // or five seconds passed.
    LONG_PTR clicksReceived(LONG_PTR expected) const {
        const ULONGLONG until = ::GetTickCount64() + 5000;
        LONG_PTR clicks = 0;
        while ((clicks = ::GetWindowLongPtrW(m_window, GWLP_USERDATA)) != expected &&
               ::GetTickCount64() < until) {
            ::Sleep(20);
        }
        return clicks;
    }

  private:
    PROCESS_INFORMATION m_child;
    HWND m_window = nullptr;
};

class Win32MouseButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.up()) << "the other program's window did not come up in front";
    }
    OtherProgramInFront game;
};

TEST_F(Win32MouseButtonsTest, HearsClicksMadeInAnotherProgramInOrderAndLeavesThemToIt) {
    Win32MouseButtons mouse;
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    ASSERT_NE(mouse.eventHandle(), -1);
    const HANDLE event = asHandle(mouse.eventHandle());
    mouse.acquire();
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "signalled before any click";
    clickLeft();
    clickRight();

    ASSERT_EQ(::WaitForSingleObject(event, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_OBJECT_0) << "stays signalled until read";
    EXPECT_FALSE(mouse.buffered()) << "the handle itself shows what waits";
    std::vector<MouseRecord> expected = kLeftClick;
    expected.insert(expected.end(), kRightClick.begin(), kRightClick.end());
    EXPECT_EQ(collect(mouse, expected.size()), expected);
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "still signalled after the read";

    EXPECT_EQ(game.clicksReceived(1234), 1234) << "the other program did not get its clicks";
}

TEST_F(Win32MouseButtonsTest, OneReportWithSeveralChangesGivesThemInTheSystemsOrder) {
    Win32MouseButtons mouse;
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    mouse.acquire();
    send({
        mouseInput(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTDOWN),
        mouseInput(MOUSEEVENTF_MOVE),  // movement alone: no record
        mouseInput(MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_MIDDLEDOWN),
        mouseInput(MOUSEEVENTF_MIDDLEUP),
        mouseInput(MOUSEEVENTF_XDOWN, XBUTTON1),
        mouseInput(MOUSEEVENTF_XUP, XBUTTON1),
        mouseInput(MOUSEEVENTF_WHEEL, WHEEL_DELTA),
        mouseInput(MOUSEEVENTF_LEFTDOWN),
        mouseInput(MOUSEEVENTF_LEFTUP),
    });
    const std::vector<MouseRecord> expected = {
        {Source::LeftButton, true},   {Source::LeftButton, false}, {Source::RightButton, true},
        {Source::RightButton, false}, {Source::Other, true},       {Source::Other, false},
        {Source::Other, true},        {Source::Other, false},      {Source::Other, false},
        {Source::LeftButton, true},   {Source::LeftButton, false}};
    EXPECT_EQ(collect(mouse, expected.size()), expected);
}

TEST_F(Win32MouseButtonsTest, UnacquiredItHearsNothingAndOpenedAgainItListensAnew) {
    Win32MouseButtons mouse;
    EXPECT_EQ(mouse.eventHandle(), -1);
    EXPECT_FALSE(mouse.read().has_value());
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    const HANDLE event = asHandle(mouse.eventHandle());
    clickLeft();
    EXPECT_EQ(::WaitForSingleObject(event, 200), WAIT_TIMEOUT) << "heard before acquire";

    mouse.acquire();
    clickLeft();
    ASSERT_EQ(collect(mouse, 2), kLeftClick);
    clickRight();  // left unread
    ASSERT_EQ(::WaitForSingleObject(event, 5000), WAIT_OBJECT_0);
    mouse.unacquire();
    EXPECT_EQ(mouse.read(), std::vector<MouseRecord>{}) << "what came before unacquire was kept";
    clickRight();
    EXPECT_EQ(::WaitForSingleObject(event, 200), WAIT_TIMEOUT) << "heard while unacquired";
    mouse.acquire();
    clickLeft();
    EXPECT_EQ(collect(mouse, 2), kLeftClick) << "the clicks made while unacquired came late";

    mouse.close();
    EXPECT_EQ(mouse.eventHandle(), -1);
    EXPECT_FALSE(mouse.read().has_value());
    ASSERT_EQ(mouse.open(), MouseButtons::OpenResult::Ok);
    mouse.acquire();
    clickRight();
    EXPECT_EQ(collect(mouse, 2), kRightClick);
}

}  // namespace
}  // namespace mv
