#pragma once

#include <string>
#include <vector>

namespace mv {

// One text of the popup's answer to a refused close, and how long it stays before the next.
struct ProtestStep {
    std::string text;
    int waitAfterMs = 0;  // 0 after the last text of a sequence
    bool operator==(const ProtestStep&) const = default;
};

// What the popup shows on the n-th refused close attempt (n from 1), as an escalating list.
std::vector<ProtestStep> closeProtest(int attempt, const std::string& targetWindowName);

}  // namespace mv
