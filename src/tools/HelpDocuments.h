#pragma once

#include <string>
#include <vector>

#include "tools/ExecuteFile.h"

namespace mv {

struct App;

// The documents of the "ヘルプ" menu: HTML pages (the read-me is plain text), shipped beside
// the executable or installed in the program's data folder.
enum class HelpDocument {
    QuickReference,  // "クイックリファレンス" (menuQuick)
    HowToUse,        // "使用方法" (menuHowToUse)
    ReadMe,          // "よんで！" (menuReadMe)
};

// Where the documents are looked for, in this order: the program's folder (a copy the user
// keeps there), the executable's folder, and the installed data folder beside it
// (<prefix>/share/mirvalto for <prefix>/bin).
std::vector<std::string> helpFolders(const std::string& programFolder,
                                     const std::string& executableFolder);

// The document in the first of folders that holds it; in the first folder when none does.
std::string helpDocumentPath(HelpDocument document, const std::vector<std::string>& folders);

// The command of the document's menu item: its "Click : " line, then the document opened
// from the first help folder that holds it (or the missing-file box).
void showHelpDocument(App& app, HelpDocument document, const BusyPointer& pointer = {});

}  // namespace mv
