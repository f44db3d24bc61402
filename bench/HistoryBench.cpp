/*
 * Times the history reader on a folder of generated monthly logs. The first call of the benchmark
 * builds the logs before its timed loop, and they stay until the process exits, so the repetitions
 * read the same files. Records are made day by day and gathered in one string per month, which is
 * written out when the month changes and once more at the end. What the reader returns goes into
 * the counters, so records it missed would show as a count below the million.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "BenchMain.h"
#include "app/Cp932.h"
#include "app/Paths.h"
#include "app/TextFile.h"
#include "history/HistoryReader.h"
#include "measurement/RateLog.h"

const char* const kMeasures =
    "History: reading a million one-minute records from monthly rate logs, ms min/median/max and "
    "RSS growth";

namespace mv {
namespace {

constexpr int kRecordsPerDay = 480;  // eight hours at one a minute
// At 480 a day this fills 2083 days and leaves 160 records for the last one.
constexpr int kRecords = 1'000'000;

// The peak of the whole process so far, in kilobytes on Linux. It never falls, so a difference of
// two calls is 0 unless a new peak was reached between them.
long maxRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Six years of monthly text files (about 70), written by the program's own record builder:
// one record a minute from 15:00, a level-up every 200 records, a death now and then.
class SixYears {
  public:
    SixYears() {
        m_folder = utf8Path(std::filesystem::temp_directory_path() / "mv-history-bench");
        std::error_code ec;
        // The folder's name is fixed, so files left by an earlier run would otherwise be read and
        // counted too.
        std::filesystem::remove_all(fsPath(m_folder), ec);
        std::filesystem::create_directories(fsPath(m_folder), ec);
        MeasurementState m;
        m.Lv.Current = 1;
        m.ElapsedMinutes = Fixed::fromInt(1);
        int written = 0;
        std::string bytes;
        int fileMonth = 0;
        for (DayNumber day = 20454; written < kRecords; ++day) {  // from 1 January 2026
            const CivilDate date = civilDate(day);
            if (date.month != fileMonth) {
                // Must come before m_fileYear changes: December's records are written when
                // January's first day arrives, and still need the old year in their file name. The
                // first day also gets here, as no month equals 0, and flush then writes nothing.
                flush(bytes, fileMonth);
                fileMonth = date.month;
                m_fileYear = date.year;
                bytes = toCp932(kRateLogTextHeader) + "\r\n";
            }
            for (int i = 0; i < kRecordsPerDay && written < kRecords; ++i, ++written) {
                const Fixed before = m.ExpRead;
                const bool levelUp = written % 200 == 199;
                const bool death = written % 997 == 0;
                m.ExpRead =
                    levelUp ? Fixed::fromInt(12) : before + Fixed::fromInt(death ? -300 : 50);
                // Clamped before the gain is taken: a death at 112 gives 0, not -188, and a gain
                // of -1.12.
                m.ExpRead = std::max(m.ExpRead, Fixed());
                m.Lv.Current += levelUp ? 1 : 0;
                m.Exp.Delta = (m.ExpRead - before) / Fixed::fromInt(100);
                m.Money.Delta = Fixed::fromInt(120 + i % 7);
                m.Money.Current = m.Money.Current + m.Money.Delta;
                m.ExpRate = m.Exp.Delta * Fixed::fromInt(60);
                char stamp[16];
                // The stamp carries no year, only the file name does. The last minute of a day is
                // i = 479, 22:59, so no day's records cross midnight.
                std::snprintf(stamp, sizeof stamp, "%02d/%02d %02d:%02d", date.month, date.day,
                              15 + i / 60, i % 60);
                bytes += rateLogRecord(stamp, m, false) + "\r\n";
            }
        }
        flush(bytes, fileMonth);
    }
    ~SixYears() {
        std::error_code ec;
        std::filesystem::remove_all(fsPath(m_folder), ec);
    }
    const std::string& folder() const { return m_folder; }
    int files() const { return m_files; }

  private:
    void flush(const std::string& bytes, int month) {
        if (month == 0) {
            return;
        }
        char name[32];
        std::snprintf(name, sizeof name, "%04d%02d", m_fileYear, month);
        (void)writeFileAtomic(joinPath(m_folder, "給与明細" + std::string(name) + "月.txt"), bytes);
        ++m_files;
    }

    std::string m_folder;
    int m_fileYear = 0;
    int m_files = 0;
};

// The history's whole reading: every file of the folder summed by day, as --history and the
// window do it.
void BM_ReadMillionRecords(benchmark::State& state) {
    static const SixYears logs;
    // Taken after the logs are built, so the memory used in writing them is not counted as growth.
    const long rssBefore = maxRssKb();
    std::size_t days = 0;
    std::int64_t minutes = 0;
    for (auto _ : state) {
        const History history = readHistory(logs.folder());
        days = history.days.size();
        minutes = 0;
        for (const auto& [day, totals] : history.days) {
            minutes += totals.minutesTenths / 10;
        }
    }
    state.counters["files"] = logs.files();
    state.counters["days"] = static_cast<double>(days);
    state.counters["records"] = static_cast<double>(minutes);  // one minute each
    state.counters["maxrss_growth_kb"] = static_cast<double>(maxRssKb() - rssBefore);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadMillionRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(minMedianMax)
    ->Repetitions(9);

}  // namespace
}  // namespace mv
