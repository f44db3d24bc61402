#pragma once

#include <functional>
#include <string>

namespace mv {

struct App;

// The screen's mouse pointer while the shell starts a target: true the hourglass, false back
// to the default. Empty when there is no screen pointer to set.
using BusyPointer = std::function<void(bool busy)>;

// Opens a document in its registered program, or starts a program directly (an executable
// file: no shell, no arguments), then waits waitMs while events run. A missing file shows
// "<name>ファイルが見つかりません。" under "実行エラー"; a document that the desktop's opener
// cannot open (or no opener) shows "<path>を開けませんでした。" there. Whether a started
// program goes on running is not examined.
void ExecuteFile(App& app, const std::string& path, int waitMs, const BusyPointer& pointer = {});

// Hands a web address to the desktop's opener, the same way; an empty one shows
// "サイトが見つかりません。".
void ExecuteUrl(App& app, const std::string& url, int waitMs, const BusyPointer& pointer = {});

}  // namespace mv
