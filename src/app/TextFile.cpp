#include "app/TextFile.h"

#include "app/Cp932.h"
#include "platform/FileSystem.h"

namespace mv {
namespace {

// Error number n of the file system as an error of what failed; ok for 0.
Status failure(int n, const std::string& what) {
    return n == 0 ? Status() : Status(Error::fromErrno(n, what));
}

// Hands the rest of an open file to take, a chunk at a time, until the end or a failure.
Status readChunks(files::File& file, const std::string& path,
                  const std::function<Status(std::string_view chunk)>& take) {
    char chunk[65536];
    for (;;) {
        std::size_t got = 0;
        if (int n = file.read(chunk, sizeof chunk, got)) {
            return failure(n, "cannot read " + path);
        }
        if (got == 0) {
            return {};
        }
        if (Status taken = take({chunk, got}); !taken.ok()) {
            return taken;
        }
    }
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of(files::separators());
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Status writeLine(const std::string& path, std::string_view line, LineMode mode) {
    files::File file;
    const auto openMode =
        mode == LineMode::Append ? files::OpenMode::Append : files::OpenMode::Create;
    if (int n = file.open(path, openMode)) {
        return failure(n, "cannot open " + path);
    }
    std::string bytes = toCp932(line);
    bytes += "\r\n";
    // A line that cannot be written whole (a full disk) is taken back, so that the file only
    // ever holds whole lines and the next line does not continue a fragment.
    std::uint64_t before = 0;
    if (int n = file.size(before)) {
        return failure(n, "cannot write " + path);
    }
    Status written = failure(file.write(bytes), "cannot write " + path);
    if (!written.ok()) {
        (void)file.truncate(before);
    }
    if (int n = file.close(); n && written.ok()) {
        return failure(n, "cannot close " + path);
    }
    return written;
}

namespace {

// Writes the bytes of a file in its temporary file and returns the outcome.
using FillTemporary = std::function<Status(files::File& temp, const std::string& tempPath)>;

// The replace of writeFileAtomic with the new bytes from fill.
Status replaceAtomically(const std::string& path, const FillTemporary& fill,
                         const BeforeReplace& beforeReplace) {
    // A link (a file kept in a synced folder) stays a link: its final target is replaced.
    std::string target;
    if (int n = files::replacementTarget(path, target)) {
        return failure(n, "cannot replace " + path);
    }
    // A read-only file stays as it is, although the folder would let it be replaced.
    if (int n = files::mayReplace(target)) {
        return failure(n, "cannot replace " + path);
    }
    files::File file;
    std::string temp;
    if (int n = file.createTemporary(target, temp)) {
        return failure(n, "cannot create a temporary file beside " + target);
    }
    Status status = fill(file, temp);
    if (status.ok()) {
        status = failure(file.sync(), "cannot sync " + temp);
    }
    if (int n = file.close(); n && status.ok()) {
        status = failure(n, "cannot close " + temp);
    }
    if (status.ok() && beforeReplace) {
        status = beforeReplace();
    }
    if (status.ok()) {
        status = failure(files::replace(temp, target), "cannot replace " + target);
    }
    if (!status.ok()) {
        (void)files::remove(temp);
        return status;
    }
    // Make the replace itself durable; a folder that cannot be synced does not undo the write.
    files::syncFolder(folderOf(target));
    return {};
}

}  // namespace

Status writeFileAtomic(const std::string& path, std::string_view bytes,
                       const BeforeReplace& beforeReplace) {
    return replaceAtomically(
        path,
        [&](files::File& temp, const std::string& tempPath) {
            return failure(temp.write(bytes), "cannot write " + tempPath);
        },
        beforeReplace);
}

Status writeTextFileAtomic(const std::string& path, std::string_view utf8Text,
                           const BeforeReplace& beforeReplace) {
    return writeFileAtomic(path, toCp932(utf8Text), beforeReplace);
}

Result<std::string> readFileBytes(const std::string& path, std::uint64_t maxBytes) {
    files::File file;
    if (int n = file.open(path, files::OpenMode::Read)) {
        return Error::fromErrno(n, "cannot open " + path);
    }
    std::string bytes;
    Status read = readChunks(file, path, [&](std::string_view chunk) -> Status {
        if (chunk.size() > maxBytes - bytes.size()) {
            return Error{kFileTooLargeError,
                         "more than " + std::to_string(maxBytes) + " bytes in " + path};
        }
        bytes += chunk;
        return {};
    });
    if (!read.ok()) {
        return read.error();
    }
    return bytes;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        if (lf != std::string_view::npos && end > start && text[end - 1] == '\r') {
            --end;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

Result<std::vector<std::string>> readLines(const std::string& path) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes.ok()) {
        return bytes.error();
    }
    return splitLines(fromCp932(bytes.value()));
}

Result<std::uint64_t> fileLength(const std::string& path) {
    if (!files::exists(path)) {
        return std::uint64_t{0};
    }
    files::File file;
    std::uint64_t bytes = 0;
    if (int n = file.open(path, files::OpenMode::Read); n || (n = file.size(bytes))) {
        return Error::fromErrno(n, "cannot open " + path);
    }
    return bytes;
}

Status removeEmptyFile(const std::string& path) {
    const Result<std::uint64_t> length = fileLength(path);
    if (!length.ok() || length.value() != 0 || !files::exists(path)) {
        return length.status();
    }
    return failure(files::remove(path), "cannot remove " + path);
}

Status copyFile(const std::string& from, const std::string& to) {
    files::File source;
    if (int n = source.open(from, files::OpenMode::Read)) {
        return failure(n, "cannot open " + from);
    }
    return replaceAtomically(to,
                             [&](files::File& temp, const std::string& tempPath) {
                                 return readChunks(source, from, [&](std::string_view chunk) {
                                     return failure(temp.write(chunk), "cannot write " + tempPath);
                                 });
                             },
                             {});
}

}  // namespace mv
