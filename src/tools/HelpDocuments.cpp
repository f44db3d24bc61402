#include "tools/HelpDocuments.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Paths.h"
#include "platform/FileSystem.h"

namespace mv {

namespace {

constexpr int kHelpWaitMs = 500;

struct HelpRow {
    const char* fileName;
    const char* clickLine;
};

HelpRow rowOf(HelpDocument document) {
    switch (document) {
        case HelpDocument::QuickReference:
            return {"とりあえず始めよう.html", "Click : Show Quick Reference "};
        case HelpDocument::HowToUse:
            return {"使用方法K.html", "Click : Show How To Use "};
        case HelpDocument::ReadMe:
            break;
    }
    return {"ReadMeK.txt", "Click : Show Read Me "};
}

}  // namespace

std::vector<std::string> helpFolders(const std::string& programFolder,
                                     const std::string& executableFolder) {
    const std::string data = joinPath(executableFolder, MV_DATA_FROM_BIN);
    return {programFolder, executableFolder, utf8Path(fsPath(data).lexically_normal())};
}

std::string helpDocumentPath(HelpDocument document, const std::vector<std::string>& folders) {
    const std::string name = rowOf(document).fileName;
    for (const std::string& folder : folders) {
        if (FileExists(joinPath(folder, name))) {
            return joinPath(folder, name);
        }
    }
    return joinPath(folders.front(), name);
}

void showHelpDocument(App& app, HelpDocument document, const BusyPointer& pointer) {
    const HelpRow row = rowOf(document);
    DebugLog(app, row.clickLine);
    ExecuteFile(
        app, helpDocumentPath(document, helpFolders(app.programFolder, files::executableFolder())),
        kHelpWaitMs, pointer);
}

}  // namespace mv
