#include "history/HistoryReader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/Paths.h"
#include "history/RateLogName.h"
#include "history/RateLogTally.h"
#include "platform/FileSystem.h"

namespace mv {

namespace {

constexpr std::size_t kChunkBytes = 1 << 18;

struct LogFile {
    std::string name;
    std::string path;
    std::uint64_t bytes = 0;
};

std::vector<LogFile> logFiles(const std::string& folder) {
    std::vector<LogFile> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(fsPath(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        LogFile file{utf8Path(it->path().filename()), utf8Path(it->path()), 0};
        if (!hasRateLogExtension(file.name)) {
            continue;
        }
        file.bytes = it->file_size(typeError);
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(),
              [](const LogFile& a, const LogFile& b) { return a.name < b.name; });
    return files;
}

// Feeds the file's lines to tally; false when it could not be read to its end.
bool readLines(const LogFile& file, RateLogTally& tally, HistoryDays& days,
               const std::function<bool(std::size_t)>& advanced) {
    files::File handle;
    if (handle.open(file.path, files::OpenMode::Read) != 0) {
        return false;
    }
    std::string buffer(kChunkBytes, '\0');
    std::size_t kept = 0;  // the start of a line that the previous piece ended in
    auto addLine = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            tally.add(line, days);
        }
    };
    for (;;) {
        if (kept == buffer.size()) {
            buffer.resize(buffer.size() * 2);  // a line longer than a piece
        }
        std::size_t got = 0;
        if (handle.read(buffer.data() + kept, buffer.size() - kept, got) != 0) {
            return false;
        }
        if (got == 0) {
            addLine(std::string_view(buffer.data(), kept));
            return true;
        }
        const std::string_view piece(buffer.data(), kept + got);
        std::size_t start = 0;
        for (std::size_t lf = piece.find('\n'); lf != std::string_view::npos;
             lf = piece.find('\n', start)) {
            addLine(piece.substr(start, lf - start));
            start = lf + 1;
        }
        kept = piece.size() - start;
        std::copy(piece.begin() + static_cast<std::ptrdiff_t>(start), piece.end(), buffer.begin());
        if (!advanced(got)) {
            return true;
        }
    }
}

}  // namespace

std::string historyLogFolder(const std::string& saveFolder) {
    return joinPath(saveFolder, "log");
}

History readHistory(const std::string& logFolder, const HistoryProgress& progress,
                    RateLogPeriod earliest) {
    History history;
    std::vector<LogFile> files = logFiles(logFolder);
    std::erase_if(files, [&](const LogFile& file) {
        const std::optional<RateLogPeriod> period = rateLogPeriod(file.name);
        return period &&
               std::pair(period->year, period->month) < std::pair(earliest.year, earliest.month);
    });
    std::uint64_t total = 0;
    for (const LogFile& file : files) {
        total += file.bytes;
    }
    std::uint64_t done = 0;
    bool going = true;
    auto advanced = [&](std::size_t bytes) {
        done += bytes;
        going = !progress || progress(std::min(done, total), total);
        return going;
    };
    for (const LogFile& file : files) {
        if (!going) {
            break;
        }
        const std::optional<RateLogPeriod> period = rateLogPeriod(file.name);
        if (!period) {
            history.notes.push_back({file.name, 0, true, false});
            continue;
        }
        RateLogTally tally(*period);
        const bool whole = readLines(file, tally, history.days, advanced);
        ++history.files;
        if (tally.skipped() > 0 || !whole) {
            history.notes.push_back({file.name, tally.skipped(), false, !whole});
        }
    }
    return history;
}

}  // namespace mv
