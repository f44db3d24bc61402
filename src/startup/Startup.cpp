#include "startup/Startup.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "startup/LogOperatingInformation.h"
#include "app/Wait.h"
#include "startup/ConfigFile.h"
#include "config/ExtendedSettings.h"
#include "platform/InstanceGuard.h"
#include "platform/LibraryLoader.h"
#include "platform/Questions.h"
#include "platform/TempFolder.h"

namespace mv {

namespace {

constexpr const char* kMayMisbehave = "正常に動作しない可能性があります。";

// The libraries this build loads, in the table's fixed order of parts: each row names the
// library that plays that part here, so a library that plays two parts appears twice.
constexpr std::array<SystemFile, kSystemFileCount> kSystemFiles{{
    {"libX11.so.6", kMayMisbehave, "libx11-6"},
    {"libQt6XcbQpa.so.6", kMayMisbehave, "libqt6gui6"},
    {"libQt6Gui.so.6", kMayMisbehave, "libqt6gui6"},
    {"libpng16.so.16", kMayMisbehave, "libpng16-16"},
    {"libQt6Core.so.6", kMayMisbehave, "libqt6core6"},
    {"libc.so.6", kMayMisbehave, "libc6"},
    {"libasound.so.2", kMayMisbehave, "libasound2"},
    {"libglib-2.0.so.0", kMayMisbehave, "libglib2.0-0"},
    {"libQt6Widgets.so.6", kMayMisbehave, "libqt6widgets6"},
    {"libQt6DBus.so.6", kMayMisbehave, "libqt6dbus6"},
    {"libstdc++.so.6", kMayMisbehave, "libstdc++6"},
    {"libm.so.6", kMayMisbehave, "libc6"},
    {"libgcc_s.so.1", kMayMisbehave, "libgcc-s1"},
    {"libjpeg.so.62", kMayMisbehave, "libjpeg62-turbo"},
    {"libfontconfig.so.1", "ダイアログメッセージの表示が日本語バケする可能性があります。",
     "libfontconfig1"},
    {"libz.so.1", kMayMisbehave, "zlib1g"},
    {"libXi.so.6", "マウスジェスチャ機能が利用できない可能性があります。", "libxi6"},
    {"libQt6Widgets.so.6", "オプションウィンドウを開けない可能性があります。", "libqt6widgets6"},
}};

// Whether folder is dir itself or lies below it; dir ends with its separator.
bool insideFolder(std::string folder, const std::string& dir) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder.starts_with(dir);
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
    return insideFolder(programFolder, *reported) || insideFolder(programFolder, *resolved);
}

const std::array<SystemFile, kSystemFileCount>& systemFiles() {
    return kSystemFiles;
}

void SystemFileCheck(App& app, LibraryLoader& libraries) {
    bool allPresent = true;
    for (const SystemFile& row : kSystemFiles) {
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
    trap.guard([&] { ConfigFile(app, ConfigMode::Read); });
    DebugLog(app, "Reading ConfigFile ･･･ End ");
    loadExtended(app);
    app.AppTitle = makeAppTitle(app);
    trap.finish(app, "Main");
    return true;
}

void finalUnload(App& app) {
    DebugLog(app, "End of the Program ");
    LogOperatingInformation(app);
    WaitMs(*app.ports.clock, 500);
}

}  // namespace mv
