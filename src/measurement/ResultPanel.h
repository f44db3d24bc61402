#pragma once

#include <string>

namespace mv {

// The result panel of the frame "測定状況" as plain data: the twelve captions under "時 刻",
// "Lv", "Exp" and "両" in the rows "開始：", "最終：", "増加：". The captions are also the run's
// memory of its start values: the increases and the summary are read back from them.
struct ResultPanel {
    std::string StartTime, StartLv, StartExp, StartMoney;
    std::string EndTime, EndLv, EndExp, EndMoney;
    std::string ElapseTime, ElapseLv, ElapseExp, ElapseMoney;
};

}  // namespace mv
