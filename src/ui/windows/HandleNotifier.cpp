/*
 * Runs onReady from the event loop when the Windows event in handle is signalled; the int is
 * widened to pointer size first.
 */
#include "ui/HandleNotifier.h"

#include <QWinEventNotifier>

namespace mv {

std::unique_ptr<QObject> notifyWhenReady(int handle, std::function<void()> onReady) {
    auto notifier = std::make_unique<QWinEventNotifier>(
        reinterpret_cast<QWinEventNotifier::HANDLE>(static_cast<qintptr>(handle)));
    QObject::connect(notifier.get(), &QWinEventNotifier::activated,
                     [f = std::move(onReady)] { f(); });
    return notifier;
}

}  // namespace mv
