#pragma once

#include <string>
#include <string_view>

// What this system's desktop needs for the program's requests.
namespace mv::desktop {

// What opening a document or a web address takes here: told with the message that one could
// not be opened.
std::string_view openerNeeds();

// Where an installed program keeps its files for this user: on Linux $XDG_DATA_HOME/mirvalto
// (by default ~/.local/share/mirvalto), on Windows the folder Mirvalto in the user's local
// application data folder. Empty when the system does not tell.
std::string userDataFolder();

}  // namespace mv::desktop
