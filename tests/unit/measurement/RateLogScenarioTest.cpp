/*
 * Runs whole logging sessions and checks what reaches the rate file on disk, along with the log
 * box, the popup and the debug entries. Each test scripts its readings, starts the run, moves the
 * clock past the measurements and then reads the file. The first measurement of a run only sets
 * the base, so records begin with the second. By default a file is named after the month in which
 * the run started; with SaveDistance off it carries the run's start stamp instead. The later tests
 * block the log folder, to follow records that wait, are written late or are dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Scenario.h"
#include "RecordChain.h"
#include "Spaced.h"
#include "app/Cp932.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

using test::Scenario;
using test::spaced;

// The worked measurement: 18:20 level 125 at 56.66 % with 813067, 18:30 at 56.78 % with
// 1234567 — gains 0.12 % and 421500 over 600 seconds.
void runWorkedMeasurement(Scenario& run) {
    // Ten minutes between measurements puts them at about 20 and 620 seconds, so the new reading
    // at 300 is seen by the second one and stopping at 700 leaves just these two. Callers set the
    // file options beforehand, because the run starts in here.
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
        const std::string bytes = run.bytes(run.logFolder() + "/" + c.file);
        // The whole file is compared, so a second header, an extra record or a bare line feed
        // would fail. It also shows that the first measurement leaves no record.
        EXPECT_EQ(bytes, toCp932(c.header) + "\r\n" + toCp932(spaced(c.record)) + "\r\n") << c.file;
        // " 月日 時刻" in code page 932 itself, whatever the converter does.
        EXPECT_TRUE(bytes.starts_with("\x20\x8c\x8e\x93\xfa\x20\x8e\x9e\x8d\x8f")) << c.file;
        // The log box, unlike the file, has a line for the first measurement too, which shows the
        // readings themselves instead of gains.
        const std::vector<std::string> lines = run.logLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0],
                  " 月日 時刻    Lv    獲得Exp         獲得両   経過    Exp時給      両時給 ");
        EXPECT_EQ(lines[1], spaced("05/29_18:20__125___56.66_％________813,067_"));
        EXPECT_EQ(lines[2], spaced("05/29_18:30__125____0.12_％________421,500___10.0____0.72_％"
                                   "_____2,529.0_"));
    }
}

std::vector<std::string> fileLines(const std::string& path) {
    // A file that cannot be read gives no lines, so the size checks in the tests fail before a
    // line is indexed.
    auto lines = readLines(path);
    return lines ? lines.value() : std::vector<std::string>{};
}

TEST(RateLogScenario, SecondRunOfTheMonthAppendsUnderTheOneHeader) {
    Scenario run;
    run.showAt(300, {125, 5700, 0});
    run.start();
    run.runUntil(400);
    run.stop();
    run.showAt(500, {125, 5800, 0});
    run.showAt(900, {125, 5900, 0});
    // The second run starts at 18:29:40 and takes its base at 18:30, so its first record is at
    // 18:36. The 57.00 % of the first run plays no part in it.
    run.at(600, [&] { run.start(); });
    run.runUntil(1000);
    const auto lines = fileLines(run.logFolder() + "/給与明細200905月.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kRateLogTextHeader);
    EXPECT_TRUE(lines[1].starts_with("05/29 18:26")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("05/29 18:36")) << lines[2];
}

TEST(RateLogScenario, ARunIntoTheNextMonthStaysInTheFileOfItsStart) {
    Scenario run({2009, 5, 31, 23, 55, 0, 0});
    run.showAt(300, {125, 5700, 0});
    run.start();
    run.runUntil(400);  // the record is written at 00:01 on 1 June
    // The file name follows the start of the run, not the date in the record, so a run over
    // midnight is not split between two months.
    const auto lines = fileLines(run.logFolder() + "/給与明細200905月.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("06/01 00:01")) << lines[1];
    EXPECT_FALSE(std::filesystem::exists(fsPath(run.logFolder() + "/給与明細200906月.txt")));
}

TEST(RateLogScenario, PerRunFileKeepsEveryLineAcrossACharacterChange) {
    Scenario run;
    run.app.settings.SaveDistance = false;
    run.show({50, 1000, 0});
    run.showAt(300, {50, 1100, 0});
    run.showAt(600, {80, 2000, 0});  // another character: a header request for the same file
    run.showAt(1000, {80, 2100, 0});
    run.start();
    run.runUntil(1200);
    const auto lines = fileLines(run.logFolder() + "/給与明細200905291819.txt");
    // The measurement at 18:32 finds level 80 instead of 50 and becomes a new base without a
    // record. The header asked for at that point must neither empty the file nor appear a second
    // time.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kRateLogTextHeader);
    EXPECT_TRUE(lines[1].starts_with("05/29 18:26     50")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("05/29 18:38     80")) << lines[2];
}

TEST(RateLogScenario, SaveCsvSwitchedDuringARun) {
    Scenario run;
    run.showAt(300, {125, 5700, 0});
    run.showAt(600, {125, 5800, 0});
    // The switch falls between the records of 18:26 and 18:32. The file type is looked up for each
    // record, so the first goes to the text file and the second to a new CSV file.
    run.at(500, [&] { run.app.settings.SaveCsv = true; });
    run.start();
    run.runUntil(800);
    const auto text = fileLines(run.logFolder() + "/給与明細200905月.txt");
    const auto csv = fileLines(run.logFolder() + "/給与明細200905月.csv");
    ASSERT_EQ(text.size(), 2u);
    ASSERT_EQ(csv.size(), 2u) << "the record that found the file missing follows its header";
    EXPECT_EQ(csv[0], kRateLogCsvHeader);
    EXPECT_TRUE(csv[1].starts_with("05/29 18:32 ,  125  ,")) << csv[1];
}

TEST(RateLogScenario, MissingFoldersAreMadeAndAStoppedRunWritesNothing) {
    Scenario run;
    run.app.settings.SaveFolder = run.folder.file("save/deeper");
    run.showAt(300, {125, 5700, 0});
    run.start();
    run.runUntil(400);
    EXPECT_EQ(fileLines(run.folder.file("save/deeper/log/給与明細200905月.txt")).size(), 2u);

    Settings other = run.app.settings;
    other.SaveFolder = run.folder.file("never");
    // Writing for a stopped run is not an error: both calls report success, yet they must not even
    // create the folder.
    EXPECT_TRUE(RateLog(other, "", "record", RateLogMode::Record).ok());
    EXPECT_TRUE(RateLog(other, "", "", RateLogMode::Header).ok());
    EXPECT_FALSE(std::filesystem::exists(fsPath(run.folder.file("never"))));
}

// The records that could not be written wait, and go to the file in order ahead of the next
// one: afterwards every record joins up with the one before it.
TEST(RateLogScenario, AnUnwritableFolderKeepsItsRecordsUntilItTakesWrites) {
    Scenario run;
    for (int k = 1; k <= 4; ++k) {
        // Measurement k falls at 20 + 360 * k seconds, and its reading appears 100 seconds
        // earlier. Each value is different, so a missing or misplaced record breaks the chain of
        // gains.
        run.showAt(20 + 360 * k - 100, {125, 5666 + 10 * k, 0});
    }
    run.start();
    run.runUntil(400);
    const std::string folder = run.logFolder();
    const std::string file = folder + "/給与明細200905月.txt";
    // The bytes before the trouble, to prove later that the file was continued and not written
    // anew.
    const std::string kept = run.bytes(file);
    // A file where the folder was: no write can succeed (chmod would not stop root).
    std::filesystem::rename(fsPath(folder), fsPath(run.folder.file("moved")));
    // From here on the records of 18:32 and 18:38 cannot be written.
    test::writeBytes(folder, "not a folder");
    run.runUntil(1100);
    // The measurements go on; the first lost record says so once, in the log box and in the
    // popup, which does not stop the cycle.
    const std::string failed = "レート記録ファイルに書き込めません : " + file;
    const std::vector<std::string> during = run.logLines();
    // The box holds the header, the first line, 18:26, 18:32, the failure message and 18:38, which
    // puts the message at index 4, right after the measurement whose record was lost first.
    ASSERT_EQ(during.size(), 6u);
    EXPECT_EQ(during[4], failed);
    EXPECT_EQ(std::count(during.begin(), during.end(), failed), 1);
    std::vector<std::string> shown;
    // The popup also records calls that do not show anything; only texts put up for the user count
    // here.
    for (const RecordingPopup::Call& call : run.popup.calls()) {
        if (call.show) {
            shown.push_back(call.text);
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"レート記録ファイルに書き込めません\r\n" + file});
    int traps = 0;
    for (const std::string& line : run.debugEntries()) {
        traps += line.find("Error Trap : RateLog : CODE") != std::string::npos;
    }
    // Each failed write is trapped in the debug entries, although the user is told only once.
    EXPECT_EQ(traps, 2);
    std::filesystem::remove(fsPath(folder));
    std::filesystem::rename(fsPath(run.folder.file("moved")), fsPath(folder));
    // The measurement at 18:44 brings the next write, which takes the two waiting records along
    // ahead of its own.
    run.runUntil(1500);
    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(run.bytes(file).starts_with(kept));
    EXPECT_TRUE(lines[4].starts_with("05/29 18:44")) << lines[4];
    test::expectRecordsAddUp({lines.begin() + 1, lines.end()});
    EXPECT_TRUE(run.debugHas("RateLog : 2 Waiting Records Written "));
    // The next record that is written says so, once.
    const std::vector<std::string> after = run.logLines();
    ASSERT_EQ(after.size(), 8u);
    EXPECT_EQ(after[7], "レート記録ファイルへの書き込みが回復しました : " + file);
}

// A day of records waits at most: older ones are dropped, told by one error line however many
// they are, and the rest go to the file in order once it takes writes again.
TEST(RateLogScenario, RecordsWaitingOverADayAreDroppedWithOneLine) {
    Scenario run;
    run.app.settings.CaptureInterval = 60;
    for (int hour = 1; hour <= 27; ++hour) {
        // The experience grows by 0.10 % an hour, so the records can be checked as one unbroken
        // chain.
        run.showAt(3600.0 * hour - 100, {125, 1000 + 10 * hour, 0});
    }
    const std::string folder = run.logFolder();
    // The folder is blocked before the run starts, so the header cannot be written at first
    // either.
    test::writeBytes(folder, "not a folder");
    run.start();
    // By now 26 hourly records have failed, more than a day's worth. The folder is freed before
    // the 27th, whose write empties the queue.
    run.runUntil(26.5 * 3600);
    std::filesystem::remove(fsPath(folder));
    run.runUntil(27.5 * 3600);

    const auto lines = fileLines(folder + "/給与明細200905月.txt");
    // One header and 24 records: of the 27 made, the three oldest are gone and the newest, from
    // 21:20 the next day, is last.
    ASSERT_EQ(lines.size(), 1u + 24u);
    test::expectRecordsAddUp({lines.begin() + 1, lines.end()});
    EXPECT_TRUE(lines.back().starts_with("05/30 21:2")) << lines.back();
    int dropped = 0;
    for (const std::string& line : run.debugEntries()) {
        dropped += line.find("Error Trap : RateLog : CODE1002") != std::string::npos;
    }
    // Records are dropped at more than one measurement, but the loss is reported a single time.
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(run.debugHas("RateLog : 24 Waiting Records Written ")) << lines.size();
}

}  // namespace
}  // namespace mv
