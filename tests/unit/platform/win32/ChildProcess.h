#pragma once

#include <windows.h>

#include <string>

#include "platform/windows/WideText.h"

namespace mv::test {

// Starts this test program again with one variable set for it, and arguments (the rest of its
// command line) when given; the child's role, chosen by that variable, runs before any test
// would.
inline PROCESS_INFORMATION startChild(const wchar_t* variable, const std::string& value,
                                      const std::wstring& arguments = {}) {
    ::SetEnvironmentVariableW(variable, toWide(value).c_str());
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ::CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &child);
    ::SetEnvironmentVariableW(variable, nullptr);
    return child;
}

}  // namespace mv::test
