#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Error.h"

namespace mv {

// Text files of the program: code page 932 bytes, lines ended by CR LF. Each call opens,
// writes and closes the file; nothing stays open between calls.

enum class LineMode { Append, Create };

// Writes toCp932(line) + CR LF. Append creates a missing file; Create empties an existing one.
// line may itself hold CR LF pairs (they are written as they stand). A line that cannot be
// written whole is taken back: the file keeps only whole lines. Anything but a regular file
// at path (a folder, a FIFO, a device) is an error.
Status writeLine(const std::string& path, std::string_view line, LineMode mode);
inline Status appendLine(const std::string& path, std::string_view line) {
    return writeLine(path, line, LineMode::Append);
}

// Called after the temporary file is complete and synced, just before it replaces the
// target; a failed Status abandons the write (the temporary file is removed, the target is
// untouched). Lets tests inject a failure at the last moment.
using BeforeReplace = std::function<Status()>;

// Replaces path by bytes in one piece: a temporary file in the same folder (path + ".tmp"),
// fsync, rename. A failure at any step leaves the old file as it was; a read-only file is not
// replaced. The new file keeps the old one's mode. Where path is a symbolic link, the file the
// links end at is replaced and the links stay; a loop of links, a folder or anything else
// but a regular file at their end is an error.
Status writeFileAtomic(const std::string& path, std::string_view bytes,
                       const BeforeReplace& beforeReplace = {});
// The same for a UTF-8 text (already holding its CR LF line ends), written as code page 932.
Status writeTextFileAtomic(const std::string& path, std::string_view utf8Text,
                           const BeforeReplace& beforeReplace = {});

// The error number of a file larger than its reader takes.
inline constexpr int kFileTooLargeError = 1001;

// The file's bytes. A missing file, anything but a regular file at path, or a file of more
// than maxBytes is an error; no more than maxBytes are ever read.
Result<std::string> readFileBytes(const std::string& path, std::uint64_t maxBytes = UINT64_MAX);
// A text split into lines at CR LF or LF. A line end at the very end makes no extra empty line
// ("a\r\nb\r\n" and "a\r\nb" are both {"a", "b"}).
std::vector<std::string> splitLines(std::string_view text);
// The file decoded from code page 932 and split by splitLines.
Result<std::vector<std::string>> readLines(const std::string& path);

// The length of the regular file at path, 0 when nothing is there; anything but a regular file
// is an error.
Result<std::uint64_t> fileLength(const std::string& path);
// Removes the file at path when it is an empty regular file.
Status removeEmptyFile(const std::string& path);

// Copies from over to, replacing an existing file as writeFileAtomic does: to is the whole
// copy or stays as it was. Only a regular file is copied.
Status copyFile(const std::string& from, const std::string& to);

}  // namespace mv
