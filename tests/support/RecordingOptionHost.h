/*
 * Takes the main window's place and appends an entry to calls for every command it gets, so that a
 * test can compare the whole sequence in order. Width and graph buffer are kept as state too: the
 * two const queries answer from it and leave no entry.
 */
#pragma once

#include <string>
#include <vector>

#include "forms/OptionHost.h"

namespace mv::test {

// The main window's side, recorded.
struct RecordingOptionHost : OptionHost {
    void DebugItemDisplay(bool dispMode) override {
        calls.push_back(dispMode ? "debug on" : "debug off");
    }
    int mainWindowWidth() const override { return width; }
    void setMainWindowWidth(int w) override {
        width = w;
        calls.push_back("width " + std::to_string(w));
    }
    bool hasGraphBuffer() const override { return buffer; }
    void createGraphBuffer() override {
        buffer = true;
        calls.push_back("new graph buffer");
    }
    void dropGraphBuffer() override {
        buffer = false;
        calls.push_back("graph buffer dropped");
    }
    void loadGestureWindow() override { calls.push_back("gesture load"); }
    void unloadGestureWindow() override { calls.push_back("gesture unload"); }
    void applyWatchSettings() override { calls.push_back("watch applied"); }
    void applyOverlaySettings() override { calls.push_back("overlay applied"); }
    void showMainWindow() override { calls.push_back("main window shown"); }

    // Reported until setMainWindowWidth() replaces it; a test that assigns it directly adds
    // nothing to calls.
    int width = 600;
    bool buffer = false;
    std::vector<std::string> calls;
};

}  // namespace mv::test
