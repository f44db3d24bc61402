#include "startup/ConfigFile.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/Utf8.h"
#include "app/TextFile.h"
#include "config/ConfigReader.h"
#include "config/ConfigText.h"
#include "config/SettingsField.h"
#include "platform/Questions.h"

namespace mv {

namespace {

const std::string kCrLf = "\r\n";
const std::string kReadTitle = "設定ファイル読込み";
const std::string kUnreadable =
    "読込みできない設定ファイルです。" + kCrLf + "　　初期値で設定ファイルを再作成します。";

// The older file holds lines 2 to 20 of ours: no title, no recognition values, no target.
constexpr int kOldConfigLastLine = 20;

std::string configPath(const App& app, const char* name) {
    return joinPath(app.programFolder, name);
}

MsgAnswer ask(App& app, const std::string& text, const std::string& title, MsgButtons buttons) {
    return app.ports.questions->ask(text, title, buttons);
}

// The import offered when only the older file is there; the next mode.
ConfigMode offerImport(App& app) {
    const std::string oldPath = configPath(app, kOldConfigFileName);
    if (!FileExists(oldPath))
        return ConfigMode::Reset;
    const std::string question =
        "以前の設定ファイルが見つかりました。" + kCrLf + "　　共通する設定を引き継ぎますか？";
    if (ask(app, question, kReadTitle, MsgButtons::YesNo) != MsgAnswer::Yes)
        return ConfigMode::Reset;
    if (ConfigFileOld(app, oldPath) != -1)
        return ConfigMode::ScreenMode;
    ask(app, kUnreadable, kReadTitle, MsgButtons::Ok);
    return ConfigMode::Reset;
}

// The read mode; the next mode, none when nothing more is to be done.
std::optional<ConfigMode> readStep(App& app) {
    const std::string path = configPath(app, kConfigFileName);
    if (!FileExists(path))
        return offerImport(app);

    ErrorTrap trap;
    bool write = false;
    ConfigEncoding encoding = ConfigEncoding::Cp932;
    const auto target = readConfigFile(path, app.settings, trap, &encoding);
    if (encoding != ConfigEncoding::Cp932) {
        // Saved by a UTF-8 editor: read as it was written, and written back as ours.
        DebugLog(app,
                 std::string("ConfigFile was saved as UTF-8") +
                     (encoding == ConfigEncoding::Utf8WithBom ? " with a byte order mark" : "") +
                     " : read as UTF-8, written back in code page 932 ");
        write = true;
    }

    if (target && takesTargetName(*target) && *target != app.settings.TargetWindowName) {
        const std::string question = "ターゲットは " + *target + " でよろしいいですか？";
        if (ask(app, question, "ターゲット変更選択", MsgButtons::YesNo) == MsgAnswer::Yes) {
            app.settings.TargetWindowName = *target;
            DebugLog(app, "Target Change : " + *target);
            write = true;
        }
    }

    if (trap.tripped()) {
        ask(app,
            kUnreadable + kCrLf + "　　以前のファイルは「MV2ConfigBack.ini」で保存されます。" +
                kCrLf,
            kReadTitle, MsgButtons::Ok);
        // A backup that cannot be made is not worth a message of its own; the reset follows.
        (void)copyFile(path, configPath(app, kConfigBackupName));
        trap.finish(app, "ConfigFile");
        return ConfigMode::Reset;
    }

    Settings& s = app.settings;
    if (!FileExists(s.SaveFolder)) {  // an empty folder does not exist either
        s.SaveFolder = app.programFolder;
        ask(app, "時給記録フォルダが不正のため" + kCrLf + "デフォルトフォルダに変更しました。",
            kReadTitle, MsgButtons::Ok);
        write = true;
    }
    if (write)
        return ConfigMode::Write;
    return std::nullopt;
}

// Full screen or window decides where the capture areas lie.
void screenModeStep(App& app) {
    const std::string title = "検査領域追従選択";
    const std::string question = app.settings.TargetWindowName +
                                 "をフルスクリーンでプレイするときは「はい」を、" + kCrLf +
                                 "ウィンドウモードでプレイする場合は「いいえ」を選択してください。";
    bool fullScreen = ask(app, question, title, MsgButtons::YesNo) == MsgAnswer::Yes;
    const std::string confirm = std::string(fullScreen ? "フルスクリーンモードでよろしいですか？"
                                                       : "ウィンドウモードでよろしいですか？") +
                                kCrLf +
                                "※注意！ Windowsの環境により逆を選択したほうが良い場合もあります。";
    if (ask(app, confirm, title, MsgButtons::OkCancel) != MsgAnswer::Ok)
        fullScreen = !fullScreen;
    applyDefaults(app.settings, ResetStep::ScreenMode, app.programFolder, fullScreen);
}

void writeStep(App& app, const BeforeReplace& beforeReplace) {
    ErrorTrap trap;
    trap.guard([&] {
        trap.note(writeTextFileAtomic(configPath(app, kConfigFileName),
                                      configText(app.settings, app.AppTitle), beforeReplace));
    });
    if (!trap.tripped())
        return;
    ask(app, "設定をファイルに保存できませんでした。", "設定ファイル書き込み", MsgButtons::Ok);
    trap.finish(app, "ConfigFile 2");
}

}  // namespace

void ConfigFile(App& app, ConfigMode mode, const BeforeReplace& beforeReplace) {
    // Each step names the one that follows it, as the modes chain: read → write, or
    // read/reset → screen mode → write.
    ConfigMode next = mode;
    for (bool more = true; more;) {
        switch (next) {
            case ConfigMode::Read:
                if (const std::optional<ConfigMode> after = readStep(app))
                    next = *after;
                else
                    more = false;
                break;
            case ConfigMode::Reset:
                applyDefaults(app.settings, ResetStep::General, app.programFolder, true);
                next = ConfigMode::ScreenMode;
                break;
            case ConfigMode::ScreenMode:
                screenModeStep(app);
                next = ConfigMode::Write;
                break;
            case ConfigMode::Write:
                writeStep(app, beforeReplace);
                more = false;
                break;
        }
    }
}

int ConfigFileOld(App& app, const std::string& path) {
    if (!FileExists(path))
        return -1;
    ErrorTrap trap;
    trap.guard([&] {
        if (auto lines = configFileLines(path, trap)) {
            FieldCursor cursor(*lines);
            readFieldLines(cursor, app.settings, kTitleLine + 1, kOldConfigLastLine, trap);
        }
    });
    if (!trap.tripped())
        return 0;
    trap.finish(app, "ConfigFileOld");
    return -1;
}

}  // namespace mv
