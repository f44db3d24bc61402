#include "platform/win32/Win32MouseButtons.h"

#include <windows.h>

#include <cstdint>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace mv {
namespace {

// What the other threads ask of the listener's own thread, which owns its window.
constexpr UINT kStartDelivery = WM_APP + 1;
constexpr UINT kStopDelivery = WM_APP + 2;

constexpr wchar_t kWindowClass[] = L"MirvaltoMouseButtons";

// One change that a raw mouse report may hold. A report can hold several: they are taken in
// this order, the one in which the system turns a report into the ordinary mouse messages
// (a press before the release of the same button when both come in one report).
struct Change {
    USHORT flag;
    MouseRecord record;
};

using Source = MouseRecord::Source;
constexpr Change kChanges[] = {
    {RI_MOUSE_LEFT_BUTTON_DOWN, {Source::LeftButton, true}},
    {RI_MOUSE_LEFT_BUTTON_UP, {Source::LeftButton, false}},
    {RI_MOUSE_RIGHT_BUTTON_DOWN, {Source::RightButton, true}},
    {RI_MOUSE_RIGHT_BUTTON_UP, {Source::RightButton, false}},
    {RI_MOUSE_MIDDLE_BUTTON_DOWN, {Source::Other, true}},
    {RI_MOUSE_MIDDLE_BUTTON_UP, {Source::Other, false}},
    {RI_MOUSE_BUTTON_4_DOWN, {Source::Other, true}},
    {RI_MOUSE_BUTTON_4_UP, {Source::Other, false}},
    {RI_MOUSE_BUTTON_5_DOWN, {Source::Other, true}},
    {RI_MOUSE_BUTTON_5_UP, {Source::Other, false}},
    {RI_MOUSE_WHEEL, {Source::Other, false}},
    {RI_MOUSE_HWHEEL, {Source::Other, false}},
};

// Raw input's name of a mouse: usage page 1 (generic desktop controls), usage 2.
bool registerMouse(DWORD flags, HWND target) {
    RAWINPUTDEVICE mouse{1, 2, flags, target};
    return ::RegisterRawInputDevices(&mouse, 1, sizeof mouse) != FALSE;
}

// Whether the system lists a mouse; nullopt when the list cannot be had.
std::optional<bool> mousePresent() {
    std::vector<RAWINPUTDEVICELIST> devices;
    for (;;) {
        UINT count = 0;
        if (::GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0) {
            return std::nullopt;
        }
        devices.resize(count);
        const UINT listed =
            ::GetRawInputDeviceList(devices.data(), &count, sizeof(RAWINPUTDEVICELIST));
        if (listed != static_cast<UINT>(-1)) {
            devices.resize(listed);
            break;
        }
        // A device came between the two calls: ask again.
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            return std::nullopt;
        }
    }
    for (const RAWINPUTDEVICELIST& device : devices) {
        if (device.dwType == RIM_TYPEMOUSE) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The thread that owns the listening window: it takes the raw reports off its queue as they
// come, keeps their records and signals the event while any wait unread.
class Win32MouseButtons::Listener {
  public:
    Listener() : m_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        if (!m_event) {
            return;
        }
        std::promise<HWND> made;
        std::future<HWND> window = made.get_future();
        m_thread = std::thread([this, made = std::move(made)]() mutable { run(made); });
        m_window = window.get();
    }

    ~Listener() {
        // Closing the window on its own thread ends the registration and the thread's loop.
        if (m_window) {
            ::SendMessageW(m_window, WM_CLOSE, 0, 0);
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_event) {
            ::CloseHandle(m_event);
        }
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool ready() const { return m_window != nullptr; }
    HANDLE event() const { return m_event; }

    // Raw input is registered from the window's own thread, the one its reports go to.
    bool startDelivery() { return ::SendMessageW(m_window, kStartDelivery, 0, 0) != 0; }
    void stopDelivery() { ::SendMessageW(m_window, kStopDelivery, 0, 0); }

    std::vector<MouseRecord> take() {
        std::lock_guard lock(m_mutex);
        ::ResetEvent(m_event);
        return std::exchange(m_records, {});
    }

  private:
    void run(std::promise<HWND>& made) {
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = windowProc;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.lpszClassName = kWindowClass;
            return ::RegisterClassW(&wc) != 0;
        }();
        // A message-only window: never shown, never in front, never under the mouse.
        HWND window = registered
                          ? ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, ::GetModuleHandleW(nullptr), this)
                          : nullptr;
        made.set_value(window);
        if (!window) {
            return;
        }
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::DispatchMessageW(&message);
        }
    }

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
            ::SetWindowLongPtrW(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<Listener*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self) {
            return ::DefWindowProcW(window, message, w, l);
        }
        switch (message) {
            case WM_INPUT:
                self->receive(reinterpret_cast<HRAWINPUT>(l));
                break;  // the system frees the report in DefWindowProcW
            case kStartDelivery:
                return self->listen(window) ? 1 : 0;
            case kStopDelivery:
                self->stopListening();
                return 0;
            case WM_DESTROY:
                self->stopListening();
                ::PostQuitMessage(0);
                return 0;
            default:
                break;
        }
        return ::DefWindowProcW(window, message, w, l);
    }

    // Background delivery only: neither RIDEV_NOLEGACY nor RIDEV_CAPTUREMOUSE, so that the
    // program under the mouse keeps getting its clicks.
    bool listen(HWND window) {
        m_listening = registerMouse(RIDEV_INPUTSINK, window);
        return m_listening;
    }

    // Reports already queued when delivery stops are dropped as they come, and whatever
    // records wait unread go too.
    void stopListening() {
        if (m_listening) {
            registerMouse(RIDEV_REMOVE, nullptr);
            m_listening = false;
        }
        std::lock_guard lock(m_mutex);
        m_records.clear();
        ::ResetEvent(m_event);
    }

    void receive(HRAWINPUT input) {
        RAWINPUT report;
        UINT size = sizeof report;
        if (!m_listening ||
            ::GetRawInputData(input, RID_INPUT, &report, &size, sizeof(RAWINPUTHEADER)) ==
                static_cast<UINT>(-1) ||
            report.header.dwType != RIM_TYPEMOUSE) {
            return;
        }
        // Movement alone brings no record: nothing to wake the program for.
        const USHORT flags = report.data.mouse.usButtonFlags;
        std::lock_guard lock(m_mutex);
        for (const Change& change : kChanges) {
            if (flags & change.flag) {
                m_records.push_back(change.record);
            }
        }
        if (!m_records.empty()) {
            ::SetEvent(m_event);
        }
    }

    HANDLE m_event = nullptr;  // manual reset: set exactly while m_records holds any
    HWND m_window = nullptr;
    std::thread m_thread;
    bool m_listening = false;  // the listener's thread only
    std::mutex m_mutex;
    std::vector<MouseRecord> m_records;  // under m_mutex
};

Win32MouseButtons::Win32MouseButtons() = default;

Win32MouseButtons::~Win32MouseButtons() = default;

MouseButtons::OpenResult Win32MouseButtons::open() {
    close();
    const std::optional<bool> mouse = mousePresent();
    if (!mouse) {
        return OpenResult::NoInput;
    }
    if (!*mouse) {
        return OpenResult::NoDevice;
    }
    auto listener = std::make_unique<Listener>();
    // Registering once tells whether raw input reaches the window at all; delivery itself
    // waits for acquire().
    if (!listener->ready() || !listener->startDelivery()) {
        return OpenResult::NoInput;
    }
    listener->stopDelivery();
    m_listener = std::move(listener);
    return OpenResult::Ok;
}

void Win32MouseButtons::acquire() {
    if (m_listener) {
        m_listener->startDelivery();
    }
}

void Win32MouseButtons::unacquire() {
    if (m_listener) {
        m_listener->stopDelivery();
    }
}

int Win32MouseButtons::eventHandle() const {
    // A kernel handle holds 32 significant bits on 64-bit Windows too, so that 32- and 64-bit
    // processes can share handles: it goes through an int and back (sign-extended) unchanged.
    return m_listener ? static_cast<int>(reinterpret_cast<std::intptr_t>(m_listener->event())) : -1;
}

bool Win32MouseButtons::buffered() {
    // The event stays signalled while records wait, so the handle itself always shows them.
    return false;
}

std::optional<std::vector<MouseRecord>> Win32MouseButtons::read() {
    if (!m_listener) {
        return std::nullopt;
    }
    return m_listener->take();
}

void Win32MouseButtons::close() {
    m_listener.reset();
}

}  // namespace mv
