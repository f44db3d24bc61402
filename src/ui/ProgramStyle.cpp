/*
 * Hands out the tool bar extension arrows as icons whose real picture is fetched from the base
 * style at the first query. ProgramStyle::standardIcon wraps that fetch in a DeferredIconEngine,
 * and the engine forwards what Qt asks of it to the icon it then makes.
 */
#include "ui/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace mv {
namespace {

// An icon made by make when something first asks about it; its copies share the one made.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_icon(std::make_shared<Made>(Made{std::move(make), std::nullopt})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // The copy shares the Made record, so whichever copy is asked first makes the icon for the
    // others as well.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    struct Made {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    // Makes the icon on the first call and keeps it, even a null one, so make runs once. Any
    // forwarded query triggers it, isNull included.
    const QIcon& icon() {
        if (!m_icon->icon) {
            m_icon->icon = m_icon->make();
        }
        return *m_icon->icon;
    }

    std::shared_ptr<Made> m_icon;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The menu bar asks without an option; any other ask is answered at once.
    const bool extension =
        icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    if (!extension || option) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The base style is held weakly because the icon may outlive it; a fetch after that gives a
    // null icon. The widget is not captured, so its lifetime does not matter.
    return QIcon(new DeferredIconEngine([base = QPointer<const QStyle>(baseStyle()), icon] {
        return base ? base->standardIcon(icon, nullptr, nullptr) : QIcon();
    }));
}

}  // namespace mv
