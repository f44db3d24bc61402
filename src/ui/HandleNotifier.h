#pragma once

#include <functional>
#include <memory>

#include <QObject>

namespace mv {

// Calls onReady from the event loop whenever handle is ready: a file descriptor with data to
// read, or a signalled Windows event object (whose kernel handle keeps its value through an
// int, sign-extended). The notifier is this system's (ui/<system>/HandleNotifier.cpp); it stops
// when it goes.
std::unique_ptr<QObject> notifyWhenReady(int handle, std::function<void()> onReady);

}  // namespace mv
