#include "tools/ExecuteFile.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "app/Wait.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Questions.h"
#include "platform/Shell.h"

namespace mv {

namespace {

constexpr const char* kExecuteErrorTitle = "実行エラー";

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of(files::separators());
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The steps both operations share once the target is known to be there.
void launch(App& app, const std::string& target, bool program, int waitMs,
            const BusyPointer& pointer, const char* startLine, const char* finishLine) {
    DebugLog(app, std::string(startLine) + target);
    if (pointer) {
        pointer(true);
    }
    const bool started =
        program ? app.ports.shell->startProgram(target) : app.ports.shell->open(target);
    WaitMs(*app.ports.clock, waitMs);
    if (pointer) {
        pointer(false);
    }
    DebugLog(app, finishLine);
    if (!program && !started) {
        // Without an opener or an application for the document nothing would show.
        DebugLog(app, "Execution Opener Failed  " + target);
        app.ports.questions->ask(
            target + "を開けませんでした。\r\n" + std::string(desktop::openerNeeds()),
            kExecuteErrorTitle, MsgButtons::Ok);
    }
}

}  // namespace

void ExecuteFile(App& app, const std::string& path, int waitMs, const BusyPointer& pointer) {
    if (!path.empty() && FileExists(path)) {
        launch(app, path, files::isProgram(path), waitMs, pointer, "Execution File Start ･･･  ",
               "Execution File Finish ");
        return;
    }
    app.ports.questions->ask(fileNameOf(path) + "ファイルが見つかりません。", kExecuteErrorTitle,
                             MsgButtons::Ok);
    DebugLog(app, "Execution File Not Find  " + path);
}

void ExecuteUrl(App& app, const std::string& url, int waitMs, const BusyPointer& pointer) {
    if (!url.empty()) {
        launch(app, url, false, waitMs, pointer, "Execution Url Start ･･･  ",
               "Execution Url Finish ");
        return;
    }
    app.ports.questions->ask("サイトが見つかりません。", kExecuteErrorTitle, MsgButtons::Ok);
    DebugLog(app, "Execution File Not Find  " + url);
}

}  // namespace mv
