#pragma once

namespace mv {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const LayoutRect&) const = default;
};

// The main window's fixed geometry, in pixels at 96 dpi, relative to the control's container
// (the client area under the menu bar, or Frame1 for the panel's labels). The window manager's
// frame lies outside these numbers: an "outer" width is the window's own width, and the outer
// height is the client's plus kNonClientHeight at the start.
namespace layout {
inline constexpr int kInitialOuterWidth = 897;
inline constexpr int kInitialOuterHeight = 392;
inline constexpr int kMinClientHeight = 300;
// Caption, menu bar and borders of the outer height; the client is the rest.
inline constexpr int kNonClientHeight = 46;
inline constexpr int kMinOuterWidthWithGraph = 710;
inline constexpr int kOuterWidthWithoutGraph = 488;
inline constexpr int kGraphWidthLess = 492;  // frmGraph width = W - 492
inline constexpr int kGraphHeightLess = 6;

inline constexpr LayoutRect kFrame1{8, 4, 465, 85};
inline constexpr int kPanelHeaderY = 12;
inline constexpr int kPanelRowY[3] = {32, 48, 68};  // 開始, 最終, 増加
inline constexpr int kRowCaptionX = 16;
inline constexpr int kColumnCaptionX[4] = {112, 196, 280, 389};  // 時 刻, Lv, Exp, 両
// The value columns of the panel: left and width.
inline constexpr int kTimeX = 56, kTimeW = 120;
inline constexpr int kLvX = 195, kLvW = 18;
inline constexpr int kExpX = 269, kExpW = 48;
inline constexpr int kMoneyX = 350, kMoneyW = 84;
inline constexpr int kSeparatorY[2] = {28, 64};  // each a pair: shadow at y, highlight at y+1
inline constexpr int kSeparatorX1 = 8, kSeparatorX2 = 456;

inline constexpr LayoutRect kTempStop{8, 96, 73, 33};
inline constexpr int kCaptionRowY = 96;
inline constexpr int kCaptureCaptionX[3] = {96, 200, 328};
inline constexpr int kCaptureValueX[3] = {144, 256, 384};
inline constexpr LayoutRect kPreview[3] = {
    {96, 112, 97, 20}, {200, 112, 121, 20}, {328, 112, 145, 20}};
inline constexpr LayoutRect kLogHeader{11, 136, 438, 13};
inline constexpr int kLogX = 8, kLogTop = 152, kLogWidth = 465;
inline constexpr int kDebugX = 8, kDebugWidth = 465, kDebugHeight = 37;
inline constexpr int kDebugBottomGap = 8;
inline constexpr int kGraphX = 480, kGraphY = 2;
// Our status line under the log box: one row, taken from the log box's height.
inline constexpr int kStatusHeight = 16, kStatusGap = 2;
}  // namespace layout

// What the resize step decides for a client area of w x h.
struct ResizePlan {
    int clientWidth = 0;     // W after its limits
    int clientHeight = 0;    // H after its limit
    bool fixHeight = false;  // the client is to be made kMinClientHeight high
    int outerWidth = 0;      // the outer width to set, or 0 to leave it
    bool graphVisible = false;
    LayoutRect graph;  // frmGraph when visible
    bool operator==(const ResizePlan&) const = default;
};

// The resize step's limits: a client at least 300 high; with the graph a width of at least 710
// and the graph filling the rest; without it a width of exactly 488. The width limits hold for
// the window's own width, which is the client's (the window manager's frame lies outside).
ResizePlan planResize(int clientWidth, int clientHeight, bool graph);

// Where the log box ends, whether the debug strip shows, and where the status line goes, for a
// client height.
struct DebugItems {
    bool visible = false;
    LayoutRect debugStrip;  // frmDebug
    int logHeight = 0;      // txtLog
    LayoutRect statusLine;  // lblStatusLine, when shown
    bool operator==(const DebugItems&) const = default;
};
DebugItems planDebugItems(bool dispMode, int clientHeight, bool statusLine);

}  // namespace mv
