#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "graph/GraphBuffer.h"

namespace mv {

struct App;

inline constexpr int kTwipsPerPixel = 15;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class LineStyle { Solid, Dotted };
enum class TextAlign { Left, Right };

// A label of the graph frame; position and size in twips within the frame.
struct GraphLabel {
    std::string caption;
    std::string tooltip;
    Rgb color;
    TextAlign align = TextAlign::Left;
    bool autoSize = false;  // width and height follow the caption
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A grid line in the pixel coordinates of the plotting area.
struct GraphLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Rgb color;
    LineStyle style = LineStyle::Solid;
};

// One stroke of a plotted curve, in the pixel coordinates of the plotting area.
struct GraphSegment {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    Rgb color;
    LineStyle style = LineStyle::Solid;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

// The controls of the graph frame as plain data, named as the window names them.
struct GraphFrame {
    TwipsRect picGraph{570, 90, 0, 0};
    std::array<GraphLine, 5> linGraphX;  // 0 and 4 the edges, 1-3 the quarters
    std::array<GraphLine, 9> linGraphY;  // 0 and 8 the edges, 1-7 the eighths
    std::array<GraphLabel, 4> lblGraph_El;
    std::array<GraphLabel, 4> lblGraph_Ml;
    GraphLabel lblGraph_Et;
    GraphLabel lblGraph_Mt;
    std::array<GraphLabel, 2> lblGraph_Tl;  // 0 the present (right), 1 the past (left)
    GraphLabel lblGraph_Tt;

    int picWidthPx() const { return picGraph.width / kTwipsPerPixel; }
    int picHeightPx() const { return picGraph.height / kTwipsPerPixel; }
};

inline const Rgb kGraphBackground{192, 192, 192};
inline const Rgb kExperienceColor{0, 0, 255};
inline const Rgb kMoneyColor{255, 0, 0};

// The rate graph of the main window: the view state (which part of the history is shown, how
// far the axes are stretched), the frame's layout and the plotted curves as data. A widget
// paints frame() and drawing() and forwards the label clicks here.
class GraphView {
  public:
    // buffer: the main window's sample buffer, nullptr while the graph is off.
    // menusSettled: true when exactly one of the main window's Run and Stop entries is
    // enabled (the window is idle or logging); nothing is drawn before that.
    GraphView(App& app, std::function<GraphBuffer*()> buffer, std::function<bool()> menusSettled);

    // Buffer position shown at the right edge (0 = newest sample).
    int GraphPositionX = 0;
    // Factor on both maxima before the full scales are chosen; the clicks keep it in 0.2-2.0.
    float GraphScaleY = 1.0f;
    void resetView() {
        GraphPositionX = 0;
        GraphScaleY = 1.0f;
    }

    // The frame's size in pixels, as the widget holding the graph has it.
    void setFrameSize(int widthPx, int heightPx);
    // How big a caption is drawn, in twips; sizes the labels that follow their text.
    void setTextMeasure(std::function<TwipsSize(const std::string&)> measure);
    // Called after the frame or the drawing changed.
    void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

    // Lays the controls out for the frame's size, then draws the data for the current view.
    void GraphFrameDisplay();
    // Writes the labels and redraws the curves with positionX at the right edge.
    void GraphDataDisplay(int positionX, float scaleY);

    void lblGraph_El_Click(int index);
    void lblGraph_Ml_Click(int index);
    void lblGraph_Et_Click();
    void lblGraph_Mt_Click();
    void lblGraph_Tl_Click(int index);
    void picGraph_Click();

    const GraphFrame& frame() const { return m_frame; }
    // What the plotting area holds: kept until the next plot clears it.
    const std::vector<GraphSegment>& drawing() const { return m_drawing; }

  private:
    void setCaption(GraphLabel& label, std::string caption);
    // Sizes the labels that follow their text to their current captions.
    void measureAutoSized();
    void stretchAxes(float step);
    void redraw() { GraphDataDisplay(GraphPositionX, GraphScaleY); }
    void changed();

    App& m_app;
    std::function<GraphBuffer*()> m_buffer;
    std::function<bool()> m_menusSettled;
    std::function<TwipsSize(const std::string&)> m_measure;
    std::function<void()> m_onChanged;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    GraphFrame m_frame;
    std::vector<GraphSegment> m_drawing;
};

}  // namespace mv
