/*
 * Follows rate log data from file name to daily totals. The name supplies the year and month, the
 * parser turns a line into scaled integers or rejects it, and the tally adds accepted records to
 * their days, using the previous record to work out level-ups. The text helpers are checked last,
 * turning scaled integers back into decimals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Cp932.h"
#include "history/HistoryText.h"
#include "history/RateLogName.h"
#include "history/RateLogTally.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

TEST(RateLogNameTest, TheDatePartIsTheLastDigitsBeforeTheExtension) {
    struct Case {
        const char* name;
        std::optional<RateLogPeriod> period;
    };
    // Either six digits before 月 or twelve directly before the extension are taken, counted from
    // the right: alt2202612月 splits into alt2 and 202612. Month 13, or 24:60 as the time, makes
    // the whole name invalid.
    const Case cases[] = {
        {"給与明細200905月.txt", RateLogPeriod{2009, 5}},
        {"給与明細200905291830.csv", RateLogPeriod{2009, 5}},
        {"alt2202612月.csv", RateLogPeriod{2026, 12}},  // a base name ending in digits
        {"x2024202612312359.txt", RateLogPeriod{2026, 12}},
        {"200901月.txt", RateLogPeriod{2009, 1}},  // an empty base name
        {"給与明細.txt", std::nullopt},
        {"給与明細200913月.txt", std::nullopt},
        {"給与明細200905292460.txt", std::nullopt},
        {"給与明細20090529183.txt", std::nullopt},  // 11 digits
        {"給与明細200905月.log", std::nullopt},
        {"給与明細2009x5月.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rateLogPeriod(c.name), c.period) << c.name;
    }
}

TEST(RateLogRecordTest, ReadsBothFormsAndNothingElse) {
    // The writer's own worked shapes, a wide money value, a death and a level-up gain.
    const std::string text =
        "05/29 18:30     125        56.78         1,234,567         0.12            421,500   "
        "    10.0           0.72        2,529.00 ";
    const std::string csv =
        "05/29 18:30 ,   125  ,     56.78  ,        1234567  ,      0.12  ,          421500  ,  "
        "  10.0  ,        0.72  ,      2529.00 ";
    // Both lines describe the same record, so one set of expectations serves them. Decimals become
    // scaled integers: 56.78 is 5678 hundredths and 10.0 minutes is 100 tenths.
    for (const std::string& line : {text, csv}) {
        const auto entry = parseRateLogRecord(line);
        ASSERT_TRUE(entry) << line;
        EXPECT_EQ(entry->month * 100 + entry->day, 529);
        EXPECT_EQ(entry->hour * 100 + entry->minute, 1830);
        EXPECT_EQ(entry->level, 125);
        EXPECT_EQ(entry->expHundredths, 5678);
        EXPECT_EQ(entry->gainHundredths, 12);
        EXPECT_EQ(entry->moneyGain, 421500);
        EXPECT_EQ(entry->minutesTenths, 100);
    }
    // Grouping commas may appear in the level too, and the money gain needs more than 32 bits.
    const auto wide = parseRateLogRecord(
        "12/31 23:59  1,000         2.30  1,234,567,890,123       -94.82     -1,000,000,000,000"
        "       6.0        -948.20   -10,000,000.00 ");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->level, 1000);
    EXPECT_EQ(wide->gainHundredths, -9482);
    EXPECT_EQ(wide->moneyGain, -1000000000000);

    // Each entry departs from a valid record, mostly in one place, so a parser that is lenient
    // there shows up. The stamp is 11 characters long, and substr(11) keeps the rest of the record
    // unchanged behind a replacement stamp of the same length.
    const std::string notRecords[] = {
        "",
        text.substr(0, 100),  // cut off
        text + "  1.00 ",     // a ninth field
        "05/29 18:30     125        56.7          1,234,567         0.12            421,500   "
        "    10.0           0.72        2,529.00 ",  // one decimal where two belong
        "05/29 18:30     125        56.78         1,234,567         0.12            421,500   "
        "    10.0           0.72        2,529.00 05/29 18:36 ",  // joined with the next
        "05/29 18:30 ,   125  ,     56.78  ,        1,234,567  ,      0.12  ,          421500  "
        ",    10.0  ,        0.72  ,      2529.00 ",  // grouping in the CSV form
        "05/29 18:30 ,   125  ,     56.78  ,        1234567  ,      0.12  ,          421500  ,  "
        "  10.0  ,        0.72  ",  // CSV, a field short
        "05/29 18:30 ,   125  ,     56.78  ,,        1234567  ,      0.12  ,          421500  "
        ",    10.0  ,        0.72  ,      2529.00 ",
        "13/29 18:30" + text.substr(11),
        "05/32 18:30" + text.substr(11),
        "05/29 24:00" + text.substr(11),
        "05/29 18:60" + text.substr(11),
        "5/29 18:30 " + text.substr(11),
        "05/29 18:30     125        56.78         1,234,567         0.12            421,500   "
        "    10.0           0.72        2,529.00x",
        "05/29 18:30     125        56.78         1,,234,567         0.12            421,500  "
        "     10.0           0.72        2,529.00 ",
    };
    for (const std::string& line : notRecords) {
        EXPECT_FALSE(parseRateLogRecord(line)) << line;
    }
}

// A record of the text form from its level, experience and written gain (percent).
std::string record(const char* stamp, int level, const char* exp, const char* gain) {
    // The columns add up to 125 characters with an 11-character stamp. Every record carries a
    // money gain of 7 and 6.0 minutes, which makes the day totals easy to count.
    char line[200];
    std::snprintf(line, sizeof line, "%s  %6d  %11s  %16s  %11s  %17s  %9s  %13s  %14s ", stamp,
                  level, exp, "0", gain, "7", "6.0", "0.00", "0.00");
    return line;
}

TEST(RateLogTallyTest, LevelUpsCountOnlyOverTheRecordBefore) {
    HistoryDays days;
    // Records have no year, so it comes from this period; a January stamp in a log for December
    // 2026 falls in 2027.
    RateLogTally tally({2026, 12});
    struct Step {
        std::string line;
        RateLogTally::Line kind;
    };
    // A level-up is worth 100 per level plus the change in experience: from level 10 at 90.00 to
    // 11 at 20.00 is 100 + 20 - 90 = 30. In the steps that count so, the written gain equals the
    // plain difference from the record before, here -70.00. The step to level 15 writes -9.00
    // where the difference is 0, so it stays as written. A skipped line keeps the base, while a
    // header clears it.
    const Step steps[] = {
        {toCp932(kRateLogTextHeader), RateLogTally::Line::Header},
        {record("12/31 23:00", 10, "90.00", "-5.00"), RateLogTally::Line::Record},   // as written
        {record("12/31 23:06", 11, "20.00", "-70.00"), RateLogTally::Line::Record},  // +30, 1 level
        {"garbage ソ", RateLogTally::Line::Skipped},
        {record("12/31 23:12", 14, "10.00", "-10.00"), RateLogTally::Line::Record},  // +290, 3
        {record("12/31 23:18", 15, "10.00", "-9.00"), RateLogTally::Line::Record},   // no base
        {record("12/31 23:24", 3, "50.00", "1.00"),
         RateLogTally::Line::Record},  // another character
        {record("01/01 00:00", 4, "49.00", "-1.00"), RateLogTally::Line::Record},  // next year, +99
        {toCp932(kRateLogCsvHeader), RateLogTally::Line::Header},
        {record("01/01 00:06", 5, "49.00", "0.00"), RateLogTally::Line::Record},  // no base
    };
    for (const Step& step : steps) {
        EXPECT_EQ(tally.add(step.line, days), step.kind) << step.line;
    }
    EXPECT_EQ(tally.skipped(), 1);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(isoDateText(days.begin()->first), "2026-12-31");
    // Five records fall on this day: 5 * 60 = 300 tenths of a minute, the gains in hundredths, 1 +
    // 3 = 4 levels and 5 * 7 = 35 money.
    EXPECT_EQ(days.begin()->second, (DayTotals{300, -500 + 3000 + 29000 - 900 + 100, 4, 35}));
    EXPECT_EQ(isoDateText(days.rbegin()->first), "2027-01-01");
    EXPECT_EQ(days.rbegin()->second, (DayTotals{120, 9900, 1, 14}));
}

TEST(HistoryTextTest, ScaledValuesKeepTheirSignAndDecimals) {
    // The whole part of -50 / 100 is 0 and has no sign of its own, so the minus must be written
    // separately.
    EXPECT_EQ(scaledText(-50, 2), "-0.50");
    EXPECT_EQ(scaledText(12345, 2), "123.45");
    EXPECT_EQ(scaledText(5, 1), "0.5");
    EXPECT_EQ(scaledText(-1234567890123, 0), "-1234567890123");
    EXPECT_EQ(historyLine("2027-01-01", {125, -905, 3, 40000}),
              "2027-01-01\t12.5\t-9.05\t3\t40000");
}

}  // namespace
}  // namespace mv
