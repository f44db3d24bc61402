#pragma once

#include <array>
#include <string>

namespace mv {

inline constexpr const char* kDefaultTargetWindowName = "KARVU Client 2.0";
inline constexpr int kAreaCount = 3;    // 0 level, 1 experience, 2 money
inline constexpr int kGlyphCount = 11;  // digits 0-9 and the delimiter (10)
inline constexpr int kDelimiterGlyph = 10;

struct CaptureRect {
    int sx = 0;  // left within the game window's client area
    int sy = 0;  // top
    int ex = 0;  // width
    int ey = 0;  // height
    bool operator==(const CaptureRect&) const = default;
};

struct PatternDimensions {
    int Width = 0;   // columns
    int Height = 0;  // rows
    bool operator==(const PatternDimensions&) const = default;
};

// Every configuration value of the run. The configuration module owns how each field is
// read, written, reset and bounded; the defaults here are those of a reset in full-screen mode.
struct Settings {
    std::string TargetWindowName = kDefaultTargetWindowName;
    std::array<CaptureRect, kAreaCount> CaptureArea{
        {{53, 4, 30, 9}, {293, 552, 38, 11}, {619, 379, 74, 11}}};
    bool AutoStart = true;
    int CaptureInterval = 6;  // minutes
    int BeepBeep = 0;
    std::string SaveFolder;  // the program's folder after a reset
    std::string SaveFile = "給与明細";
    bool SaveCsv = false;
    bool SaveDistance = true;
    int Lag = 0;          // ms
    int StartDelay = 15;  // s
    std::array<bool, 2> StartUp{false, false};
    std::array<std::string, 2> StartUpPath;
    int StartUpDelay = 15;  // s
    bool DoHLCheckExec = false;
    int DoHLInterval = 1000;  // ms
    std::string SaveFormat = ".png";
    bool Gesture = false;
    int GestureTime = 500;  // ms
    bool MoneyScan = false;
    int MoneyWait = 1500;  // ms
    bool Graph = true;
    int GraphTimeScale = 20;
    int GraphAveNum = 10;
    std::array<int, kAreaCount> BinarizeThreshold{123, 120, 215};
    std::array<int, kAreaCount> BinarizeMask{-1, 129, -1};
    std::array<PatternDimensions, kAreaCount> PatternSize{{{6, 9}, {4, 11}, {5, 11}}};
    // ReferencePattern[glyph][area]
    std::array<std::array<std::string, kAreaCount>, kGlyphCount> ReferencePattern{{
        {"0000007C00820082007C0000", "01FC0202020201FC", "000001FC0202020201FC"},
        {"00000000000400FE00000000", "0000000403FE0000", "00000000000403FE0000"},
        {"000000C400A20092008C0000", "030C02C20222021C", "0000030C02C20222021C"},
        {"0000004400920092006C0000", "018C0222022201DC", "0000018C0222022201DC"},
        {"000000600058004600FE0040", "00B0008C03FE0080", "00C000B0008C03FE0080"},
        {"0000004E008A008A00720000", "01BE0212021201E2", "000001BE0212021201E2"},
        {"0000007C0092009200640000", "01FC0222022201CC", "000001FC0222022201CC"},
        {"0000000200E2001A00060000", "000203820072000E", "0000000203820072000E"},
        {"0000006C00920092006C0000", "01DC0222022201DC", "000001DC0222022201DC"},
        {"0000004C00920092007C0000", "019C0222022201FC", "0000019C0222022201FC"},
        {"000000000000000000000000", "030600C901B6024C", "00000000000000000000"},
    }};

    bool operator==(const Settings&) const = default;
};

}  // namespace mv
