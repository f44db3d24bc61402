#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "app/DateTime.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "commands/HistoryCommand.h"
#include "measurement/RateLog.h"
#include "run/App.h"
#include "config/ConfigFile.h"
#include "run/AppConfig.h"
#include "support/FakeApp.h"
#include "support/TestFolder.h"

namespace mv {
namespace {

// A few weeks of play written by the program's own rate log writer, and what the player
// really gained each day, kept by the test from the game's side: the experience counted as
// level × 100 + the bar, so a level-up inside a record adds its whole levels.
class PlayThrough {
  public:
    explicit PlayThrough(std::string home) : m_home(std::move(home)) {}

    struct Day {
        std::int64_t tenths = 0;      // minutes
        std::int64_t hundredths = 0;  // experience
        std::int64_t levels = 0;
        std::int64_t money = 0;
    };

    // A run with these file settings, its first reading at start (no record: the base).
    void startRun(const std::string& base, bool csv, bool monthly, const LocalTime& start,
                  int level, std::int64_t exp, std::int64_t money) {
        m_settings = Settings{};
        m_settings.SaveFolder = m_home;
        m_settings.SaveFile = base;
        m_settings.SaveCsv = csv;
        m_settings.SaveDistance = monthly;
        m_stamp = loggingStampText(start);
        m_now = start;
        newBase(level, exp, money);
        ASSERT_TRUE(RateLog(m_settings, m_stamp, "", RateLogMode::Header).ok());
    }

    // The player switched character: the evaluation takes the new one's first reading as its
    // base and writes no record for it.
    void changeCharacter(int minutes, int level, std::int64_t exp, std::int64_t money) {
        advance(minutes);
        newBase(level, exp, money);
    }

    // A reading `minutes` after the last one, written as one record.
    void reading(int minutes, int level, std::int64_t exp, std::int64_t moneyGain) {
        advance(minutes);
        MeasurementState m;
        m.Lv.Current = level;
        m.ExpRead = Fixed::fromInt(exp);
        m.Money.Current = Fixed::fromInt(m_money + moneyGain);
        m.Exp.Delta = Fixed::fromRaw((exp - m_exp) * 100);
        m.Money.Delta = Fixed::fromInt(moneyGain);
        m.ElapsedMinutes = Fixed::fromInt(minutes);
        m.ExpRate = Fixed::fromRaw((exp - m_exp) * 100 * 60 / minutes);
        m.MoneyRate = Fixed::fromInt(moneyGain * 60 / minutes) / Fixed::fromInt(1000);
        ASSERT_TRUE(RateLog(m_settings, m_stamp,
                            rateLogRecord(lineStampText(m_now), m, m_settings.SaveCsv),
                            RateLogMode::Record)
                        .ok());

        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", m_now.year, m_now.month, m_now.day);
        Day& day = m_days[date];
        day.tenths += minutes * 10;
        day.money += moneyGain;
        if (m_firstOfBase) {
            // Nothing in the file tells what came before the run's first record.
            day.hundredths += exp - m_exp;
        } else {
            day.hundredths += (level - m_level) * 10000 + exp - m_exp;
            day.levels += level - m_level;
        }
        m_firstOfBase = false;
        m_level = level;
        m_exp = exp;
        m_money += moneyGain;
    }

    // Lines that are not records, written into the file of the current run.
    void garbage(const std::string& line) {
        ASSERT_TRUE(appendLine(rateLogPath(m_settings, m_stamp), line).ok());
    }
    // A record in the current form under a stamp the calendar or the clock does not have.
    void impossibleRecord(const std::string& stamp) {
        MeasurementState m;
        m.Lv.Current = m_level;
        m.ExpRead = Fixed::fromInt(m_exp);
        m.Exp.Delta = Fixed::fromInt(1);
        m.ElapsedMinutes = Fixed::fromInt(6);
        garbage(rateLogRecord(stamp, m, m_settings.SaveCsv));
    }

    std::string expected() const {
        std::string text = "date\tminutes\texp\tlevels\tmoney\n";
        for (const auto& [date, day] : m_days) {
            std::ostringstream line;
            line << date << '\t' << day.tenths / 10 << '.' << day.tenths % 10 << '\t'
                 << (day.hundredths < 0 ? "-" : "") << std::abs(day.hundredths) / 100 << '.'
                 << (std::abs(day.hundredths) % 100 < 10 ? "0" : "")
                 << std::abs(day.hundredths) % 100 << '\t' << day.levels << '\t' << day.money
                 << '\n';
            text += line.str();
        }
        return text;
    }

  private:
    void advance(int minutes) {
        std::int64_t seconds = localSeconds(m_now) + minutes * 60;
        const std::int64_t days = seconds / 86400;
        const auto ymd =
            std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
        seconds %= 86400;
        m_now = {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())),
                 static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60)};
    }
    void newBase(int level, std::int64_t exp, std::int64_t money) {
        m_level = level;
        m_exp = exp;
        m_money = money;
        m_firstOfBase = true;
    }

    std::string m_home;
    Settings m_settings;
    std::string m_stamp;
    LocalTime m_now;
    int m_level = 0;
    std::int64_t m_exp = 0;  // hundredths of a percent
    std::int64_t m_money = 0;
    bool m_firstOfBase = true;
    std::map<std::string, Day> m_days;
};

class HistoryCommandTest : public ::testing::Test {
  protected:
    int history(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return HistoryCommand::run(
            args, home, [] { return nullptr; }, out, err);
    }

    test::TestFolder folder;
    std::string home = folder.path();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HistoryCommandTest, SumsEveryKindOfRateLogDayByDayAsThePlayerGained) {
    PlayThrough play(home);
    // A monthly text file: two runs of 11 December, a level-up inside a record, a death.
    play.startRun("給与明細", false, true, {2026, 12, 11, 20, 0}, 98, 9500, 1000);
    play.reading(10, 98, 9712, 1500);
    play.reading(10, 99, 230, 1234567);  // 98 at 97.12 % to 99 at 2.30 %
    play.reading(6, 99, 180, 0);         // a death
    play.garbage("garbage");
    play.garbage("12/11 20:40      99        1.80       1,236,067         0.00  ");  // cut off
    play.startRun("給与明細", false, true, {2026, 12, 11, 22, 0}, 99, 5000, 2000);
    play.reading(30, 101, 40, 10);  // the first record after a pause crosses two levels: no base
    play.reading(30, 103, 10, 10);  // two levels inside one record
    // A run that starts on New Year's Eve in the same file and goes on into January.
    play.startRun("給与明細", false, true, {2026, 12, 31, 23, 0}, 103, 10, 0);
    play.reading(50, 103, 510, 300);
    play.reading(20, 104, 5, 300);  // 00:10 on 1 January, still in December's file
    play.impossibleRecord("02/30 01:00");
    // Per-run files under another base name, CSV, across New Year as well, with a character
    // change in between.
    play.startRun("alt2", true, false, {2026, 12, 31, 23, 40}, 50, 5000, 0);
    play.reading(15, 50, 5600, 0);
    play.reading(15, 51, 100, 999);  // 00:10 on 1 January
    play.changeCharacter(5, 12, 3300, 50);
    play.reading(10, 12, 3900, 25);
    play.impossibleRecord("01/01 25:00");
    play.impossibleRecord("02/29 10:00");  // 2027 is no leap year
    // A monthly CSV file of January and a per-run text file.
    play.startRun("給与明細", true, true, {2027, 1, 2, 9, 0}, 104, 5, 10);
    play.reading(60, 104, 2005, 40000);
    play.reading(6, 104, 1905, 0);  // a death
    play.startRun("給与明細", false, false, {2027, 1, 2, 18, 0}, 104, 1905, 10);
    play.reading(60, 105, 5, 1);
    ASSERT_TRUE(
        writeLine(joinPath(joinPath(home, "log"), "memo.txt"), "not a rate log", LineMode::Create)
            .ok());

    EXPECT_EQ(history({"--history"}), HistoryCommand::kPrinted);
    EXPECT_EQ(out.str(), play.expected());
    EXPECT_EQ(err.str(),
              "alt2202612312340.csv: 2 lines skipped, not records\n"
              "memo.txt: no year and month in its name, not read\n"
              "給与明細202612月.txt: 3 lines skipped, not records\n");
}

TEST_F(HistoryCommandTest, ReadsTheConfiguredSaveFolder) {
    test::TestFolder saves;
    test::FakeApp run(home);
    App& app = run.app;
    app.settings.SaveFolder = saves.path();
    ConfigFile(configContextOf(app), ConfigMode::Write);
    PlayThrough play(saves.path());
    play.startRun("給与明細", false, true, {2026, 5, 29, 18, 0}, 10, 0, 0);
    play.reading(6, 10, 12, 34);

    EXPECT_EQ(history({"--home", home, "--history"}), HistoryCommand::kPrinted);
    EXPECT_EQ(out.str(), play.expected());
}

TEST_F(HistoryCommandTest, TellsWhenThereIsNothingToReadOrTheArgumentsAreWrong) {
    EXPECT_EQ(history({"--history"}), HistoryCommand::kNoRateLog);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("no rate log"), std::string::npos);

    ASSERT_TRUE(MakeFolder(joinPath(home, "log")).ok());
    ASSERT_TRUE(
        writeLine(joinPath(joinPath(home, "log"), "給与明細.txt"), "x", LineMode::Create).ok());
    EXPECT_EQ(history({"--history"}), HistoryCommand::kNoRateLog);

    for (const std::vector<std::string>& args : {std::vector<std::string>{"--history", "--home"},
                                                 {"--history", "--dump"},
                                                 {"--history", "--history"}}) {
        EXPECT_EQ(history(args), HistoryCommand::kBadArguments) << args.back();
        EXPECT_EQ(err.str(), "usage: mirvalto --history [--home DIR]\n");
    }
}

}  // namespace
}  // namespace mv
