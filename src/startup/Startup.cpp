#include "startup/Startup.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "startup/LogOperatingInformation.h"
#include "app/Wait.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "config/ExtendedSettings.h"
#include "platform/InstanceGuard.h"
#include "platform/LibraryLoader.h"
#include "platform/Questions.h"
#include "platform/FileSystem.h"
#include "platform/TempFolder.h"

namespace mv {

namespace {

// The path with each of the system's separators written as "/": on Windows C:\Temp\ and
// C:/Temp/ name the same folder, on Linux a backslash is part of a name.
std::string oneSeparator(std::string path) {
    for (char& c : path) {
        if (files::separators().find(c) != std::string_view::npos) {
            c = '/';
        }
    }
    return path;
}

// Whether folder is dir itself or lies below it; dir ends with a separator.
bool insideFolder(const std::string& folder, const std::string& dir) {
    std::string path = oneSeparator(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path.starts_with(oneSeparator(dir));
}

}  // namespace

std::string makeAppTitle(const App& app) {
    return "Mirvalto  for " + app.settings.TargetWindowName + "    " + app.AppVersion;
}

bool TempFolderCheck(const std::string& programFolder, TempFolder& temp) {
    const auto reported = temp.reported();
    const auto resolved = temp.resolved();
    if (!reported || !resolved) {
        return true;
    }
    const auto shortForm = temp.shortForm();
    return insideFolder(programFolder, *reported) || insideFolder(programFolder, *resolved) ||
           (shortForm && insideFolder(programFolder, *shortForm));
}

void SystemFileCheck(App& app, LibraryLoader& libraries) {
    bool allPresent = true;
    for (const SystemFile& row : systemFiles()) {
        const std::string file(row.file);
        if (libraries.canLoad(file)) {
            continue;
        }
        DebugLog(app, "System File of " + file + " is Not Find ");
        app.ports.questions->ask(file + " ファイルが見つかりませんでした。\r\n" +
                                     std::string(row.consequence) + "\r\n問題がある場合は、" +
                                     std::string(row.package) + "をインストールしてください。",
                                 "ライブラリファイルチェック", MsgButtons::Ok,
                                 MsgIcon::Information);
        allPresent = false;
    }
    DebugLog(app, allPresent ? "Result of System File Check : No Problem "
                             : "Result of System File Check : A missing item ");
}

namespace {

// Our own settings file; without it the run goes on with the defaults.
void loadExtended(App& app) {
    auto loaded = loadExtendedSettings(app.programFolder);
    if (loaded) {
        app.extended = loaded.value();
    } else {
        app.extended = ExtendedSettings{};
        DebugLog(app, std::string(kExtendedSettingsFileName) + " : " + loaded.error().description);
    }
}

}  // namespace

bool runStartup(App& app, StartupServices& services) {
    if (!services.instanceGuard.claim(app.programFolder)) {
        app.ports.questions->ask("既にプログラムは起動しています。", "エラー", MsgButtons::Ok);
        return false;
    }
    if (TempFolderCheck(app.programFolder, services.tempFolder)) {
        app.ports.questions->ask(
            "テンポラリフォルダでは実行できません。\r\n"
            "Zip圧縮ファイルは適切なフォルダに解凍してから実行してください。",
            "起動エラー", MsgButtons::Ok);
        return false;
    }

    ErrorTrap trap;
    app.settings.TargetWindowName = kDefaultTargetWindowName;
    app.AppVersion = kAppVersion;
    app.AppTitle = makeAppTitle(app);
    DebugLog(app, "Starting Program  " + app.AppTitle, 1);
    DebugLog(app, "Execute Folder : " + app.programFolder);
    trap.guard([&] { SystemFileCheck(app, services.libraries); });
    trap.guard([&] { ConfigFile(configContextOf(app), ConfigMode::Read); });
    DebugLog(app, "Reading ConfigFile ･･･ End ");
    loadExtended(app);
    app.AppTitle = makeAppTitle(app);
    trap.finish(app, "Main");
    return true;
}

void writeClosingLines(App& app) {
    DebugLog(app, "End of the Program ");
    LogOperatingInformation(app);
}

void finalUnload(App& app) {
    writeClosingLines(app);
    WaitMs(*app.ports.clock, 500);
}

}  // namespace mv
