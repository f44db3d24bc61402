#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mv::test {

// The records of a rate log (its lines after the header) join up: each one's experience is the
// one before it plus its gain, so that no record is missing between them.
inline void expectRecordsAddUp(const std::vector<std::string>& records) {
    auto hundredths = [](const std::string& field) { return std::lround(std::stod(field) * 100); };
    long previous = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::istringstream fields(records[i]);
        std::string day, time, level, exp, money, gain;
        fields >> day >> time >> level >> exp >> money >> gain;
        ASSERT_FALSE(gain.empty()) << records[i];
        if (i > 0) {
            EXPECT_EQ(hundredths(exp), previous + hundredths(gain)) << records[i];
        }
        previous = hundredths(exp);
    }
}

}  // namespace mv::test
