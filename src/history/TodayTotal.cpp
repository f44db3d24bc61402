#include "history/TodayTotal.h"

#include "history/HistoryReader.h"
#include "history/HistoryText.h"

namespace mv {

void TodayTotal::start(const std::string& logFolder, DayNumber today) {
    const CivilDate date = civilDate(today);
    const int months = date.year * 12 + date.month - 1 - 11;
    m_logged = readHistory(logFolder, {}, {months / 12, months % 12 + 1}).days;
    m_run.clear();
    m_runStamp.clear();
    m_runTally.reset();
}

void TodayTotal::add(const std::string& record, const std::string& loggingStamp) {
    if (!m_runTally || loggingStamp != m_runStamp) {
        m_runStamp = loggingStamp;
        m_runTally.emplace(RateLogPeriod{std::stoi(loggingStamp.substr(0, 4)),
                                         std::stoi(loggingStamp.substr(4, 2))});
    }
    m_runTally->add(record, m_run);
}

std::int64_t TodayTotal::experience(DayNumber day) const {
    std::int64_t sum = 0;
    for (const HistoryDays* days : {&m_logged, &m_run}) {
        if (auto it = days->find(day); it != days->end()) {
            sum += it->second.expHundredths;
        }
    }
    return sum;
}

std::string todayText(std::int64_t hundredths) {
    return std::string("今日 ") + (hundredths >= 0 ? "+" : "") + scaledText(hundredths, 2) + " %";
}

}  // namespace mv
