#pragma once

#include <cerrno>

namespace mv::test {

// The numbers the file calls give for a few failures: errno values, and GetLastError's on
// Windows.
#ifdef _WIN32
inline constexpr int kAccessDenied = 5;  // ERROR_ACCESS_DENIED
inline constexpr int kNotAFolder = 3;    // ERROR_PATH_NOT_FOUND: a file where a folder belongs
#else
inline constexpr int kAccessDenied = EACCES;
inline constexpr int kNotAFolder = ENOTDIR;
#endif

}  // namespace mv::test
