#pragma once

#include <QProxyStyle>

namespace mv {

// The desktop's style for every window of the program, with one change for the start-up: the
// arrow of the menu bar's extension button (shown only when the menus do not fit) is read when
// it is first drawn. Read at once, as the menu bar is made, its picture would have every image
// plugin loaded to tell its format.
class ProgramStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace mv
