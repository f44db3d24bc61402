#pragma once

#include <string>

#include "capture/Picture.h"

namespace mv {

class GraphBuffer;

// What the measurement needs of the main window beyond the log box: its menus, the frame that
// shows the result panel, the preview boxes, the graph and the level-up/death watch's record.
class MeasurementHost {
  public:
    virtual ~MeasurementHost() = default;

    // menuRun enabled, menuStop enabled, and menuRun's caption ("開始" or "ロギング").
    virtual void setLoggingMenus(bool runEnabled, bool stopEnabled,
                                 const std::string& runCaption) = 0;
    // The panel's captions changed: repaint the frame "測定状況".
    virtual void repaintResultFrame() = 0;
    // In debug mode, the copy of capture area 0, 1 or 2 taken just before it is read.
    virtual void showPreview(int area, const Picture& picture) = 0;

    // The main window's graph buffer; nullptr while the graph is off.
    virtual GraphBuffer* graphBuffer() = 0;
    enum class GraphRefresh {
        Keep,              // GraphDataDisplay(GraphPositionX, GraphScaleY)
        Newest,            // GraphPositionX := 0, then the current scale
        NewestAtScaleOne,  // GraphPositionX := 0, GraphScaleY := 1.0
    };
    virtual void refreshGraph(GraphRefresh refresh) = 0;

    // The watch's record: its base taken at a first measurement (DoHLExp.Previous :=
    // DoHLExp.Current), and dropped at a character change (Previous and LastGain := 0).
    virtual void watchTakeBase() = 0;
    virtual void watchDropBase() = 0;

    // The screen's mouse pointer: the hourglass while a companion program starts.
    virtual void setBusyPointer(bool busy) = 0;

    // A record of the run was made for the rate log (after the attempt to write it).
    virtual void rateLogRecorded(const std::string& record) = 0;
};

}  // namespace mv
