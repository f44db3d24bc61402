/*
 * Starts a background history read, polls for its result and compares it with a direct read of the
 * same folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Paths.h"
#include "app/TextFile.h"
#include "history/HistoryLoader.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

TEST(HistoryLoaderTest, ReadsInTheBackgroundWhatTheReaderReads) {
    test::TestFolder folder;
    const std::string file = joinPath(folder.path(), "給与明細202612月.txt");
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(appendLine(file,
                               "12/31 10:00     125        56.78         1,234,567         0.12 "
                               "           421,500         6.0           0.72        2,529.00 ")
                        .ok());
    }
    HistoryLoader loader;
    loader.start(folder.path());
    loader.start(folder.path());  // a second start while the first may still run
    std::optional<History> read;
    // Polling sleeps for at least 5 seconds in total (500 times 10 ms) before giving up, so a
    // stuck load fails the test instead of hanging it.
    for (int i = 0; i < 500 && !read; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        read = loader.take();
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->days, readHistory(folder.path()).days);
    // Each line adds 6.0 minutes, kept as 60 tenths, so the day holds 120000; the second start
    // must not double it.
    EXPECT_EQ(read->days.begin()->second.minutesTenths, 2000 * 60);
    EXPECT_DOUBLE_EQ(loader.progress(), 1.0);
    EXPECT_FALSE(loader.take());  // taken once
}

}  // namespace
}  // namespace mv
