#include "SimGame.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace mv::sim {

namespace {

constexpr long long kFullBar = 10000;  // 100.00 %

// The number has to fill the whole text: "12x" stops short of the end, while "", " 5" and a value
// too big for long long fail inside from_chars. A leading minus is accepted, so a caller that
// wants a count checks the sign itself.
std::optional<long long> parseInteger(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<long long> SimGame::parseHundredths(const std::string& text) {
    auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 2 || whole[0] == '-' || whole[0] == '+') {
        return std::nullopt;
    }
    // Padding on the right gives the digits their place value: "56.7" becomes 56 and "70", so
    // 5670, where an unpadded 7 would give 5607. It also turns a missing fraction into "00", so
    // "5" is 500.
    fraction.resize(2, '0');
    auto w = parseInteger(whole);
    auto f = parseInteger(fraction);
    if (!w || !f || *w > 1'000'000) {
        return std::nullopt;
    }
    return *w * 100 + *f;
}

std::optional<GameScreen::Font> SimGame::parseFont(const std::string& name) {
    if (name == "standard") {
        return GameScreen::Font::Standard;
    }
    if (name == "second") {
        return GameScreen::Font::Second;
    }
    return std::nullopt;
}

// When the result is nullopt, readings, font and title are as they were before the call. On
// success error is not touched, so only the result tells the two apart.
std::optional<WindowAction> SimGame::apply(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    if (verb == "set" || verb == "gain") {
        if (words.empty() || words.size() % 2 != 0) {
            error = verb + " wants pairs: level N, exp P, money M";
            return std::nullopt;
        }
        // The pairs work on a copy that replaces readings only after the last one has parsed; "set
        // level 5 exp x" therefore leaves the level alone too.
        GameReadings next = readings;
        const bool gain = verb == "gain";
        for (std::size_t i = 0; i < words.size(); i += 2) {
            const std::string& what = words[i];
            const std::string& value = words[i + 1];
            if (what == "exp") {
                auto v = parseHundredths(value);
                if (!v) {
                    error = "not a percentage: " + value;
                    return std::nullopt;
                }
                next.expHundredths = gain ? next.expHundredths + *v : *v;
            } else if (what == "level" || what == "money") {
                auto v = parseInteger(value);
                if (!v || *v < 0 || (what == "level" && *v > 999999)) {
                    error = "not a count: " + value;
                    return std::nullopt;
                }
                if (what == "level") {
                    next.level = static_cast<int>(gain ? next.level + *v : *v);
                } else {
                    next.money = gain ? next.money + *v : *v;
                }
            } else {
                error = "unknown value: " + what;
                return std::nullopt;
            }
        }
        // Carries full bars into levels, as often as needed: 5678 plus 14400 is 20078, which gives
        // two levels and leaves 78. A plain set is not carried, so "set exp 150" stays at 15000.
        while (gain && next.expHundredths >= kFullBar) {
            next.expHundredths -= kFullBar;
            ++next.level;
        }
        readings = next;
        return WindowAction::Redraw;
    }
    if (verb == "levelup" && words.empty()) {
        ++readings.level;
        readings.expHundredths = 0;
        return WindowAction::Redraw;
    }
    if (verb == "death" && words.size() <= 1) {
        auto loss = words.empty() ? std::optional<long long>(100) : parseHundredths(words[0]);
        if (!loss) {
            error = "not a percentage: " + words[0];
            return std::nullopt;
        }
        // A loss larger than the bar stops at zero and never takes a level away: 78 less the
        // default 100 gives 0.
        readings.expHundredths = std::max(0LL, readings.expHundredths - *loss);
        return WindowAction::Redraw;
    }
    if (verb == "font" && words.size() == 1) {
        if (auto chosen = parseFont(words[0])) {
            font = *chosen;
            return WindowAction::Redraw;
        }
        error = "unknown font: " + words[0];
        return std::nullopt;
    }
    if (verb == "rename") {
        // The title is cut from the raw line, not joined from words, so that runs of spaces inside
        // it survive. The first "rename" in the line is the verb itself, and 6 is its length.
        auto start = line.find("rename") + 6;
        start = line.find_first_not_of(" \t", start);
        if (start == std::string::npos) {
            error = "rename wants a title";
            return std::nullopt;
        }
        auto end = line.find_last_not_of(" \t\r");
        title = line.substr(start, end - start + 1);
        return WindowAction::Rename;
    }
    // These verbs take no words; "hide now" falls through to the unknown command below.
    if (words.empty()) {
        if (verb == "hide") {
            return WindowAction::Hide;
        }
        if (verb == "raise") {
            return WindowAction::Raise;
        }
        if (verb == "close") {
            return WindowAction::Close;
        }
    }
    error = "unknown command: " + line;
    return std::nullopt;
}

// True means only that the option is known. A bad value comes to light later, in
// applyStartCommands.
bool SimGame::takeStartOption(const std::string& option, const std::string& value) {
    if (option == "--title") {
        title = value;
    } else if (option == "--level" || option == "--exp" || option == "--money") {
        // "--level 130" is queued as "set level 130".
        startCommands.push_back("set " + option.substr(2) + " " + value);
    } else if (option == "--font") {
        startCommands.push_back("font " + value);
    } else {
        return false;
    }
    return true;
}

// Commands run in option order, so a repeated option ends with its last value. The returned
// actions are dropped, and commands before a failing one stay applied.
bool SimGame::applyStartCommands(std::string& error) {
    for (const std::string& command : startCommands) {
        if (!apply(command, error)) {
            return false;
        }
    }
    return true;
}

// One malformed line rejects the whole timeline. The commands themselves are not checked here,
// only when apply gets them.
std::optional<std::vector<TimedCommand>> parseTimeline(const std::string& text,
                                                       std::string& error) {
    std::vector<TimedCommand> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip, so that the number in an error matches the line in the file.
        ++number;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream words(line.substr(first));
        std::string at;
        words >> at;
        auto hundredths = SimGame::parseHundredths(at);
        std::string rest;
        std::getline(words, rest);
        auto restStart = rest.find_first_not_of(" \t");
        if (!hundredths || restStart == std::string::npos) {
            error = "line " + std::to_string(number) + ": want \"SECONDS COMMAND\"";
            return std::nullopt;
        }
        auto restEnd = rest.find_last_not_of(" \t\r");
        // Hundredths of a second times 10 are milliseconds: "1.5" gives 150, then 1500.
        commands.push_back({*hundredths * 10, rest.substr(restStart, restEnd - restStart + 1)});
    }
    // The file need not be in time order, but the result is. The stable sort keeps commands of the
    // same moment in the order they were written.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const TimedCommand& a, const TimedCommand& b) { return a.atMs < b.atMs; });
    return commands;
}

}  // namespace mv::sim
