#include "startup/CommandLine.h"

#include <filesystem>

namespace mv {

namespace {

CommandLine bad(std::string error) {
    return {CommandLine::Action::BadArguments, std::nullopt, std::move(error)};
}

std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    std::string folder =
        (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') {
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
        if (i + 1 == args.size() || args[i + 1].empty()) {
            return bad("mirvalto: --home needs the program's folder (--home DIR)\n");
        }
        const std::string folder = absoluteFolder(args[++i]);
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            const bool exists = std::filesystem::exists(folder, error);
            return bad("mirvalto: the program's folder " + folder +
                       (exists ? " is not a folder" : " does not exist") +
                       ": make the folder first; Mirvalto makes what goes inside it\n");
        }
        line.home = folder;
    }
    return line;
}

std::string defaultProgramFolder(const std::string& executableFolder, bool executableWritable,
                                 const char* xdgDataHome, const char* userHome) {
    if (executableWritable) {
        return executableFolder;
    }
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return absoluteFolder(std::string(xdgDataHome) + "/mirvalto");
    }
    const std::string home = userHome != nullptr && *userHome != '\0' ? userHome : "/";
    return absoluteFolder(home + "/.local/share/mirvalto");
}

}  // namespace mv
