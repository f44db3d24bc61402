#include "ui/DialogFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mv {

void keepDialogShown(QWidget& dialog, const QEvent& event) {
    if (event.type() != QEvent::WindowStateChange || !dialog.isMinimized()) {
        return;
    }
    // After the state change has been handled: restoring the dialog brings its family back.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
}

}  // namespace mv
