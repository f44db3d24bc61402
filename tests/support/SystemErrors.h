#pragma once

#include <cerrno>

namespace mv::test {

// The numbers the file calls give for a few failures: errno values, and GetLastError's on
// Windows.
#ifdef _WIN32
inline constexpr int kAccessDenied = 5;  // ERROR_ACCESS_DENIED
inline constexpr int kNotAFolder = 3;    // ERROR_PATH_NOT_FOUND: a file where a folder belongs
inline constexpr int kNotFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr int kAFolder = 5;       // ERROR_ACCESS_DENIED: a folder opened as a file
#else
inline constexpr int kAccessDenied = EACCES;
inline constexpr int kNotAFolder = ENOTDIR;
inline constexpr int kNotFound = ENOENT;
inline constexpr int kAFolder = EISDIR;
#endif

}  // namespace mv::test
