#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "platform/PixelBlock.h"
#include "platform/WindowSystem.h"
#include "recognition/PatternText.h"

namespace mv {

struct App;

// "画面から選ぶ" of the options page "認識領域設定": one copy of the game's client area, shown
// 1:1 or enlarged, with the three capture areas as rectangles the player moves and resizes;
// for each area the pattern as the reading sees it and the value it reads now. "自動検出"
// places them from the values the game shows; "決 定" puts them into the settings in memory
// (the options dialog's "保 存" writes them); leaving without it changes nothing.
class AreaPicker {
  public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 8;
    static constexpr const char* kNotRead = "認識失敗";
    static constexpr const char* kSaveNote =
        "「決 定」で設定に反映します。設定ファイルへはオプションの「保 存」で書き込まれます";

    // What a press on the picture takes hold of: the whole rectangle, or some of its edges.
    enum Grip : unsigned { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Move = 16 };

    // The rectangles start as the settings' capture areas.
    explicit AreaPicker(App& app);

    // Copies the game window's whole client area afresh. False, with message() telling why,
    // when no window has the target title; the picture is then empty.
    bool capture();
    const PixelBlock& picture() const { return m_picture; }
    const std::string& message() const { return m_message; }

    const CaptureRect& rect(int area) const { return m_rects[area]; }
    // The area the arrow keys move; -1 for none.
    int selected() const { return m_selected; }
    void select(int area);

    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    void zoomIn() { setZoom(m_zoom + 1); }
    void zoomOut() { setZoom(m_zoom - 1); }

    // The mouse, in picture pixels. A press selects the area it hits (the selected one first,
    // then Lv, Exp, 両) and takes hold of an edge or corner within a few screen pixels, else of
    // the whole rectangle; a drag moves or resizes it; a press that hits none selects none.
    unsigned gripAt(int x, int y) const;
    void press(int x, int y);
    void drag(int x, int y);
    void release() { m_grip = None; }

    // An arrow key: moves the selected area by one pixel, or with size changes its width and
    // height. Every area stays within the picture and at least one pixel in size.
    void nudge(int dx, int dy, bool size);

    // The area as the reading sees it now: columns of its pattern text, rows from the top.
    int columns(int area) const;
    int rows(int area) const;
    bool ink(int area, int column, int row) const;
    // The value read, or kNotRead.
    const std::string& reading(int area) const { return m_readings[area]; }
    // The game's font is not known yet, as far as can be told: the player placed the area (by
    // mouse or keys) and it shows ink but no digit of the glyphs known, or "自動検出" found no
    // place that reads its value, or the value's first digit has no pattern.
    bool fontUnknown(int area) const { return m_fontUnknown[area]; }
    bool offersLearning() const;
    // What to do about the areas that read nothing; empty when every area reads.
    std::string learningHint() const;

    // "自動検出": the values the game shows in one line ("125 56.78% 1,234,567"; money may be
    // left out or "-" while MoneyScan is off), searched for as `mirvalto --locate` does, from
    // the rectangles as they now are. The areas found move there; one line per area says what
    // came of it.
    std::string autoDetect(const std::string& line);

    // "決 定": the rectangles into the settings in memory.
    void accept();

  private:
    void clampRect(CaptureRect& r) const;
    void readArea(int area);
    void readAll();

    App& m_app;
    WindowHandle m_window;
    PixelBlock m_picture;
    std::string m_message;
    std::array<CaptureRect, kAreaCount> m_rects;
    std::array<PatternText, kAreaCount> m_patterns;
    std::array<std::string, kAreaCount> m_readings;
    std::array<bool, kAreaCount> m_fontUnknown{};
    std::array<bool, kAreaCount> m_placed{};  // by the player, since the copy
    int m_selected = -1;
    int m_zoom = kMinZoom;
    unsigned m_grip = None;
    int m_pressX = 0;
    int m_pressY = 0;
    CaptureRect m_pressed;
};

}  // namespace mv
