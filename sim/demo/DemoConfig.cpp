// Writes a program folder's configuration file for the demo and the end-to-end tests:
//   mirvalto-config DIR [NAME=VALUE ...]
// Every field starts at its reset value (save folder DIR); NAME=VALUE pairs change the fields
// of those names ("DoHLInterval", "CaptureArea[1].sx"), read as the configuration file's
// reader reads them. The file is written the way the program writes it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "run/App.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "config/ConfigReader.h"
#include "config/SettingsField.h"
#include "platform/Questions.h"
#include "platform/fake/VirtualClock.h"

namespace {

// Stores text into the field named name; false when there is no such field or the text is
// not of its type.
bool setField(mv::Settings& s, const std::string& name, const std::string& text) {
    for (const mv::SettingsField& f : mv::settingsFields()) {
        if (f.name != name)
            continue;
        switch (f.type()) {
            case mv::FieldType::Integer:
                if (const auto v = mv::parseInteger(text)) {
                    f.assign(s, v.value());
                    return true;
                }
                return false;
            case mv::FieldType::Boolean:
                if (const auto v = mv::parseBoolean(text)) {
                    f.assign(s, v.value());
                    return true;
                }
                return false;
            case mv::FieldType::Text:
                f.assign(s, text);
                return true;
        }
    }
    return false;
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
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos || !setField(s, arg.substr(0, eq), arg.substr(eq + 1))) {
            std::fprintf(stderr, "mirvalto-config: unknown setting or bad value %s\n", argv[i]);
            return 2;
        }
    }
    mv::ConfigFile(mv::configContextOf(app), mv::ConfigMode::Write);
    return questions.asked() ? 1 : 0;
}
