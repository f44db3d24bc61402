/*
 * Reads the program's own arguments into a CommandLine and picks the folder it works in.
 * parseCommandLine goes word by word and returns at once on help, version or the first mistake, so
 * a folder accepted earlier on the line is dropped from those results. A line read to its end
 * keeps Action::Run and its home. A folder from --home or the user's data folder goes through
 * absoluteFolder, while the executable's folder is returned as given.
 */
#include "commands/CommandLine.h"

#include <algorithm>
#include <filesystem>

#include "app/Paths.h"
#include "platform/FileSystem.h"

namespace mv {

namespace {

CommandLine bad(std::string error) {
    return {CommandLine::Action::BadArguments, std::nullopt, std::move(error)};
}

// The folder in the system's own form (levels separated by "\\" on Windows), without a trailing
// separator unless it is the root.
std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path given = fsPath(path);
    const std::filesystem::path absolute = std::filesystem::absolute(given, error);
    const std::filesystem::path normal = (error ? given : absolute).lexically_normal();
    const std::u8string text = normal.u8string();
    std::string folder(text.begin(), text.end());
    const std::size_t root = normal.root_path().u8string().size();
    // "/home/u/mv/" loses its last separator, but "/" stays, as its size 1 is not above the root's
    // 1. The minimum of 1 also keeps back() off an empty string.
    while (folder.size() > std::max<std::size_t>(root, 1) &&
           files::separators().find(folder.back()) != std::string_view::npos) {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            return {CommandLine::Action::Help, std::nullopt, {}};
        }
        if (arg == "-V" || arg == "--version") {
            return {CommandLine::Action::Version, std::nullopt, {}};
        }
        if (arg != "--home") {
            return bad("mirvalto: unknown argument " + arg + "\n");
        }
        // The size test comes first, since there is no args[i + 1] after the last word.
        if (i + 1 == args.size() || args[i + 1].empty()) {
            return bad("mirvalto: --home needs the program's folder (--home DIR)\n");
        }
        const std::string folder = absoluteFolder(args[++i]);
        std::error_code error;
        if (!std::filesystem::is_directory(fsPath(folder), error)) {
            const bool exists = files::exists(folder);
            return bad("mirvalto: the program's folder " + folder +
                       (exists ? " is not a folder" : " does not exist") +
                       ": make the folder first; Mirvalto makes what goes inside it\n");
        }
        // A repeated --home replaces the earlier one, though each folder named has to exist.
        line.home = folder;
    }
    return line;
}

std::string defaultProgramFolder(const std::string& executableFolder, bool executableWritable,
                                 const std::string& userDataFolder) {
    return executableWritable || userDataFolder.empty() ? executableFolder
                                                        : absoluteFolder(userDataFolder);
}

}  // namespace mv
