#include "startup/Startup.h"

namespace mv {

namespace {

constexpr const char* kMayMisbehave = "正常に動作しない可能性があります。";

// The libraries of the X11 build, each with the Debian package that brings it.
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

}  // namespace

const std::array<SystemFile, kSystemFileCount>& systemFiles() {
    return kSystemFiles;
}

}  // namespace mv
