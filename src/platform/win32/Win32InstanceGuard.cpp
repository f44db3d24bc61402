#include "platform/win32/Win32InstanceGuard.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>

#include "platform/windows/WideText.h"

namespace mv {

Win32InstanceGuard::~Win32InstanceGuard() {
    if (m_mutex) {
        ::CloseHandle(m_mutex);
    }
}

bool Win32InstanceGuard::claim(const std::string& programFolder) {
    std::wstring folder = toWide(programFolder);
    wchar_t full[32768];
    DWORD n = ::GetFullPathNameW(folder.c_str(), 32768, full, nullptr);
    if (n > 0 && n < 32768) {
        folder.assign(full, n);
    }
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    // A mutex name may not hold a backslash: the folder goes in as a hash of its path.
    unsigned long long hash = 1469598103934665603ull;
    for (wchar_t c : folder) {
        c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
        hash = (hash ^ static_cast<unsigned long long>(c)) * 1099511628211ull;
    }
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Mirvalto-%016llx", hash);
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    if (!mutex) {
        return false;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    if (m_mutex) {
        ::CloseHandle(m_mutex);
    }
    m_mutex = mutex;
    return true;
}

}  // namespace mv
