/*
 * Counting and finding share one scan that passes 1-based positions to a callback, which stops it
 * by returning false.
 */
#include "app/TextSearch.h"

namespace mv {
namespace {

// Calls onMatch(position) for each match until it returns false.
template <class OnMatch>
void scan(std::string_view text, std::string_view find, OnMatch onMatch) {
    // An empty find would match without moving on, so the loop would never end.
    if (find.empty()) {
        return;
    }
    // Stepping by the whole match keeps matches apart: "aa" in "aaaa" is found at 1 and 3.
    for (std::size_t at = text.find(find); at != std::string_view::npos;
         at = text.find(find, at + find.size())) {
        if (!onMatch(static_cast<int>(at) + 1)) {
            return;
        }
    }
}

}  // namespace

int CountText(std::string_view text, std::string_view find) {
    int count = 0;
    scan(text, find, [&](int) {
        ++count;
        return true;
    });
    return count;
}

int FindNthText(std::string_view text, std::string_view find, int n) {
    if (n < 1) {
        return 0;
    }
    int seen = 0;
    int position = 0;
    scan(text, find, [&](int at) {
        if (++seen == n) {
            position = at;
            return false;
        }
        return true;
    });
    return position;
}

}  // namespace mv
