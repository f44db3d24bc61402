#include "measurement/RateLog.h"

#include "app/FormatValue.h"
#include "app/Paths.h"
#include "app/TextFile.h"

namespace mv {

namespace {

std::string logFolder(const Settings& settings) {
    return joinPath(settings.SaveFolder, "log");
}

}  // namespace

std::string rateLogPath(const Settings& settings, const std::string& loggingStamp) {
    const std::string period =
        settings.SaveDistance ? loggingStamp.substr(0, 6) + "月" : loggingStamp;
    return joinPath(logFolder(settings),
                    settings.SaveFile + period + (settings.SaveCsv ? ".csv" : ".txt"));
}

std::string rateLogRecord(const std::string& stamp, const MeasurementState& s, bool csv) {
    const char* sep = csv ? " ," : "  ";
    auto field = [&](auto value, int width, int decimals) {
        return FormatValue(value, width, 1, decimals, csv);
    };
    return stamp + sep + field(s.Lv.Current, 6, 0) + sep +
           field(s.ExpRead / Fixed::fromInt(100), 11, 2) + sep + field(s.Money.Current, 16, 0) +
           sep + field(s.Exp.Delta, 11, 2) + sep + field(s.Money.Delta, 17, 0) + sep +
           field(s.ElapsedMinutes, 9, 1) + sep + field(s.ExpRate, 13, 2) + sep +
           field(s.MoneyRate, 14, 2);
}

Status RateLog(const Settings& settings, const std::string& loggingStamp, const std::string& text,
               RateLogMode mode) {
    if (loggingStamp.empty()) {
        return {};
    }
    const std::string folder = logFolder(settings);
    if (!FileExists(folder)) {
        if (Status made = MakeFolder(folder); !made) {
            return made;
        }
    }
    const std::string path = rateLogPath(settings, loggingStamp);
    // A file that went missing during the run (deleted, or renamed by a change of the file
    // settings) starts again with its header, and the record that found it missing follows.
    if (!FileExists(path)) {
        const char* header = settings.SaveCsv ? kRateLogCsvHeader : kRateLogTextHeader;
        if (Status written = writeLine(path, header, LineMode::Create); !written) {
            return written;
        }
    }
    return mode == RateLogMode::Header ? Status() : appendLine(path, text);
}

}  // namespace mv
