#pragma once

#include "tools/ExecuteFile.h"

namespace mv {

struct App;

// The documents of the "ヘルプ" menu, shipped in the program's folder.
enum class HelpDocument {
    QuickReference,  // "クイックリファレンス" (menuQuick)
    HowToUse,        // "使用方法" (menuHowToUse)
    ReadMe,          // "よんで！" (menuReadMe)
};

// The command of the document's menu item: its "Click : " line, then the document opened
// from the program's folder (or the missing-file box).
void showHelpDocument(App& app, HelpDocument document, const BusyPointer& pointer = {});

}  // namespace mv
