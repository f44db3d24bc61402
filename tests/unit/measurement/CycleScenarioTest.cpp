/*
 * Runs whole measurements on a simulated clock and checks the log box, the record file, the panel,
 * the graph samples and the sounds. A test queues what the game shows at given seconds, calls
 * start and lets the clock run on. Ticks come ten seconds apart, and one that finds a capture due
 * copies the areas, reads them and turns the change since the base values into a line and a
 * sample. The first capture, at 20 s, is stamped 18:20:00 and sets the bases; later ones normally
 * follow 360 s apart.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "Scenario.h"
#include "Spaced.h"
#include "app/DateTime.h"
#include "app/FormatValue.h"
#include "measurement/LogLines.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

using test::Scenario;
using test::spaced;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Tells the copies apart by their left edge alone, so it counts right as long as no other area
// starts at the same column as money.
int moneyCopies(const Scenario& run) {
    int copies = 0;
    for (const auto& copy : run.windows.copies()) {
        copies += copy.sx == run.app.settings.CaptureArea[2].sx;
    }
    return copies;
}

// Two hours at the defaults with money reading on: a gain of 0.37 % and 1,234 every six
// minutes, and on the way a late money display, a failed reading, an idle interval, money
// unchanged and experience unchanged.
TEST(CycleScenario, TwoHourRunAtTheDefaults) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    run.app.settings.BeepBeep = 2;
    // Captures at 20 s and every 360 s; the failure at 1460 s moves the rest 20 s later.
    run.show({125, 1000, 500000});
    run.showAt(280, {125, 1037, 501234});
    // The list at the end names the areas that cannot be read: 2 is money, 1 experience. Money is
    // read at 741.5 s, which fails, and again at 742.5 s, by when the display queued next is up.
    run.showAt(640, {125, 1074, 502468}, {2});
    run.showAt(742.2, {125, 1074, 502468});  // after MoneyWait, before the retry
    run.showAt(1000, {125, 1111, 503702});
    run.showAt(1360, {125, 1148, 504936}, {1});
    run.showAt(1470, {125, 1148, 504936});
    // 1840 s: nothing changed.
    run.showAt(2100, {125, 1185, 506170});
    run.showAt(2460, {125, 1222, 506170});  // money unchanged
    run.showAt(2820, {125, 1222, 507404});  // experience unchanged
    for (int j = 5; j <= 16; ++j) {
        // Each display comes 100 s ahead of its capture: j = 5 is shown at 3180 s for the one at
        // 3280 s, j = 16 at 7140 s for the last at 7240 s.
        run.showAt(1380 + 360 * j, {125, 1259 + 37 * (j - 5), 508638 + 1234 * (j - 5)});
    }

    run.start();
    EXPECT_NEAR(run.now(), 15, 0.01) << "the start waits StartDelay";
    // The start returned at 15 s and the first tick comes at 20 s, so the log box holds its header
    // and nothing else.
    run.runUntil(19.9);
    EXPECT_EQ(run.logLines().size(), 1u);
    run.runUntil(7300);

    // The part of the line after the time stamp for an undisturbed interval: 0.37 % in 360 s is
    // 3.70 % an hour, and 1,234 is 12.34 thousand an hour.
    const std::string normal =
        spaced("__125____0.37_％__________1,234____6.0____3.70_％________12.3_");
    // Minutes are cut and not rounded: 359 s are 5.98 minutes and appear as 5.9. The rates are
    // rounded, so 12.3744 appears as 12.4.
    std::vector<std::string> expected = {
        kLogHeaderLine,
        spaced("05/29_18:20__125___10.00_％________500,000_"),
        "05/29 18:26" + normal,
        // Money read by the retry a second later: 361 s to here, 359 s to the next line.
        spaced("05/29_18:32__125____0.37_％__________1,234____6.0____3.69_％________12.3_"),
        spaced("05/29_18:38__125____0.37_％__________1,234____5.9____3.71_％________12.4_"),
        "05/29 18:44  認識失敗  ExpとMoney NG",
        spaced("05/29_18:44__125____0.37_％__________1,234____6.3____3.51_％________11.7_"),
        // The idle interval is dropped: six minutes, not twelve.
        "05/29 18:56" + normal,
        spaced("05/29_19:02__125____0.37_％______________0____6.0____3.70_％______未認識_"),
        spaced("05/29_19:08__125____0.00_％__________1,234____0.0____0.00_％________12.3_"),
    };
    // The twelve regular lines from 19:14 to 20:20, one every six minutes.
    for (int j = 5; j <= 16; ++j) {
        const int minutes = 19 * 60 + 14 + 6 * (j - 5);
        expected.push_back(lineStampText({2009, 5, 29, minutes / 60, minutes % 60, 0, 0}) + normal);
    }
    EXPECT_EQ(run.logLines(), expected);
    // The time runs from 18:20 to the last capture at 20:20. Over it experience goes from 10.00 to
    // 16.66 % and money from 500,000 to 522,212.
    EXPECT_EQ(run.panel().ElapseTime, "0日 2時 0分間");
    EXPECT_EQ(run.panel().ElapseExp, "6.66 ％");
    EXPECT_EQ(run.panel().ElapseMoney, "22212");

    // There are 22 captures, and the one whose experience could not be read never gets as far as
    // money.
    EXPECT_EQ(run.sound.played().size(), 21u) << "a beep before every money reading";
    // Those 21 money readings plus the second try at 742.5 s.
    EXPECT_EQ(moneyCopies(run), 22) << "one retry, at 18:32";

    const auto file = readLines(run.logFolder() + "/給与明細200905月.txt");
    ASSERT_TRUE(file.ok());
    const std::vector<std::string>& records = file.value();
    // A header and 19 rate lines. The first capture, the failed one and the idle interval write no
    // record.
    ASSERT_EQ(records.size(), 1u + 19u);
    EXPECT_EQ(records[0], kRateLogTextHeader);
    // The number is the position in the file, where 0 is the header. Records show money rates with
    // two decimals, the log box with one.
    const std::pair<int, const char*> checked[] = {
        {1,
         "05/29_18:26____125________10.37___________501,234_________0.37______________1,234____"
         "____6.0___________3.70___________12.34_"},
        {2,
         "05/29_18:32____125________10.74___________502,468_________0.37______________1,234____"
         "____6.0___________3.69___________12.31_"},
        {3,
         "05/29_18:38____125________11.11___________503,702_________0.37______________1,234____"
         "____5.9___________3.71___________12.37_"},
        {4,
         "05/29_18:44____125________11.48___________504,936_________0.37______________1,234____"
         "____6.3___________3.51___________11.69_"},
        {6,
         "05/29_19:02____125________12.22___________506,170_________0.37__________________0____"
         "____6.0___________3.70____________0.00_"},
        {7,
         "05/29_19:08____125________12.22___________507,404_________0.00______________1,234____"
         "____0.0___________0.00___________12.34_"},
        {19,
         "05/29_20:20____125________16.66___________522,212_________0.37______________1,234____"
         "____6.0___________3.70___________12.34_"},
    };
    for (const auto& [i, record] : checked) {
        EXPECT_EQ(records[i], spaced(record)) << i;
    }

    // Newest first: 12 ordinary samples, then 19:08, 19:02, 18:56, the idle zero, 18:44 ...
    EXPECT_EQ(run.sample(0).RateE(), *Fixed::parse("3.7"));
    EXPECT_EQ(run.sample(0).RateM(), *Fixed::parse("12.34"));
    EXPECT_EQ(run.sample(12).RateE(), Fixed());
    EXPECT_EQ(run.sample(12).RateM(), *Fixed::parse("12.34"));
    EXPECT_EQ(run.sample(13).RateM(), kNotRead) << "no money interval, no money value";
    // The idle interval leaves no line but does leave a sample, with zero for both rates.
    EXPECT_EQ(run.sample(15).RateE(), Fixed());
    EXPECT_EQ(run.sample(15).RateM(), Fixed());
    // 0.37 % over the 380 s from 1100 s to the retry at 1480 s: 0.37 * 3600 / 380 = 3.5053. The
    // 361 s and 359 s intervals below follow the same sum.
    EXPECT_EQ(run.sample(16).RateE(), *Fixed::parse("3.5053"));
    EXPECT_EQ(run.sample(16).RateM(), *Fixed::parse("11.6905"));
    EXPECT_EQ(run.sample(17).RateE(), *Fixed::parse("3.7103"));
    EXPECT_EQ(run.sample(17).RateM(), *Fixed::parse("12.3744"));
    EXPECT_EQ(run.sample(18).RateE(), *Fixed::parse("3.6898"));
    EXPECT_EQ(run.sample(18).RateM(), *Fixed::parse("12.3058"));
    // The 19 rate lines and the one idle zero fill positions 0 to 19. The first capture adds no
    // sample because it has nothing to compare with.
    EXPECT_FALSE(run.sample(19).isEmpty());
    EXPECT_TRUE(run.sample(20).isEmpty());
}

TEST(CycleScenario, MoneyIsAskedForWithABeepAWaitAndOneRetry) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    run.app.settings.BeepBeep = 2;
    // The money display comes up 2 s after the capture: the read after MoneyWait (1.5 s)
    // fails, the retry a second later finds it.
    run.show({125, 5666, 813067}, {2});
    run.showAt(22, {125, 5666, 813067});
    run.start();
    run.runUntil(30);
    // A single beep covers both tries: the retry is silent.
    EXPECT_EQ(run.sound.played(), (std::vector<RecordingSound::Played>{{false, 500, 75}}));
    ASSERT_EQ(run.logLines().size(), 2u);
    EXPECT_EQ(run.logLines()[1], spaced("05/29_18:20__125___56.66_％________813,067_"));
    EXPECT_EQ(run.panel().StartMoney, "813067");
    EXPECT_EQ(run.state().LastMoney, Fixed::fromInt(813067));

    // Money the same as at its base: no money interval, "未認識", no money value for the graph.
    run.showAt(300, {125, 5678, 813067});
    run.runUntil(400);
    ASSERT_EQ(run.logLines().size(), 3u);
    EXPECT_TRUE(run.logLines()[2].ends_with(FormatValue("未認識", 12, 1))) << run.logLines()[2];
    // Unchanged money is kept as "not read" rather than as a rate of zero, so the graph can tell
    // the two apart.
    EXPECT_EQ(run.sample(0).RateM(), kNotRead);
    EXPECT_EQ(run.sound.played().size(), 2u);

    // Money that stays unreadable: the measurement goes on without it.
    run.showAt(500, {125, 5690, 900000}, {2});
    run.runUntil(760);
    ASSERT_EQ(run.logLines().size(), 4u);
    // Experience still gains 56.90 - 56.78 = 0.12 %, and the money gain is written as 0 although
    // the game shows a larger amount.
    EXPECT_TRUE(contains(run.logLines()[3], "    0.12 ％              0    6.0"));
    EXPECT_EQ(run.state().Money.Delta, Fixed());
}

TEST(CycleScenario, ATickDuringTheMoneyWaitFindsNothingDue) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    // The capture at 20 s then waits until 45 s for its money, and the timer keeps ticking
    // meanwhile.
    run.app.settings.MoneyWait = 25000;  // the ticks at 30 s and 40 s fall into the wait
    run.start();
    run.runUntil(60);
    int levelCopies = 0;
    for (const auto& copy : run.windows.copies()) {
        levelCopies += copy.sx == run.app.settings.CaptureArea[0].sx;
    }
    // A second copy of the level would mean that a tick had begun another capture inside the
    // waiting one.
    EXPECT_EQ(levelCopies, 1);
    EXPECT_EQ(run.logLines().size(), 2u);
}

TEST(CycleScenario, LevelAndExperienceAreCopiedBeforeEitherIsRead) {
    Scenario run;
    run.app.settings.Lag = 100;  // reading the level waits at every scan position
    run.show({125, 5666, 0});
    // Comes 50 ms after the capture, while a single step of the level reading already takes 100
    // ms. If experience were copied after the level had been read, it would show 5777.
    run.showAt(20.05, {125, 5777, 0});
    run.start();
    run.runUntil(21);
    ASSERT_EQ(run.logLines().size(), 2u);
    EXPECT_EQ(run.state().ExpRead.toString(), "5666") << "the copy taken with the level's";
}

// Splits at white space, so checks can go by the position of a word and ignore the padding of the
// columns. A percent sign set apart by a space counts as a word.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Every row of the evaluation that moves a base time on a quiet interval, with money reading
// off and on: gains at 18:26 and 18:38 and the quiet interval between them. The 18:38 line
// in the log box, the rate log and the graph counts six minutes, not twelve.
TEST(CycleScenario, QuietIntervalsAreDroppedFromTheNextRate) {
    // One course of the middle interval. Each row starts with the same gain at 18:26 and ends with
    // the same gain at 18:38.
    struct Case {
        const char* name;
        bool moneyScan;
        // 1037 repeats the experience of 18:26, which makes the interval quiet; 1074 is a gain of
        // 0.37 %.
        int expAt1832;  // what the game shows at the 18:32 capture
        int moneyAt1832;
        // The 18:32 line's interval and money rate; none when the interval makes no line.
        const char* elapsedAt1832;
        // A null elapsed time, not this field, tells the test that no line is expected.
        const char* moneyRateAt1832;
        // 1,234 in six minutes gives 12.3. Counted over twelve it would be 6.2, and with money
        // reading off it is 0.0.
        const char* moneyRate;  // the 18:38 line's
    } cases[] = {
        {"experience unchanged, money reading off", false, 1037, 1234, nullptr, nullptr, "0.0"},
        {"experience and money unchanged", true, 1037, 1234, nullptr, nullptr, "12.3"},
        {"experience unchanged, money changed", true, 1037, 2468, "0.0", "12.3", "12.3"},
        {"money unchanged, experience changed", true, 1074, 1234, "6.0", "未認識", "12.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.app.settings.MoneyScan = c.moneyScan;
        run.show({125, 1000, 0});
        run.showAt(280, {125, 1037, 1234});
        run.showAt(640, {125, c.expAt1832, c.moneyAt1832});
        // Gains are added to what the 18:32 capture showed, so the last interval earns 0.37 % and
        // 1,234 in every row.
        run.showAt(1000, {125, c.expAt1832 + 37, c.moneyAt1832 + 1234});
        run.start();
        run.runUntil(1200);

        const std::vector<std::string> lines = run.logLines();
        // The header, 18:20, 18:26 and 18:38, plus the 18:32 line where the interval makes one.
        ASSERT_EQ(lines.size(), c.elapsedAt1832 ? 5u : 4u);
        EXPECT_EQ(lines[2].substr(0, 11), "05/29 18:26");
        if (c.elapsedAt1832) {
            const std::vector<std::string> quiet = words(lines[3]);
            ASSERT_EQ(quiet.size(), 10u) << lines[3];
            EXPECT_EQ(quiet[1], "18:32");
            // Words of a log line: 0 date, 1 time, 2 level, 3 and 4 the experience gain with its
            // sign, 5 money gain, 6 minutes, 7 and 8 the hourly rate with its sign, 9 money rate.
            EXPECT_EQ(quiet[6], c.elapsedAt1832) << lines[3];
            EXPECT_EQ(quiet[9], c.moneyRateAt1832) << lines[3];
        }
        const std::vector<std::string> last = words(lines.back());
        ASSERT_EQ(last.size(), 10u) << lines.back();
        EXPECT_EQ(last[1], "18:38");
        EXPECT_EQ(last[6], "6.0") << lines.back();
        // Had the base time stayed at 18:26, 0.37 % over twelve minutes would give 1.85.
        EXPECT_EQ(last[7], "3.70") << lines.back();
        EXPECT_EQ(last[9], c.moneyRate) << lines.back();

        const auto records = readLines(run.logFolder() + "/給与明細200905月.txt");
        ASSERT_TRUE(records);
        const std::vector<std::string> record = words(records.value().back());
        ASSERT_EQ(record.size(), 10u) << records.value().back();
        EXPECT_EQ(record[1], "18:38");
        // A record also holds the totals and has no percent signs as words of their own, so
        // minutes and rate sit one place later than in the log line.
        EXPECT_EQ(record[7], "6.0");
        EXPECT_EQ(record[8], "3.70");

        EXPECT_EQ(run.sample(0).RateE(), Fixed::parse("3.7").value());
        if (!c.elapsedAt1832) {
            EXPECT_EQ(run.sample(1).RateE(), Fixed()) << "the quiet interval's zero sample";
        }
    }
}

// Starting from level 50, a drop to 49 or a jump to 54 counts as another character, while 53 is
// still taken as levels gained.
TEST(CycleScenario, CharacterChange) {
    struct Case {
        int level;
        bool change;
    } cases[] = {{54, true}, {49, true}, {53, false}};
    for (const Case& c : cases) {
        Scenario run;
        run.show({50, 1000, 0});
        run.showAt(300, {c.level, 2000, 0});
        run.start();
        run.runUntil(400);
        const std::vector<std::string> lines = run.logLines();
        if (c.change) {
            ASSERT_GE(lines.size(), 9u) << c.level;
            EXPECT_EQ(lines[2], kCharacterChangeLine);
            EXPECT_TRUE(lines[3].starts_with(" 経過: 2009/05/29 18:20:00  ～  ")) << lines[3];
            // The change closes the old run with its summary, then writes a new header and a new
            // base line as if logging had just begun. The -1 at the end of that line is money that
            // was not read.
            EXPECT_EQ(lines[lines.size() - 2], kLogHeaderLine);
            EXPECT_EQ(lines.back(), "05/29 18:26" + FormatValue(c.level, 6, 1) +
                                        FormatValue("20.00 ％", 11, 1) + FormatValue(-1, 15, 1));
            EXPECT_EQ(run.panel().StartLv, std::to_string(c.level));
            EXPECT_EQ(run.host.watchDrops, 1);
            // One base for the first character and one for the second.
            EXPECT_EQ(run.host.watchBases, 2);
            EXPECT_TRUE(run.debugHas("Detect Character Change "));
            // GraphAveNum - 1 zero samples restart the averages.
            for (int i = 0; i < 9; ++i) {
                EXPECT_FALSE(run.sample(i).isEmpty());
                EXPECT_EQ(run.sample(i).RateE(), Fixed());
            }
            EXPECT_TRUE(run.sample(9).isEmpty());
        } else {
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_TRUE(lines[2].starts_with(spaced("05/29_18:26___53___10.00_％______________0")))
                << lines[2];
            // No new base is taken, so the line counts 20.00 - 10.00 = 10.00 % as ordinary gain.
            EXPECT_EQ(run.host.watchDrops, 0);
        }
    }
}

// A hand-edited average window of billions: the zero samples stop once the whole buffer is
// zeros, which is all that more of them could do.
TEST(CycleScenario, CharacterChangeWithAHugeAverageWindow) {
    Scenario run;
    // One zero sample for each step of this window would mean about two billion of them, so the
    // loop that adds them needs another limit.
    run.app.settings.GraphAveNum = std::numeric_limits<int>::max();
    run.show({50, 1000, 0});
    run.showAt(300, {54, 2000, 0});
    run.start();
    run.runUntil(400);
    EXPECT_TRUE(run.debugHas("Detect Character Change "));
    const int size = run.host.graph->BufferSize();
    for (int i = 0; i < size; ++i) {
        ASSERT_FALSE(run.sample(i).isEmpty()) << i;
        ASSERT_EQ(run.sample(i).RateE(), Fixed()) << i;
    }
    // The graph reports a window no larger than its buffer, whatever the setting says.
    EXPECT_EQ(run.host.graph->AveNum(), size);
}

TEST(CycleScenario, CharacterChangeDropsTheMoneyBase) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    run.show({50, 1000, 1000});
    run.showAt(300, {54, 2000, 5000});  // another character
    run.showAt(660, {54, 2100, 5600});
    run.start();
    run.runUntil(800);
    // The new character's money base is its first money reading after the change.
    EXPECT_EQ(run.state().Money.Delta, Fixed()) << "not 4,600 from the old character's money";
    EXPECT_TRUE(run.logLines().back().ends_with(FormatValue("未認識", 12, 1)))
        << run.logLines().back();
    // The panel starts afresh from the reading taken at the change: 5,600 - 5,000 = 600. The log
    // line has no money rate yet, because the interval needs a base of its own first.
    EXPECT_EQ(run.panel().StartMoney, "5000");
    EXPECT_EQ(run.panel().ElapseMoney, "600");
}

TEST(CycleScenario, LevelUpInsideAnInterval) {
    Scenario run;
    run.show({10, 9500, 0});
    run.showAt(300, {11, 500, 0});
    run.start();
    run.runUntil(400);
    ASSERT_EQ(run.logLines().size(), 3u);
    // Money reading off: no money gain and a money rate of 0.0.
    EXPECT_EQ(
        run.logLines()[2],
        spaced("05/29_18:26___11__-90.00_％______________0____6.0__-900.00_％__________0.0_"));
    // The interval takes the plain difference, 5.00 - 95.00, and does not add 100 % for the level
    // gained. Over six minutes that is -900 % an hour.
    EXPECT_EQ(run.state().Exp.Delta, Fixed::fromInt(-90));
    EXPECT_EQ(run.panel().ElapseLv, "1");
    // The panel does count through the level: 5.00 % up to level 11 and 5.00 % into it.
    EXPECT_EQ(run.panel().ElapseExp, "10.00 ％");
}

TEST(CycleScenario, FailedReadingsRetryAfter15Seconds) {
    Scenario run;
    // Captures fail at 20, 40 and 60 s. A retry is due 15 s after a failure, but the ticks fall on
    // full tens, so it comes 20 s later.
    run.show({125, 5666, 0}, {1});
    run.showAt(30, {125, 5666, 0}, {0, 1});
    run.showAt(50, {125, 5666, 0}, {0});
    run.showAt(70, {125, 5666, 0});
    run.start();
    run.runUntil(90);
    const std::vector<std::string> lines = run.logLines();
    ASSERT_EQ(lines.size(), 5u);
    // The text names money as failed too, although money reading is off in this run.
    EXPECT_EQ(lines[1], "05/29 18:20  認識失敗  ExpとMoney NG");
    EXPECT_EQ(lines[2], "05/29 18:20  認識失敗  全部 NG");       // at 40 s
    EXPECT_EQ(lines[3], "05/29 18:20  認識失敗  LvとMoney NG");  // at 60 s
    EXPECT_EQ(lines[4].substr(0, 16), "05/29 18:21  125");       // at 80 s
    EXPECT_TRUE(run.debugHas("ImageRecognition misstep :05/29 18:20  認識失敗  全部 NG"));
    // The base time is that of the first good capture, at 80 s. The three failed ones leave no
    // trace in it.
    EXPECT_EQ(run.state().MeasureTime.Previous, 3600 + 80);
}

TEST(CycleScenario, ALevelTooLargeForAnIntegerIsAFailedReading) {
    struct Case {
        const char* level;
        // The largest int is still a level; one more does not fit and has to end as -1, the mark
        // of a failed reading.
        int lvRead;
    } cases[] = {{"2147483647", 2147483647}, {"2147483648", -1}};
    for (const Case& c : cases) {
        Scenario run;
        Settings& s = run.app.settings;
        s.CaptureArea[0].ex = 80;  // room for ten digits
        // The level is drawn as text because the second value is too large for an int. The normal
        // picture is rendered after the area was widened, then the level area is wiped so that
        // nothing of the old level shows beside the new digits.
        PixelBlock client = GameScreen::render(s, run.readings);
        const CaptureRect& a = s.CaptureArea[0];
        for (int y = a.sy; y < a.sy + a.ey; ++y) {
            for (int x = a.sx; x < a.sx + a.ex; ++x) {
                client.at(x, y) = GameScreen::kBackground;
            }
        }
        GameScreen::drawText(client, s, 0, a.sx, a.sy, c.level, GameScreen::kInk[0]);
        run.windows.setClient(run.game, std::move(client));
        run.start();
        run.runUntil(21);
        EXPECT_EQ(run.state().LvRead, c.lvRead) << c.level;
        ASSERT_EQ(run.logLines().size(), 2u);
        // The line must report a failure exactly when the level came out as -1, so the first row
        // also proves that ten digits can be read.
        EXPECT_EQ(run.logLines()[1].starts_with("05/29 18:20  認識失敗  LvとMoney NG"),
                  c.lvRead < 0)
            << run.logLines()[1];
    }
}

TEST(CycleScenario, GameWindowMissing) {
    Scenario run;
    run.windows.close(run.game);
    run.start();
    run.runUntil(760);
    // Captures were tried at 20, 380 and 740 s, so two more tries found the popup already up and
    // did not show it again.
    ASSERT_EQ(run.popup.calls().size(), 1u) << "shown once while it stays up";
    EXPECT_EQ(run.popup.text(), "KARVU Client 2.0が起動していません");
    EXPECT_EQ(run.popup.caption(), "エラー");
    EXPECT_EQ(run.popup.fontSize(), 14);
    EXPECT_TRUE(run.app.PopupShown);
    EXPECT_EQ(run.logLines().size(), 1u);
    EXPECT_FALSE(run.debugHas("Lost KARVU Client 2.0 Then Capture Stop "));

    // The window comes back under the title the settings search for, with a new handle. That
    // handle must be stored before show, and the window brought to the front, or the capture at
    // 1100 s would not find the game readable.
    run.game = run.windows.addWindow(run.app.settings.TargetWindowName, {});
    run.windows.setForeground(run.game);
    run.show(run.readings);
    run.runUntil(1100);  // the next try is at 1100 s, 6 minutes after the last
    EXPECT_FALSE(run.popup.visible());
    EXPECT_FALSE(run.app.PopupShown);
    // The header and the first base line: the tries without a window wrote nothing to the log box.
    EXPECT_EQ(run.logLines().size(), 2u);

    // Not logging, in debug mode: the popup and the debug entry.
    run.measurement.SwitchLogging(LoggingMode::Stop);
    run.windows.close(run.game);
    run.app.DebugMode = true;
    run.measurement.CaptureImage();
    EXPECT_TRUE(run.popup.visible());
    EXPECT_TRUE(run.debugHas("Lost KARVU Client 2.0 Then Capture Stop "));
}

TEST(CycleScenario, GameBehindAnotherWindow) {
    Scenario run;
    const WindowHandle other = run.windows.addWindow("editor", PixelBlock(100, 100));
    run.windows.setForeground(other);
    run.start();
    run.runUntil(20);
    EXPECT_EQ(run.measurement.cycle().BackgroundCount, 1);
    // A hidden game is tried again after 15 s rather than after the usual six minutes.
    EXPECT_EQ(run.measurement.cycle().NextCaptureTime - localSeconds(run.clock.localTime()), 15);
    EXPECT_TRUE(run.windows.copies().empty());
    // The retry at 40 s still finds the editor in front. The next is due at 55 s and runs with the
    // tick at 60 s.
    run.at(45, [&] { run.windows.setForeground(run.game); });
    run.runUntil(60);
    EXPECT_EQ(run.logLines().size(), 2u) << "captured at the first tick after 15 s";
    EXPECT_EQ(run.logLines()[1].substr(0, 11), "05/29 18:20");
    EXPECT_EQ(run.measurement.cycle().BackgroundCount, 0);

    // Every 481st retry in a row feeds the graph a zero sample (one each 20 s here).
    run.at(400, [&] { run.windows.setForeground(other); });
    run.runUntil(400 + 480 * 20);
    // The tries run from 420 s in steps of 20 s, so the one at 400 + 480 * 20 is number 480, one
    // short of the sample.
    EXPECT_EQ(run.measurement.cycle().BackgroundCount, 480);
    EXPECT_TRUE(run.sample(0).isEmpty());
    run.runUntil(400 + 481 * 20);
    // The count starts again from zero, so a further sample would need another full series of
    // retries.
    EXPECT_EQ(run.measurement.cycle().BackgroundCount, 0);
    ASSERT_FALSE(run.sample(0).isEmpty());
    EXPECT_EQ(run.sample(0).RateE(), Fixed());
    EXPECT_EQ(run.sample(0).RateM(), Fixed());
    EXPECT_TRUE(run.sample(1).isEmpty());
    EXPECT_EQ(run.host.graphRefreshes.back(), MeasurementHost::GraphRefresh::Keep);
}

TEST(CycleScenario, StopAndRestartKeepTheMoneyBase) {
    Scenario run;
    run.app.settings.MoneyScan = true;
    run.show({125, 1000, 1000});
    run.showAt(300, {125, 1100, 1500});
    run.start();
    run.runUntil(390);
    // 1,500 - 1,000, read at 381.5 s. This reading is the base the second run goes on from.
    EXPECT_EQ(run.state().Money.Delta, Fixed::fromInt(500));
    run.stop();
    EXPECT_EQ(run.host.menus.runCaption, "開始");
    EXPECT_FALSE(run.timer->enabled());

    run.showAt(900, {125, 1200, 2000});
    run.showAt(1200, {125, 1300, 2600});
    // After the start delay the second run captures at 1020 s and 1380 s. The 2,000 read at the
    // first of these does not replace the money base.
    run.at(1000, [&] { run.start(); });
    run.runUntil(1400);
    // The gain of the new run counts from the last money reading of the earlier one.
    EXPECT_EQ(run.state().Money.Delta, Fixed::fromInt(1100));
    EXPECT_EQ(run.state().MoneyRate, *Fixed::parse("3.96"));  // 1100 over 1000 s
    // Gain and minutes stand side by side but cover different spans: 6.0 belongs to the experience
    // interval, while the money rate uses the 1000 s since the last money reading.
    EXPECT_TRUE(contains(run.logLines().back(), "          1,100    6.0")) << run.logLines().back();
    EXPECT_TRUE(contains(run.logLines().back(), "         4.0 "));
}

TEST(CycleScenario, SummaryWhenClosingWhileLogging) {
    Scenario run;
    run.showAt(300, {126, 1234, 0});
    run.start();
    run.runUntil(400);
    run.app.Closing = true;
    run.measurement.DisplayResult(DisplayMode::Summary);
    const std::string& text = run.log.text();
    // The gain runs through the level: 100 - 56.66 + 12.34 = 55.68 %. Money was not read at the
    // last capture, hence -1, and its gain stays 0.
    const std::string block =
        " 経過: 2009/05/29 18:20:00  ～  2009/05/29 18:26:00  ＝  0日 0時 6分間\r\n"
        "    開始  Lv: 125    Exp:  56.66 ％    両:               0 \r\n"
        "    終了  Lv: 126    Exp:  12.34 ％    両:              -1 \r\n"
        "    増加  Lv:   1    Exp:  55.68 ％    両:               0 \r\n"
        "\r\n\r\n";
    // Guards the subtraction in the next check, which would wrap around if the log were shorter
    // than the block.
    ASSERT_GE(text.size(), block.size());
    EXPECT_EQ(text.substr(text.size() - block.size()), block);
    EXPECT_TRUE(run.debugHas("Measure Result Data Display Complete "));

    // Once closing, a capture does nothing.
    const std::size_t copies = run.windows.copies().size();
    run.measurement.CaptureImage();
    EXPECT_EQ(run.windows.copies().size(), copies);

    // Stopped: the summary adds nothing.
    run.measurement.SwitchLogging(LoggingMode::Stop);
    const std::string before = run.log.text();
    run.measurement.DisplayResult(DisplayMode::Summary);
    EXPECT_EQ(run.log.text(), before);
}

TEST(CycleScenario, AnErrorEscapingACycleIsLoggedAndTheNextTickMeasures) {
    Scenario run;
    run.showAt(300, {125, 5700, 0});
    run.showAt(660, {125, 5750, 0});
    // The error is raised at the capture at 380 s, when the first rate goes to the graph. The one
    // at 740 s gets through.
    run.host.throwOnGraphDisplay = true;
    run.start();
    run.runUntil(400);
    EXPECT_TRUE(run.debugHas("Error Trap : timCaptureInterval : CODE1000  graph view gone"));
    // If the mark stayed set after the error, later ticks would take the capture as still running.
    EXPECT_FALSE(run.measurement.cycle().CaptureBusy);
    EXPECT_EQ(run.logLines().size(), 2u) << "the failed cycle wrote no line";
    run.runUntil(760);
    ASSERT_EQ(run.logLines().size(), 3u);
    // 57.50 - 57.00: the base had already moved to the reading of the failed cycle. Counted from
    // 56.66 the gain would be 0.84 %.
    EXPECT_TRUE(contains(run.logLines()[2], "0.50 ％")) << run.logLines()[2];
}

TEST(CycleScenario, DebugModeMarksAndPreviews) {
    Scenario run;
    run.app.DebugMode = true;
    run.app.settings.MoneyScan = true;
    run.showAt(300, {125, 5700, 900000});
    run.start();
    run.runUntil(400);
    // Two captures, each previewing level, experience and money in the order of their area
    // numbers.
    EXPECT_EQ(run.host.previews, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(run.host.previewWidths[2], run.app.settings.CaptureArea[2].ex);
    // Step 2 is left out on purpose and must be absent, as checked after the loop.
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        EXPECT_TRUE(run.debugHas("Procedure of Mirvalto " + std::to_string(n) + " ")) << n;
    }
    EXPECT_FALSE(run.debugHas("Procedure of Mirvalto 2 "));
    EXPECT_TRUE(run.debugHas("Useally Measure Data Display Complete "));
}

}  // namespace
}  // namespace mv
