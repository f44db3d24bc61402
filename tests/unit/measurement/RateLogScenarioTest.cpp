#include <gtest/gtest.h>

#include <filesystem>

#include "Scenario.h"
#include "app/Cp932.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

using test::Scenario;
using test::spaced;

// The worked measurement: 18:20 level 125 at 56.66 % with 813067, 18:30 at 56.78 % with
// 1234567 — gains 0.12 % and 421500 over 600 seconds.
void runWorkedMeasurement(Scenario& run) {
    run.app.settings.CaptureInterval = 10;
    run.app.settings.MoneyScan = true;
    run.start();
    run.showAt(300, {125, 5678, 1234567});
    run.runUntil(700);
}

TEST(RateLogScenario, WorkedShapesByteForByte) {
    struct Case {
        bool csv;
        const char* file;
        const char* header;
        const char* record;
    } cases[] = {
        {false, "給与明細200905291819.txt", kRateLogTextHeader,
         "05/29_18:30____125________56.78_________1,234,567_________0.12____________421,500_____"
         "__10.0___________0.72________2,529.00_"},
        {true, "給与明細200905291819.csv", kRateLogCsvHeader,
         "05/29_18:30_,__125__,_____56.78__,________1234567__,______0.12__,__________421500__,__"
         "__10.0__,________0.72__,______2529.00_"},
    };
    for (const Case& c : cases) {
        Scenario run;
        run.app.settings.SaveDistance = false;
        run.app.settings.SaveCsv = c.csv;
        runWorkedMeasurement(run);
        EXPECT_EQ(run.bytes(run.logFolder() + "/" + c.file),
                  toCp932(c.header) + "\r\n" + toCp932(spaced(c.record)) + "\r\n")
            << c.file;
        const std::vector<std::string> lines = run.logLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0],
                  " 月日 時刻    Lv    獲得Exp         獲得両   経過    Exp時給      両時給 ");
        EXPECT_EQ(lines[1], spaced("05/29_18:20__125___56.66_％________813,067_"));
        EXPECT_EQ(lines[2], spaced("05/29_18:30__125____0.12_％________421,500___10.0____0.72_％"
                                   "_____2,529.0_"));
    }
}

}  // namespace
}  // namespace mv
