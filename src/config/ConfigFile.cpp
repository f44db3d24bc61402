#include "config/ConfigFile.h"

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

std::string configPath(const ConfigContext& config, const char* name) {
    return joinPath(config.folder, name);
}

MsgAnswer ask(const ConfigContext& config, const std::string& text, const std::string& title,
              MsgButtons buttons) {
    return config.questions.ask(text, title, buttons);
}

// The import offered when only the older file is there; the next mode.
ConfigMode offerImport(const ConfigContext& config) {
    const std::string oldPath = configPath(config, kOldConfigFileName);
    if (!FileExists(oldPath))
        return ConfigMode::Reset;
    const std::string question =
        "以前の設定ファイルが見つかりました。" + kCrLf + "　　共通する設定を引き継ぎますか？";
    if (ask(config, question, kReadTitle, MsgButtons::YesNo) != MsgAnswer::Yes)
        return ConfigMode::Reset;
    if (ConfigFileOld(config, oldPath) != -1)
        return ConfigMode::ScreenMode;
    ask(config, kUnreadable, kReadTitle, MsgButtons::Ok);
    return ConfigMode::Reset;
}

// The read mode; the next mode, none when nothing more is to be done.
std::optional<ConfigMode> readStep(const ConfigContext& config) {
    const std::string path = configPath(config, kConfigFileName);
    if (!FileExists(path))
        return offerImport(config);

    ErrorTrap trap;
    bool write = false;
    ConfigEncoding encoding = ConfigEncoding::Cp932;
    const auto target = readConfigFile(path, config.settings, trap, &encoding);
    if (encoding != ConfigEncoding::Cp932) {
        // Saved by a UTF-8 editor: read as it was written, and written back as ours.
        DebugLog(config.debug,
                 std::string("ConfigFile was saved as UTF-8") +
                     (encoding == ConfigEncoding::Utf8WithBom ? " with a byte order mark" : "") +
                     " : read as UTF-8, written back in code page 932 ");
        write = true;
    }

    if (target && takesTargetName(*target) && *target != config.settings.TargetWindowName) {
        const std::string question = "ターゲットは " + *target + " でよろしいいですか？";
        if (ask(config, question, "ターゲット変更選択", MsgButtons::YesNo) == MsgAnswer::Yes) {
            config.settings.TargetWindowName = *target;
            DebugLog(config.debug, "Target Change : " + *target);
            write = true;
        }
    }

    if (trap.tripped()) {
        // Only a backup that was made is promised: a FIFO or a device where the file belongs
        // has nothing to keep, and a full disk keeps nothing.
        if (copyFile(path, configPath(config, kConfigBackupName)).ok()) {
            ask(config,
                kUnreadable + kCrLf + "　　以前のファイルは「MV2ConfigBack.ini」で保存されます。" +
                    kCrLf,
                kReadTitle, MsgButtons::Ok);
        } else {
            ask(config, kUnreadable, kReadTitle, MsgButtons::Ok);
        }
        trap.finish(config.debug, "ConfigFile");
        return ConfigMode::Reset;
    }

    Settings& s = config.settings;
    if (!FileExists(s.SaveFolder)) {  // an empty folder does not exist either
        s.SaveFolder = config.folder;
        ask(config, "時給記録フォルダが不正のため" + kCrLf + "デフォルトフォルダに変更しました。",
            kReadTitle, MsgButtons::Ok);
        write = true;
    }
    if (write)
        return ConfigMode::Write;
    return std::nullopt;
}

// Full screen or window decides where the capture areas lie.
void screenModeStep(const ConfigContext& config) {
    const std::string title = "検査領域追従選択";
    const std::string question = config.settings.TargetWindowName +
                                 "をフルスクリーンでプレイするときは「はい」を、" + kCrLf +
                                 "ウィンドウモードでプレイする場合は「いいえ」を選択してください。";
    bool fullScreen = ask(config, question, title, MsgButtons::YesNo) == MsgAnswer::Yes;
    const std::string confirm = std::string(fullScreen ? "フルスクリーンモードでよろしいですか？"
                                                       : "ウィンドウモードでよろしいですか？") +
                                kCrLf +
                                "※注意！ Windowsの環境により逆を選択したほうが良い場合もあります。";
    if (ask(config, confirm, title, MsgButtons::OkCancel) != MsgAnswer::Ok)
        fullScreen = !fullScreen;
    applyDefaults(config.settings, ResetStep::ScreenMode, config.folder, fullScreen);
}

void writeStep(const ConfigContext& config, const BeforeReplace& beforeReplace) {
    ErrorTrap trap;
    trap.guard([&] {
        trap.note(writeTextFileAtomic(configPath(config, kConfigFileName),
                                      configText(config.settings, config.title), beforeReplace));
    });
    if (!trap.tripped())
        return;
    ask(config, "設定をファイルに保存できませんでした。", "設定ファイル書き込み", MsgButtons::Ok);
    trap.finish(config.debug, "ConfigFile 2");
}

}  // namespace

void ConfigFile(const ConfigContext& config, ConfigMode mode, const BeforeReplace& beforeReplace) {
    // Each step names the one that follows it, as the modes chain: read → write, or
    // read/reset → screen mode → write.
    ConfigMode next = mode;
    for (bool more = true; more;) {
        switch (next) {
            case ConfigMode::Read:
                if (const std::optional<ConfigMode> after = readStep(config))
                    next = *after;
                else
                    more = false;
                break;
            case ConfigMode::Reset:
                applyDefaults(config.settings, ResetStep::General, config.folder, true);
                next = ConfigMode::ScreenMode;
                break;
            case ConfigMode::ScreenMode:
                screenModeStep(config);
                next = ConfigMode::Write;
                break;
            case ConfigMode::Write:
                writeStep(config, beforeReplace);
                more = false;
                break;
        }
    }
}

int ConfigFileOld(const ConfigContext& config, const std::string& path) {
    if (!FileExists(path))
        return -1;
    ErrorTrap trap;
    trap.guard([&] {
        if (auto lines = configFileLines(path, trap)) {
            FieldCursor cursor(*lines);
            readFieldLines(cursor, config.settings, kTitleLine + 1, kOldConfigLastLine, trap);
        }
    });
    if (!trap.tripped())
        return 0;
    trap.finish(config.debug, "ConfigFileOld");
    return -1;
}

}  // namespace mv
