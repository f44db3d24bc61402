// Writes a program folder's configuration file for the demo and the end-to-end tests:
//   mirvalto-config DIR [NAME=VALUE ...]
// Every field starts at its reset value (save folder DIR); NAME=VALUE pairs change the
// integer and flag fields named below. The file is written the way the program writes it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "app/App.h"
#include "config/ConfigFile.h"
#include "platform/Questions.h"
#include "platform/fake/VirtualClock.h"

namespace {

bool parseBool(const std::string& v) {
    return v == "1" || v == "true" || v == "True";
}

// The writer speaks only when the write failed: say so on stderr and fail the command.
class ReportingQuestions : public mv::Questions {
  public:
    mv::MsgAnswer ask(const std::string& text, const std::string& title, mv::MsgButtons,
                      mv::MsgIcon) override {
        std::fprintf(stderr, "mirvalto-config: %s: %s\n", title.c_str(), text.c_str());
        m_asked = true;
        return mv::MsgAnswer::Ok;
    }
    bool asked() const { return m_asked; }

  private:
    bool m_asked = false;
};

// The local time now, for the debug line a failed write leaves.
mv::LocalTime localNow() {
    std::time_t t = std::time(nullptr);
    const std::tm tm = *std::localtime(&t);  // the tool has no other thread
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mirvalto-config DIR [NAME=VALUE ...]\n");
        return 2;
    }
    mv::App app;
    mv::VirtualClock clock(0, localNow());
    ReportingQuestions questions;
    app.ports.clock = &clock;
    app.ports.questions = &questions;
    app.programFolder = argv[1];
    mv::Settings& s = app.settings;
    s.SaveFolder = app.programFolder;
    const std::map<std::string, std::function<void(const std::string&)>> fields = {
        {"AutoStart", [&](const std::string& v) { s.AutoStart = parseBool(v); }},
        {"CaptureInterval", [&](const std::string& v) { s.CaptureInterval = std::stoi(v); }},
        {"StartDelay", [&](const std::string& v) { s.StartDelay = std::stoi(v); }},
        {"MoneyScan", [&](const std::string& v) { s.MoneyScan = parseBool(v); }},
        {"MoneyWait", [&](const std::string& v) { s.MoneyWait = std::stoi(v); }},
        {"Graph", [&](const std::string& v) { s.Graph = parseBool(v); }},
        {"SaveCsv", [&](const std::string& v) { s.SaveCsv = parseBool(v); }},
        {"BeepBeep", [&](const std::string& v) { s.BeepBeep = std::stoi(v); }},
        {"Gesture", [&](const std::string& v) { s.Gesture = parseBool(v); }},
        {"GestureTime", [&](const std::string& v) { s.GestureTime = std::stoi(v); }},
        {"SaveFormat", [&](const std::string& v) { s.SaveFormat = v; }},
    };
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        const auto field = eq == std::string::npos ? fields.end() : fields.find(arg.substr(0, eq));
        if (field == fields.end()) {
            std::fprintf(stderr, "mirvalto-config: unknown setting %s\n", argv[i]);
            return 2;
        }
        try {
            field->second(arg.substr(eq + 1));
        } catch (const std::exception&) {
            std::fprintf(stderr, "mirvalto-config: not a number in %s\n", argv[i]);
            return 2;
        }
    }
    mv::ConfigFile(app, mv::ConfigMode::Write);
    return questions.asked() ? 1 : 0;
}
