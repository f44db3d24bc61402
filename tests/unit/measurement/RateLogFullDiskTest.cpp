#include <gtest/gtest.h>

#include <filesystem>

#include "RecordChain.h"
#include "Scenario.h"
#include "app/Cp932.h"
#include "measurement/RateLog.h"
#include "support/FileSizeLimit.h"

namespace mv {
namespace {

using test::Scenario;

// The month's file on a disk that is full when it is made, then freed; or an empty file that
// such a disk once left: either way the file starts with its header, and holds only whole
// records that join up, the one that waited among them.
TEST(RateLogScenario, AFileMadeOnAFullDiskStartsWithItsHeader) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full when made" : "an empty file found");
        Scenario run;
        const std::string file = run.logFolder() + "/給与明細200905月.txt";
        for (int k = 1; k <= 3; ++k) {
            run.showAt(20 + 360 * k - 100, {125, 5666 + 10 * k, 0});
        }
        run.start();
        if (full) {
            test::FileSizeLimit disk(64);
            run.runUntil(400);
            EXPECT_FALSE(std::filesystem::exists(fsPath(file))) << "no empty file is left";
        } else {
            std::filesystem::create_directories(fsPath(run.logFolder()));
            test::writeBytes(file, "");
            run.runUntil(400);
        }
        run.runUntil(1100);
        const std::string bytes = run.bytes(file);
        ASSERT_TRUE(bytes.starts_with(toCp932(kRateLogTextHeader) + "\r\n")) << bytes;
        ASSERT_TRUE(bytes.ends_with("\r\n"));
        const std::vector<std::string> lines = splitLines(fromCp932(bytes));
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), 124u) << lines[i];
        }
        test::expectRecordsAddUp({lines.begin() + 1, lines.end()});
    }
}

}  // namespace
}  // namespace mv
