/*
 * Runs onReady from the event loop whenever handle has something to read, while the caller keeps
 * the returned object.
 */
#include "ui/HandleNotifier.h"

#include <QSocketNotifier>

namespace mv {

std::unique_ptr<QObject> notifyWhenReady(int handle, std::function<void()> onReady) {
    auto notifier = std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated,
                     [f = std::move(onReady)] { f(); });
    return notifier;
}

}  // namespace mv
