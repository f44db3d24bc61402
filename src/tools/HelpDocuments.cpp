#include "tools/HelpDocuments.h"

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Paths.h"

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
            return {"とりあえず始めよう.mht", "Click : Show Quick Reference "};
        case HelpDocument::HowToUse:
            return {"使用方法K.mht", "Click : Show How To Use "};
        case HelpDocument::ReadMe:
            break;
    }
    return {"ReadMeK.txt", "Click : Show Read Me "};
}

}  // namespace

void showHelpDocument(App& app, HelpDocument document, const BusyPointer& pointer) {
    const HelpRow row = rowOf(document);
    DebugLog(app, row.clickLine);
    ExecuteFile(app, joinPath(app.programFolder, row.fileName), kHelpWaitMs, pointer);
}

}  // namespace mv
