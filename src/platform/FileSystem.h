#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The operating system's file calls, on UTF-8 paths. The program's file rules (line ends, the
// atomic replace, folder levels, error texts) are built on these in app/. A call that can fail
// returns 0 or the system's error number, which errorText describes.
namespace mv::files {

enum class OpenMode {
    Read,
    Append,  // writes go to the end; a missing file is created
    Create,  // a missing file is created, an existing one emptied
};

// One open file, closed when it goes (ignoring the outcome: close() reports it).
class File {
  public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Only a regular file opens: a folder, a FIFO or a device at path is refused at once.
    int open(const std::string& path, OpenMode mode);
    // Creates path's temporary file, path + ".tmp" (one name per target, so an interrupted
    // write leaves at most one behind, which the next one takes over), with the mode of the
    // file at path or, without one, the access a plain new file would get; sets createdPath.
    int createTemporary(const std::string& path, std::string& createdPath);
    // Writes all of bytes, going on after short writes.
    int write(std::string_view bytes);
    // Reads up to capacity bytes into buffer; got is 0 at the end of the file.
    int read(char* buffer, std::size_t capacity, std::size_t& got);
    // The file's length, and cutting it back to a length.
    int size(std::uint64_t& bytes);
    int truncate(std::uint64_t bytes);
    // Puts the written bytes on the disk.
    int sync();
    int close();

  private:
    std::intptr_t m_handle = -1;
};

// A file or a folder is at path.
bool exists(const std::string& path);
// 0 when path may be replaced: nothing is there, or a file this process may write (a file
// without any write permission counts as read-only, whoever runs the program).
int mayReplace(const std::string& path);
// Creates one folder; an existing folder counts as created.
int createFolder(const std::string& path);
// The file that replacing path must replace: path itself, or, where path is a symbolic link,
// the file its chain of links ends at (which need not exist yet), so that a replacement
// written beside it and renamed over it leaves the links as they are. A chain that loops or
// ends at anything but a regular file is an error.
int replacementTarget(const std::string& path, std::string& target);
// Moves from over to in one step, replacing an existing to.
int replace(const std::string& from, const std::string& to);
int remove(const std::string& path);
// The cheap form of copying path over aside and then emptying path, for a file that only ever
// grows by appends: path is renamed over aside, and an empty file with path's mode takes its
// place. Done only where that ends as the copy would: both are regular files with one name
// each (no links), owned by this process's user with the same mode and group, and both may be
// replaced. Otherwise nothing changes and the result is an error (always so on Windows, where
// the copy is the only way). Once path is renamed the call has succeeded: aside holds path's
// bytes, and path is empty or, where its empty file could not be put in place, missing.
int moveAsideEmptied(const std::string& path, const std::string& aside);
// Makes the entries of a folder (a finished replace) durable, where the system needs that.
void syncFolder(const std::string& path);

// A file the system starts as a program of its own: on Windows a file named .exe or .com
// (what starts without a command interpreter), elsewhere a regular file that may be executed.
bool isProgram(const std::string& path);

// A folder is at path, and this process may create and change files in it.
bool writableFolder(const std::string& path);
// Creates a folder and the folders above it that are missing.
int createFolders(const std::string& path);

// The English description of an error number these calls return, whatever the language of
// the system.
std::string errorText(int number);

// The characters that separate a path's levels: "/", and on Windows "\\" as well.
std::string_view separators();

// The folder of the running executable, without a trailing separator; empty when the system
// cannot tell.
std::string executableFolder();

}  // namespace mv::files
