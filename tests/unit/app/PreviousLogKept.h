#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/DebugLog.h"
#include "support/TestFolder.h"
#include "support/FakeApp.h"

namespace mv::test {

// A run's first entry when the debug log's backup in dir cannot be made (the caller has seen
// to that): the previous run's log stays, and the new run goes on below it after a line that
// says why.
inline void expectThePreviousLogKept(const TestFolder& dir) {
    FakeApp t(dir.path());
    const std::string previousRun = "2007/03/08 10:00:00 " + std::string(300, 'p') + "\r\n";
    writeBytes(dir.file("debug.txt"), previousRun);
    DebugLog(t.app, "Starting Program  Mirvalto", 1);
    const std::string log = readBytes(dir.file("debug.txt"));
    ASSERT_TRUE(log.starts_with(previousRun + "2007/03/09 21:05:07 Debug Log BackUp Failed : "))
        << log;
    EXPECT_TRUE(
        log.ends_with(" : Previous Log Kept \r\n"
                      "2007/03/09 21:05:07 Starting Program  Mirvalto\r\n"))
        << log;
}

}  // namespace mv::test
