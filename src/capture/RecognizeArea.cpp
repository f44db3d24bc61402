/*
 * Turns one area's captured pattern into a number and tells the main window's label how it went.
 * RecognizeArea hands the pattern and the area's reference glyphs to scanDigits, whose callback is
 * told of each step; the callback waits, updates the caption and gathers the debug text, but
 * returns nothing to the scan. Afterwards readingOf gives the string to return and the label gets
 * its final caption. The pattern must already be in app.recognition, put there by an earlier
 * conversion.
 */
#include "capture/RecognizeArea.h"

#include <memory>

#include "run/App.h"
#include "app/DebugLog.h"
#include "app/Wait.h"
#include "recognition/DigitScan.h"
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
    // The window may go during a wait: it is looked for at each caption.
    const auto show = [&app, index](const std::string& caption) {
        if (app.lblCapture) {
            app.lblCapture->set(index, caption);
        }
    };

    std::string debugText;
    if (debug) {
        show(kReading);
        debugText = "category" + area + " 変換データ : " + pattern.text() + "\r\n";
    }

    const DigitScan scan =
        scanDigits(*glyphs, pattern, settings.CaptureArea[index].ex,
                   [&](ScanStep step, const DigitScan& sofar) {
                       switch (step) {
                           case ScanStep::Position:
                               // With Lag 0 no wait is made and the clock is not touched.
                               if (lag > 0) {
                                   WaitMs(*app.ports.clock, lag);
                               }
                               break;
                           case ScanStep::Skipped:
                           case ScanStep::Digit:
                               if (debug) {
                                   if (step == ScanStep::Digit) {
                                       // Logs the newest digit alone: with "125" so far, substr(2)
                                       // gives "5". This relies on the Digit step being reported
                                       // after the digit was appended, since size() - 1 would wrap
                                       // around on an empty string.
                                       debugText += " 認識結果:" +
                                                    sofar.digits.substr(sofar.digits.size() - 1);
                                   }
                                   show(kReading + sofar.digits);
                               }
                               break;
                           case ScanStep::Delimiter:
                               if (debug) {
                                   debugText += " 認識結果:デリミタ";
                               }
                               break;
                           case ScanStep::NoDelimiter:
                               if (debug) {
                                   debugText += " デリミタ未検出 " + sofar.digits;
                               }
                               break;
                       }
                   });

    const std::string text = readingOf(scan);
    if (!scan.digitFound) {
        if (debug) {
            debugText += "category" + area + " 数値が見つかりませんでした";
        }
        show(kNotFound);
    } else {
        // Digits were collected but gave no text. The label will show just kFailed, so the log is
        // where they can still be seen.
        if (text.empty() && !scan.digits.empty() && debug) {
            debugText += " 桁数超過 " + scan.digits;
        }
        // The label shows scan.digits while the caller gets text, so the two may differ in leading
        // zeros.
        show(text.empty() ? kFailed : scan.digits);
    }

    if (debug) {
        DebugLog(app, debugText);
    }
    return text;
}

}  // namespace mv
