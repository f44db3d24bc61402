#pragma once

#include <string_view>

// What this system's desktop needs for the program's requests.
namespace mv::desktop {

// What opening a document or a web address takes here: told with the message that one could
// not be opened.
std::string_view openerNeeds();

}  // namespace mv::desktop
