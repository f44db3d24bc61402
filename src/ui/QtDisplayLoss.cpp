/*
 * Hooks Qt's message handler to notice the warning of a lost X11 connection; messages are passed
 * on first, then the stored callback runs.
 */
#include "ui/QtDisplayLoss.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <utility>

namespace mv {

namespace {

std::function<void()> g_lost;
QtMessageHandler g_previous = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_previous) {
        g_previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")) &&
        g_lost) {
        // Emptied before the call, so a message logged from within lost() cannot start it again.
        std::function<void()> lost = std::exchange(g_lost, nullptr);
        lost();
    }
}

}  // namespace

void onDisplayConnectionLost(std::function<void()> lost) {
    g_lost = std::move(lost);
    g_previous = qInstallMessageHandler(handleMessage);
}

}  // namespace mv
