#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/StartupServices.h"

namespace mv {

struct App;
class LibraryLoader;
class TempFolder;

// "Mirvalto  for " + the target window's name + "    " + AppVersion.
std::string makeAppTitle(const App& app);

// True when programFolder is the temporary folder or lies below it, by either the reported or
// the resolved spelling of that folder (both end with a separator; on Windows a backslash and
// "/" are one separator); also true when the temporary folder cannot be found out. A folder
// elsewhere whose path merely holds the temporary folder's name (~/tmp/mirvalto, /var/tmp/...)
// is not refused.
bool TempFolderCheck(const std::string& programFolder, TempFolder& temp);

// One library the program needs: what is missing, what the user loses, which package brings it.
struct SystemFile {
    std::string_view file;
    std::string_view consequence;
    std::string_view package;
};
inline constexpr std::size_t kSystemFileCount = 18;
// This operating system's table, in the fixed order of the parts the libraries play: each row
// names the library that plays that part here, so a library that plays two parts appears twice.
const std::array<SystemFile, kSystemFileCount>& systemFiles();

// Loads every library of systemFiles() once; a missing one is logged and shown in a box, and the
// start goes on. Ends with the one result line in the debug log.
void SystemFileCheck(App& app, LibraryLoader& libraries);

// The program's start before its main window: refuses a second instance and a start from the
// temporary folder (false: end the process; nothing has been written), otherwise starts the
// debug log, checks the libraries, reads the configuration and sets AppTitle (true: go on to
// the main window).
bool runStartup(App& app, StartupServices& services);

// The main window's last step: the closing lines of the debug log and the 500 ms wait. The
// caller ends the process when it returns.
void finalUnload(App& app);
// Its lines in the debug log, without its wait (which would run the event loop).
void writeClosingLines(App& app);

}  // namespace mv
