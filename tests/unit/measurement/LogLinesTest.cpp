/*
 * Checks the text builders of the measurement output against exact strings: the log box lines, the
 * rate file records, the elapsed time and the number read back from a caption. Most cases fill a
 * MeasurementState by hand, pass it with a time text to one builder and compare the result, so no
 * clock, window or file is involved. In expected strings run through spaced, an underscore stands
 * for a blank, which keeps column widths countable. Widths are counted in display columns, where a
 * full-width character takes two.
 */
#include <gtest/gtest.h>

#include "Spaced.h"
#include "app/Cp932.h"
#include "measurement/CaptionValue.h"
#include "measurement/ElapsedText.h"
#include "measurement/LogLines.h"
#include "measurement/RateLog.h"

namespace mv {
namespace {

using test::spaced;

Fixed fx(const char* text) {
    // The result is dereferenced unchecked, so the text must be one that parse accepts.
    return *Fixed::parse(text);
}

// The measurement of the worked shapes: 05/29 18:30, level 125 at 56.78 %, money 1234567,
// gains of 0.12 % and 421500 over 600 seconds.
MeasurementState workedMeasurement() {
    // The values belong together and must be changed together. ExpRead is in hundredths of a
    // percent, so 5678 is 56.78 %. Rates are per hour: 0.12 % in 600 s is 0.12 * 6 = 0.72, and
    // 421500 * 6 = 2,529,000, held in thousands as 2529.
    MeasurementState s;
    s.LvRead = 125;
    s.Lv.Current = 125;
    s.ExpRead = fx("5678");
    s.MoneyRead = fx("1234567");
    s.Money.Current = fx("1234567");
    s.Exp.Delta = fx("0.12");
    s.Money.Delta = fx("421500");
    s.MeasureTime.Elapsed = 600;
    s.MoneyTime.Elapsed = 600;
    s.ElapsedMinutes = fx("10");
    s.ExpRate = fx("0.72");
    s.MoneyRate = fx("2529");
    return s;
}

TEST(LogLines, WorkedShapes) {
    MeasurementState s = workedMeasurement();
    EXPECT_EQ(firstLine("05/29 18:30", s), spaced("05/29_18:30__125___56.78_％______1,234,567_"));
    EXPECT_EQ(measurementLine("05/29 18:30", s, true),
              spaced("05/29_18:30__125____0.12_％________421,500___10.0____0.72_％_____2,529.0_"));
    EXPECT_EQ(s.MoneyTime.Elapsed, 0) << "a shown money rate uses up its interval";
    EXPECT_EQ(DisplayWidth(kLogHeaderLine), 73);
    EXPECT_EQ(DisplayWidth(measurementLine("05/29 18:30", s, false)), 73);
}

// A money interval above zero shows the rate whether scanning is on or off. With no interval,
// scanning decides between the not-recognized text and a plain 0.0; the value in MoneyRead does
// not change the outcome.
TEST(LogLines, MoneyRateColumnForms) {
    struct Case {
        bool moneyScan;
        std::int64_t moneyElapsed;
        const char* moneyRate;
        const char* moneyRead;
        const char* column;
    } cases[] = {
        {false, 0, "0", "-1", "_________0.0_"},     {false, 600, "2529", "-1", "_____2,529.0_"},
        {true, 600, "2529", "-1", "_____2,529.0_"}, {true, 0, "0", "-1", "_____未認識_"},
        {true, 0, "0", "1234567", "_____未認識_"},  // read, but no interval to rate
    };
    for (const Case& c : cases) {
        // A fresh state for each case, because measurementLine may set the money interval to 0 and
        // would spoil the next one.
        MeasurementState s = workedMeasurement();
        s.MoneyTime.Elapsed = c.moneyElapsed;
        s.MoneyRate = fx(c.moneyRate);
        s.MoneyRead = fx(c.moneyRead);
        const std::string line = measurementLine("05/29 18:30", s, c.moneyScan);
        // The tail is cut by byte length, not by columns, since each character of 未認識 takes three
        // bytes in UTF-8 but two columns.
        EXPECT_EQ(line.substr(line.size() - std::string(spaced(c.column)).size()), spaced(c.column))
            << c.moneyScan << " " << c.moneyElapsed << " " << c.moneyRead;
        EXPECT_EQ(DisplayWidth(line), 73);
    }
}

TEST(LogLines, LevelUpInsideAnIntervalAndMoneyNotRead) {
    MeasurementState s = workedMeasurement();
    // A level-up makes the plain difference negative, for example from 95 % to 5 %. The line shows
    // it uncorrected, and the rate follows: -90 * 6 = -540.
    s.Exp.Delta = fx("-90");
    s.ExpRate = fx("-540");
    s.MoneyRead = kNotRead;
    s.Money.Delta = Fixed();
    s.MoneyRate = Fixed();
    // The rate overflows its column by one: the line grows, nothing is cut.
    EXPECT_EQ(measurementLine("05/29 18:30", s, false),
              spaced("05/29_18:30__125__-90.00_％______________0___10.0__-540.00_％"
                     "__________0.0_"));
    // The first line prints MoneyRead, not Money.Current, which still holds 1234567 here, so a
    // missing reading appears as -1.
    EXPECT_EQ(firstLine("05/29 18:30", s), spaced("05/29_18:30__125___56.78_％_____________-1_"));
}

TEST(LogLines, FailureLinePerReading) {
    struct Case {
        int lv;
        const char* exp;
        const char* money;
        const char* text;
    } cases[] = {
        {-1, "-1", "-1", "全部 NG"},       {5, "-1", "-1", "ExpとMoney NG"},
        {-1, "100", "-1", "LvとMoney NG"}, {-1, "-1", "7", "LvとExp NG"},
        {5, "-1", "7", "Exp NG"},          {-1, "100", "7", "Lv NG"},
    };
    for (const Case& c : cases) {
        MeasurementState s;
        s.LvRead = c.lv;
        s.ExpRead = fx(c.exp);
        s.MoneyRead = fx(c.money);
        EXPECT_EQ(failureLine("05/29 18:30", s), std::string("05/29 18:30  認識失敗  ") + c.text);
    }
}

TEST(RateLogRecord, WorkedShapesAre124Columns) {
    // The state can be const here, unlike for measurementLine, which uses up the money interval.
    const MeasurementState s = workedMeasurement();
    const std::string text = rateLogRecord("05/29 18:30", s, false);
    const std::string csv = rateLogRecord("05/29 18:30", s, true);
    EXPECT_EQ(text, spaced("05/29_18:30____125________56.78_________1,234,567_________0.12______"
                           "______421,500_______10.0___________0.72________2,529.00_"));
    // The comma separates fields in this form, so numbers lose their thousands commas: 1,234,567
    // becomes 1234567.
    EXPECT_EQ(csv, spaced("05/29_18:30_,__125__,_____56.78__,________1234567__,______0.12__,____"
                          "______421500__,____10.0__,________0.72__,______2529.00_"));
    EXPECT_EQ(DisplayWidth(text), 124);
    EXPECT_EQ(DisplayWidth(csv), 124);
}

TEST(RateLogRecord, TooWideValueIsNeverCut) {
    MeasurementState s = workedMeasurement();
    s.Money.Current = fx("123456789012");  // 15 characters with its commas, 14 fit
    const std::string text = rateLogRecord("05/29 18:30", s, false);
    // One column too many in the field, and FormatValue lengthens its trailing run by as much.
    EXPECT_EQ(DisplayWidth(text), 126);
    // The blanks on both sides show that the value is whole and still apart from its neighbours.
    EXPECT_NE(text.find(" 123,456,789,012 "), std::string::npos);
}

// The end comes first, then the start. Seconds are dropped before subtracting, so 10:00:59 to
// 10:01:00 counts as one minute although one second passed. A time without seconds gives no
// result.
TEST(ElapsedText, CountsClockMinutes) {
    EXPECT_EQ(ElapsedText("2009/05/29 20:35:00", "2009/05/29 18:30:00"), "0日 2時 5分間");
    EXPECT_EQ(ElapsedText("2009/05/30 00:00:10", "2009/05/29 23:59:30"), "0日 0時 1分間");
    EXPECT_EQ(ElapsedText("2009/05/29 10:01:00", "2009/05/29 10:00:59"), "0日 0時 1分間");
    EXPECT_EQ(ElapsedText("2009/06/01 10:00:00", "2009/05/29 09:59:00"), "3日 0時 1分間");
    EXPECT_EQ(ElapsedText("2009/05/29 10:00", "2009/05/29 09:59:00"), std::nullopt);
}

// Blanks between digits are skipped and reading stops at the first character that cannot continue
// the number, so " 1 2.5x" gives 12.5 and a date gives its year. Text with no number, such as the
// dashes, counts as 0.
TEST(CaptionValue, ReadsTheLeadingNumber) {
    struct Case {
        const char* caption;
        const char* value;
    } cases[] = {
        {"56.78 ％", "56.78"}, {"", "0"},           {"------", "0"},
        {"-1", "-1"},          {" 1 2.5x", "12.5"}, {"2009/05/29", "2009"},
        {"-90.00 ％", "-90"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(captionValue(c.caption), fx(c.value)) << c.caption;
    }
    // Twenty digits do not fit, and the caller gets no value instead of a wrong one.
    EXPECT_EQ(captionValue("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace mv
