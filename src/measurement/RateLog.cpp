/*
 * Names the rate log, formats its records and appends them to it. RateLog turns the settings and
 * the run's stamp into a path and hands over to appendRateLogLines, which sees to the folder, the
 * header and the lines. Nothing is remembered between calls: each one asks the file itself whether
 * a header is due.
 */
#include "measurement/RateLog.h"

#include "app/FormatValue.h"
#include "app/Paths.h"
#include "app/TextFile.h"

namespace mv {

std::string rateLogPath(const Settings& settings, const std::string& loggingStamp) {
    const std::string period =
        settings.SaveDistance ? loggingStamp.substr(0, 6) + "月" : loggingStamp;
    return joinPath(joinPath(settings.SaveFolder, "log"),
                    settings.SaveFile + period + (settings.SaveCsv ? ".csv" : ".txt"));
}

std::string rateLogRecord(const std::string& stamp, const MeasurementState& s, bool csv) {
    // Both separators are two characters wide, so the field widths (97 in all) line up alike in
    // either form.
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

Status appendRateLogLines(const std::string& path, const std::string& lines) {
    const std::string folder = utf8Path(fsPath(path).parent_path());
    if (!FileExists(folder)) {
        if (Status made = MakeFolder(folder); !made) {
            return made;
        }
    }
    // A file that is missing (deleted, or renamed by a change of the file settings) or empty
    // (its header once refused by a full disk) starts with its header, in one write with the
    // lines that found it so.
    const Result<std::uint64_t> length = fileLength(path);
    // A length that cannot be read counts as no header due, so a header never lands among lines
    // the file may already hold.
    const bool headerDue = length.ok() && length.value() == 0;
    if (!headerDue && lines.empty()) {
        return {};
    }
    std::string text;
    if (headerDue) {
        text = path.ends_with(".csv") ? kRateLogCsvHeader : kRateLogTextHeader;
        text += lines.empty() ? "" : "\r\n";
    }
    text += lines;
    Status written = writeLine(path, text, LineMode::Append);
    // A failed write may have created the file without filling it. The removal's own result is
    // ignored, so the caller gets the write's error.
    if (!written && headerDue) {
        (void)removeEmptyFile(path);
    }
    return written;
}

Status RateLog(const Settings& settings, const std::string& loggingStamp, const std::string& text,
               RateLogMode mode) {
    if (loggingStamp.empty()) {
        return {};
    }
    return appendRateLogLines(rateLogPath(settings, loggingStamp),
                              mode == RateLogMode::Header ? std::string() : text);
}

}  // namespace mv
