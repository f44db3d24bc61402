#include "startup/Startup.h"

namespace mv {

namespace {

constexpr const char* kMayMisbehave = "正常に動作しない可能性があります。";
// Windows' own libraries come with the system; what the user can install is the C++ run time
// the program is built with.
constexpr const char* kRunTime = "Microsoft Visual C++ 再頒布可能パッケージ";

// The libraries of the Windows build. The program's run time is the C++ run time; Japanese
// text in dialogs is drawn through DirectWrite; the gestures read the mouse by raw input in
// user32; the options dialog's tab strip is a Qt widget.
constexpr std::array<SystemFile, kSystemFileCount> kSystemFiles{{
    {"GDI32.dll", kMayMisbehave, kRunTime},
    {"user32.dll", kMayMisbehave, kRunTime},
    {"olepro32.dll", kMayMisbehave, kRunTime},
    {"gdiplus.dll", kMayMisbehave, kRunTime},
    {"ole32.dll", kMayMisbehave, kRunTime},
    {"kernel32.dll", kMayMisbehave, kRunTime},
    {"winmm.dll", kMayMisbehave, kRunTime},
    {"shlwapi.dll", kMayMisbehave, kRunTime},
    {"comdlg32.dll", kMayMisbehave, kRunTime},
    {"shell32.dll", kMayMisbehave, kRunTime},
    {"VCRUNTIME140.dll", kMayMisbehave, kRunTime},
    {"OLEAUT32.dll", kMayMisbehave, kRunTime},
    {"ASYCFILT.dll", kMayMisbehave, kRunTime},
    {"COMCAT.dll", kMayMisbehave, kRunTime},
    {"dwrite.dll", "ダイアログメッセージの表示が日本語バケする可能性があります。", kRunTime},
    {"scrrun.dll", kMayMisbehave, kRunTime},
    {"user32.dll", "マウスジェスチャ機能が利用できない可能性があります。", kRunTime},
    {"Qt6Widgets.dll", "オプションウィンドウを開けない可能性があります。", "Qt 6"},
}};

}  // namespace

const std::array<SystemFile, kSystemFileCount>& systemFiles() {
    return kSystemFiles;
}

}  // namespace mv
