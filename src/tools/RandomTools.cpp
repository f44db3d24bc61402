#include "tools/RandomTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Random.h"

namespace mv {

int RandomInteger(Random& random, int range, int base) {
    return static_cast<int>(std::floor(static_cast<double>(random.next()) * range + base));
}

std::string RandomSequence(Random& random, int last, int first, int perLine, int indent) {
    const int count = last - first + 1;
    std::vector<int> sequence;
    std::vector<bool> used(static_cast<std::size_t>(std::max(count, 0)), false);
    for (int i = first; i <= last; ++i) {
        int k = 0;
        do {
            k = RandomInteger(random, count, first);
        } while (used[static_cast<std::size_t>(k - first)]);
        used[static_cast<std::size_t>(k - first)] = true;
        sequence.push_back(k);
    }
    const std::string lineStart = "\r\n" + std::string(static_cast<std::size_t>(indent), ' ');
    std::string text = "  " + std::to_string(first) + " ～ " + std::to_string(last) +
                       " の範囲の乱数列は以下のとおりです" + lineStart;
    for (int i = first; i <= last; ++i) {
        const std::string number = std::to_string(sequence[static_cast<std::size_t>(i - first)]);
        text += std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number;
        if (i % perLine == 0) {
            text += lineStart;
        }
    }
    return text;
}

}  // namespace mv
