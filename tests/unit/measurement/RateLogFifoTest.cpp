#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "Scenario.h"

namespace mv {
namespace {

using test::Scenario;

// A FIFO where the month's file belongs: the records cannot be written, never block, and
// the measurements go on.
TEST(RateLogScenario, AFifoInPlaceOfTheFileLosesTheRecordsWithoutWaiting) {
    Scenario run;
    std::filesystem::create_directories(fsPath(run.logFolder()));
    const std::string file = run.logFolder() + "/給与明細200905月.txt";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    for (int k = 1; k <= 2; ++k) {
        run.showAt(20 + 360 * k - 100, {125, 5666 + 10 * k, 0});
    }
    run.start();
    run.runUntil(800);
    // The measurements go on, and the first lost record is told once.
    const std::vector<std::string> lines = run.logLines();
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "レート記録ファイルに書き込めません : " + file), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(fsPath(file)));
    int traps = 0;
    for (const std::string& line : run.debugEntries()) {
        traps += line.find("Error Trap : RateLog : CODE") != std::string::npos;
    }
    EXPECT_EQ(traps, 2) << "both records";
}

}  // namespace
}  // namespace mv
