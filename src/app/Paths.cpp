/*
 * Joins and converts UTF-8 paths and creates folders with their missing parents. MakeFolder
 * unifies the separators and supplies the real file operations; makeFolderWith walks the levels
 * using only the FolderOps it is given, so the walk does not depend on the disk.
 */
#include "app/Paths.h"

#include "platform/FileSystem.h"

namespace mv {

bool FileExists(const std::string& path) {
    return files::exists(path);
}

std::string joinPath(std::string_view a, std::string_view b) {
    std::string out(a);
    // An empty first part gets no separator, since that would turn a relative name into a path
    // from the root.
    if (!out.empty() && files::separators().find(out.back()) == std::string_view::npos) {
        out += '/';
    }
    out += b;
    return out;
}

std::filesystem::path fsPath(std::string_view utf8) {
    // Going through char8_t makes the library read the bytes as UTF-8 and not in the system's
    // narrow encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

Status makeFolderWith(std::string path, char sep, const FolderOps& ops) {
    // The walk creates a level at each separator, so without a closing one the last folder would
    // be left out.
    if (path.empty() || path.back() != sep) {
        path += sep;
    }
    std::size_t scanFrom = 0;
    if (path.size() >= 2 && path[0] == sep && path[1] == sep) {
        // Network path: collapse the separators after the leading two, then start past the
        // share, and only when the share is there.
        std::size_t extra = path.find_first_not_of(sep, 2);
        path.erase(2, (extra == std::string::npos ? path.size() : extra) - 2);
        std::size_t serverEnd = path.find(sep, 2);
        // The path ends in a separator, so a server name would have one after it; none is found
        // only when the path is separators alone.
        if (serverEnd == std::string::npos) {
            return {};
        }
        std::size_t shareEnd = path.find(sep, serverEnd + 1);
        // A missing share cannot be made as a folder, so the call ends with an ok Status and
        // nothing created.
        if (shareEnd == std::string::npos || !ops.exists(path.substr(0, shareEnd + 1))) {
            return {};
        }
        scanFrom = shareEnd;
    }
    // Parents come before children: "/a/b/" checks "/", "/a/" and "/a/b/" in turn. The first
    // failure ends the walk, and levels already created stay.
    for (std::size_t at = path.find(sep, scanFrom); at != std::string::npos;
         at = path.find(sep, at + 1)) {
        std::string level = path.substr(0, at + 1);
        if (!ops.exists(level)) {
            Status created = ops.create(level);
            if (!created.ok()) {
                return created;
            }
        }
    }
    return {};
}

Status MakeFolder(const std::string& path) {
    FolderOps ops{FileExists, [](const std::string& level) -> Status {
                      if (int n = files::createFolder(level)) {
                          return Error::fromErrno(n, "cannot create the folder " + level);
                      }
                      return {};
                  }};
    // Either separator of the system counts; the levels are walked with one of them.
    std::string levels = path;
    // makeFolderWith knows a single separator, so a level closed by another one would be missed.
    for (char& c : levels) {
        if (files::separators().find(c) != std::string_view::npos) {
            c = '/';
        }
    }
    return makeFolderWith(levels, '/', ops);
}

}  // namespace mv
