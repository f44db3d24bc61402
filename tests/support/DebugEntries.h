#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/DateTime.h"
#include "app/DebugLog.h"
#include "app/TextFile.h"

namespace mv::test {

// The entries of the debug log in folder, each without the "yyyy/mm/dd hh:mm:ss " stamp that
// opens it; a line without a stamp (the rest of a text that held line ends) stays whole. A
// missing log has no entries.
inline std::vector<std::string> debugEntries(const std::string& folder) {
    std::vector<std::string> entries;
    auto lines = readLines(folder + "/" + kDebugLogName);
    if (!lines) {
        return entries;
    }
    constexpr std::size_t kStamp = 19;
    for (const std::string& line : lines.value()) {
        const bool stamped = line.size() > kStamp && line[kStamp] == ' ' &&
                             parseDateTimeText(std::string_view(line).substr(0, kStamp));
        entries.push_back(stamped ? line.substr(kStamp + 1) : line);
    }
    return entries;
}

// Whether the debug log in folder holds entry, stamp aside, as one whole line.
inline bool debugLogged(const std::string& folder, const std::string& entry) {
    const std::vector<std::string> entries = debugEntries(folder);
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace mv::test
