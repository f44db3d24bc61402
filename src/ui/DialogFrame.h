#pragma once

class QEvent;
class QWidget;

namespace mv {

// The options and numeric dialogs have no minimise box, but a window manager that ignores the
// hints may still offer one, and minimising a modal dialog minimises every window of its
// family: with no task bar the whole program is gone. Such a minimise is undone at once.
void keepDialogShown(QWidget& dialog, const QEvent& event);

}  // namespace mv
