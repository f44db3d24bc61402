#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/Error.h"

namespace mv {

// True when a file or a folder exists at path.
bool FileExists(const std::string& path);

// a + "/" + b without doubling a separator (either of the system's) that a already ends with.
std::string joinPath(std::string_view a, std::string_view b);

// A path of ours (UTF-8) as the standard library's path, and back with "/" between the levels:
// the library itself would take a std::string in the system's code page, which on Windows is
// not UTF-8.
std::filesystem::path fsPath(std::string_view utf8);
std::string utf8Path(const std::filesystem::path& path);

// What MakeFolder needs of the file system, so the level-by-level rule can be tested on any
// path form.
struct FolderOps {
    std::function<bool(const std::string&)> exists;
    std::function<Status(const std::string&)> create;
};

// Creates every missing level of a folder path, whose levels are separated by sep. A path that
// starts with two separators is a network path (server, share): the folders from the share on
// are created only when the share folder exists; without one, or with no share, nothing is
// created and the result is ok. The first level that cannot be created stops with its error.
Status makeFolderWith(std::string path, char sep, const FolderOps& ops);
// The real file system, with the system's separators ("/", and "\\" on Windows).
Status MakeFolder(const std::string& path);

}  // namespace mv
