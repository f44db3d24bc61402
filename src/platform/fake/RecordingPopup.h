/*
 * Keeps the popup's latest state beside a log of calls, so a test can check both what is showing
 * and how it came to that. Each show or hide updates the state and appends one entry, even when it
 * changes nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/PopupView.h"

namespace mv {

// The message popup for tests: keeps what a real popup would show, and every call made.
class RecordingPopup : public PopupView {
  public:
    struct Call {
        bool show = false;  // else a hide
        std::string text;
        std::string caption;
        int fontSize = 0;
    };

    void showMessage(const std::string& text, const std::string& caption, int fontSize) override {
        m_visible = true;
        m_text = text;
        m_caption = caption;
        m_fontSize = fontSize;
        m_calls.push_back({true, text, caption, fontSize});
    }
    // The text, caption and font size of the last message stay readable after a hide; only the log
    // entry has them empty.
    void hideMessage() override {
        m_visible = false;
        m_calls.push_back({false, {}, {}, 0});
    }

    bool visible() const { return m_visible; }
    const std::string& text() const { return m_text; }
    const std::string& caption() const { return m_caption; }
    int fontSize() const { return m_fontSize; }
    const std::vector<Call>& calls() const { return m_calls; }

  private:
    bool m_visible = false;
    std::string m_text;
    std::string m_caption;
    int m_fontSize = 0;
    std::vector<Call> m_calls;
};

}  // namespace mv
