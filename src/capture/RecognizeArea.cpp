#include "capture/RecognizeArea.h"

#include <memory>

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Fixed.h"
#include "app/Wait.h"
#include "recognition/ReferenceGlyphs.h"

namespace mv {

namespace {
constexpr const char* kReading = "認識中…";
constexpr const char* kNotFound = "NotFind";
constexpr const char* kFailed = "認識NG";
}  // namespace

std::string RecognizeArea(App& app, int index) {
    RecognitionState& state = app.recognition;
    const Settings& settings = app.settings;
    // Own copies: a wait below may let another conversion or a settings change run.
    const PatternText pattern = state.CapturedPattern[index];
    const std::shared_ptr<const ReferenceGlyphs> glyphs = state.referencesFor(settings, index);
    const bool debug = app.DebugMode;
    const int lag = settings.Lag;
    const std::string area(1, static_cast<char>('0' + index));
    const long long length = static_cast<long long>(pattern.text().size());
    const long long glyphLength = 4LL * glyphs->width();
    const long long scanBound =
        4LL * (static_cast<long long>(settings.CaptureArea[index].ex) - glyphs->width());

    std::string debugText;
    if (debug) {
        state.lblCapture.set(index, kReading);
        debugText = "category" + area + " 変換データ : " + pattern.text() + "\r\n";
    }

    // Positions are 1-based character positions; the leftmost digit wins, the lower on a tie.
    long long start = length;
    int digit = 0;
    for (int g = 0; g < kDelimiterGlyph; ++g) {
        long long found = glyphs->find(g, pattern, start - 1);
        if (found >= 0) {
            start = found + 1;
            digit = g;
        }
    }

    std::string text;
    if (start == length) {
        if (debug) {
            debugText += "category" + area + " 数値が見つかりませんでした";
        }
        state.lblCapture.set(index, kNotFound);
    } else {
        long long pos = start;
        while (true) {
            // A glyph narrower than one column could never move the scan on.
            if (pos > scanBound || glyphLength <= 0) {
                if (debug) {
                    debugText += " デリミタ未検出 " + text;
                }
                text.clear();
                break;
            }
            if (lag > 0) {
                WaitMs(*app.ports.clock, lag);
            }
            if (pos != start) {
                digit = 0;
            }
            const int matched = glyphs->firstEqual(pattern, pos - 1, glyphLength, digit);
            if (matched < 0) {
                pos += 4;
                if (debug) {
                    state.lblCapture.set(index, kReading + text);
                }
            } else if (matched == kDelimiterGlyph) {
                if (debug) {
                    debugText += " 認識結果:デリミタ";
                }
                break;
            } else {
                text += static_cast<char>('0' + matched);
                pos += glyphLength;
                if (debug) {
                    debugText += " 認識結果:" + std::to_string(matched);
                    state.lblCapture.set(index, kReading + text);
                }
            }
        }
        std::optional<Fixed> value;
        if (!text.empty()) {
            value = Fixed::parse(text);
            if (!value && debug) {
                debugText += " 桁数超過 " + text;
            }
        }
        state.lblCapture.set(index, value ? text : kFailed);
        text = value ? value->toString() : std::string();
    }

    if (debug) {
        DebugLog(app, debugText);
    }
    return text;
}

}  // namespace mv
