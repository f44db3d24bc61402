/*
 * Answers each query by reading small text files under /proc, /sys and the os-release locations
 * afresh and turning them into records made mostly of strings. The helpers at the top read, split
 * and convert text; the methods choose the files and fill the records. A file that cannot be read
 * comes back as empty text, so a missing source usually ends as an empty field and not as an
 * error. Nothing is cached and the two members are set only by the constructor, so the queries
 * need no order among themselves.
 */
#include "platform/linux/LinuxSystemInfo.h"

#include <utmpx.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace mv {

namespace {

namespace fs = std::filesystem;

// Text of nothing but blanks gives an empty string. The result is a copy, so it may outlive the
// text behind the view.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// The whole file, or empty when it cannot be read.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream out;
    // Copied until the end is reached, because files under /proc report a size of zero and cannot
    // be read by their size.
    out << in.rdbuf();
    return out.str();
}

std::string readLine(const std::string& path) {
    const std::string text = readText(path);
    // Without a newline find gives npos, and substr then takes the whole text.
    return trim(std::string_view(text).substr(0, text.find('\n')));
}

// Reads the digits at the start and ignores what follows: "16384 kB" gives 16384. Leading blanks,
// a sign, no digits or a value beyond 64 bits give nullopt, so callers trim first.
std::optional<std::uint64_t> toNumber(std::string_view s) {
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end == s.data()) {
        return std::nullopt;
    }
    return v;
}

// "key : value" lines of /proc files, split into the blank-line separated blocks.
std::vector<std::map<std::string, std::string>> keyValueBlocks(const std::string& text,
                                                               char separator) {
    // Starting with one empty block keeps back() valid from the first line on.
    std::vector<std::map<std::string, std::string>> blocks(1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (trim(line).empty()) {
            // Several blank lines in a row open only one new block.
            if (!blocks.back().empty()) {
                blocks.emplace_back();
            }
            continue;
        }
        const auto at = line.find(separator);
        if (at != std::string::npos) {
            // Only the first separator splits, so with '=' the line "A=b=c" gives the value "b=c".
            // emplace keeps the first value when a key repeats within a block.
            blocks.back().emplace(trim(line.substr(0, at)), trim(line.substr(at + 1)));
        }
    }
    // A blank line at the end, or empty text, leaves an unfilled block that callers should not
    // see.
    if (blocks.back().empty()) {
        blocks.pop_back();
    }
    return blocks;
}

// A missing key and an empty value look the same to the caller.
std::string valueOf(const std::map<std::string, std::string>& block, const std::string& key) {
    const auto it = block.find(key);
    return it == block.end() ? std::string() : it->second;
}

// Shell-style value of os-release: quotes removed, backslash escapes undone.
std::string unquote(std::string_view v) {
    // Quotes go only as a matching pair; the length check keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The character after a backslash is taken literally; a backslash at the very end has
        // nothing to escape and stays.
        if (v[i] == '\\' && i + 1 < v.size()) {
            ++i;
        }
        out += v[i];
    }
    return out;
}

// The date-time text of the management service: yyyymmddhhmmss.000000 and the offset from UTC
// in minutes.
std::string cimDateTime(std::time_t t) {
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return {};
    }
    char text[64];
    // tm_gmtoff is in seconds east of UTC: 32400 becomes "+540" and -3600 becomes "-060". The sign
    // is printed apart from the number so that the zero padding applies to the three digits alone.
    const long offset = tm.tm_gmtoff / 60;
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d.000000%c%03ld", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  offset < 0 ? '-' : '+', offset < 0 ? -offset : offset);
    return text;
}

struct MemInfo {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    std::uint64_t swapTotal = 0;
    std::uint64_t swapFree = 0;
};

// /proc/meminfo in bytes; nullopt when it has no MemTotal.
std::optional<MemInfo> readMemInfo(const std::string& path) {
    std::map<std::string, std::uint64_t> kb;
    std::istringstream in(readText(path));
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find(':');
        if (at == std::string::npos) {
            continue;
        }
        // The value still carries its unit, as in "16384 kB"; toNumber stops at the blank.
        if (const auto v = toNumber(trim(line.substr(at + 1)))) {
            kb[line.substr(0, at)] = *v;
        }
    }
    if (!kb.contains("MemTotal")) {
        return std::nullopt;
    }
    MemInfo m;
    m.total = kb["MemTotal"] * 1024;
    // Kernels that do not report MemAvailable get MemFree instead, which leaves out reclaimable
    // caches and so is usually lower. For keys that are absent, operator[] supplies 0, so missing
    // swap lines count as no swap.
    m.available = (kb.contains("MemAvailable") ? kb["MemAvailable"] : kb["MemFree"]) * 1024;
    m.swapTotal = kb["SwapTotal"] * 1024;
    m.swapFree = kb["SwapFree"] * 1024;
    return m;
}

// Counts login sessions, not different people: one user on two terminals counts twice. setutxent
// rewinds the process-wide position in the records before the walk.
int countUsers() {
    int users = 0;
    setutxent();
    while (const utmpx* entry = getutxent()) {
        if (entry->ut_type == USER_PROCESS) {
            ++users;
        }
    }
    endutxent();
    return users;
}

// "32K", "1M" or a plain byte count, in kilobytes.
std::optional<std::uint64_t> cacheKilobytes(const std::string& size) {
    if (size.empty()) {
        return std::nullopt;
    }
    const auto number = toNumber(size);
    if (!number) {
        return std::nullopt;
    }
    // toNumber has already stopped at the suffix, so only the unit is left to apply: "32K" gives
    // 32, "1M" gives 1024 and a plain "65536" gives 64.
    switch (size.back()) {
        case 'K':
            return *number;
        case 'M':
            return *number * 1024;
        case 'G':
            return *number * 1024 * 1024;
        default:
            return *number / 1024;
    }
}

// A folder that is missing or cannot be read gives an empty list, as the error_code overloads
// report instead of throwing. The order is that of text, so cpu10 comes before cpu2; sorting makes
// the result independent of the order the folder is listed in.
std::vector<fs::path> sortedEntries(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix)) {
            out.push_back(it->path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Brings "0x8086" to the bare "8086" that the id list and knownVendor are keyed by.
std::string hexId(const std::string& sysValue) {
    std::string v = trim(sysValue);
    if (v.starts_with("0x")) {
        v = v.substr(2);
    }
    return v;
}

// Vendor and device names from the PCI id list, when the system has one.
std::string pciName(const std::string& listPath, const std::string& vendor,
                    const std::string& device) {
    std::ifstream in(listPath);
    std::string line;
    std::string vendorName;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (vendorName.empty()) {
            // Vendor lines start in the first column with four hex digits and two blanks; a length
            // above 6 means that a name follows.
            if (line[0] != '\t' && line.size() > 6 && line.compare(0, 4, vendor) == 0) {
                vendorName = trim(line.substr(4));
            }
            continue;
        }
        if (line[0] != '\t') {
            break;  // the vendor's device list has ended
        }
        // One tab marks a device of the vendor, two tabs a subsystem of a device, which is passed
        // over.
        if (line.size() > 6 && line[1] != '\t' && line.compare(1, 4, device) == 0) {
            return vendorName + " " + trim(line.substr(5));
        }
    }
    // An unlisted device still gets its vendor's name; the result is empty when the list or the
    // vendor is missing.
    return vendorName;
}

std::string knownVendor(const std::string& vendor) {
    static const std::map<std::string, std::string> names{
        {"8086", "Intel"},  {"1002", "AMD"},  {"10de", "NVIDIA"},    {"1af4", "Red Hat"},
        {"15ad", "VMware"}, {"1234", "QEMU"}, {"80ee", "VirtualBox"}};
    const auto it = names.find(vendor);
    return it == names.end() ? std::string() : it->second;
}

}  // namespace

LinuxSystemInfo::LinuxSystemInfo(std::string root, std::function<std::string()> screenMode)
    : m_root(std::move(root)), m_screenMode(std::move(screenMode)) {}

OperatingSystemInfo LinuxSystemInfo::operatingSystem() {
    OperatingSystemInfo os;
    std::string release = readText(path("/etc/os-release"));
    if (release.empty()) {
        release = readText(path("/usr/lib/os-release"));
    }
    const auto blocks = keyValueBlocks(release, '=');
    // Blank lines in os-release have no meaning, so the blocks they produced are merged again.
    std::map<std::string, std::string> fields;
    for (const auto& block : blocks) {
        fields.insert(block.begin(), block.end());
    }
    os.Caption = unquote(valueOf(fields, "PRETTY_NAME"));
    if (os.Caption.empty()) {
        // trim removes the joining blank when either part is missing.
        os.Caption =
            trim(unquote(valueOf(fields, "NAME")) + " " + unquote(valueOf(fields, "VERSION")));
    }
    os.Version = readLine(path("/proc/sys/kernel/osrelease"));
    os.BuildType = readLine(path("/proc/sys/kernel/version"));

    os.LocalDateTime = cimDateTime(std::time(nullptr));
    std::istringstream stat(readText(path("/proc/stat")));
    std::string line;
    while (std::getline(stat, line)) {
        if (line.starts_with("btime ")) {
            if (const auto boot = toNumber(trim(line.substr(6)))) {
                os.LastBootUpTime = cimDateTime(static_cast<std::time_t>(*boot));
            }
        }
    }
    // The login records are the system's own, not part of a tree given for tests.
    if (m_root.empty()) {
        os.NumberOfUsers = std::to_string(countUsers());
    }

    if (const auto mem = readMemInfo(path("/proc/meminfo"))) {
        os.FreePhysicalMemory = std::to_string(mem->available);
        os.TotalVisibleMemorySize = std::to_string(mem->total);
        // Virtual memory is counted as physical memory plus swap: 8 GiB available and 2 GiB of
        // free swap give 10 GiB.
        os.FreeVirtualMemory = std::to_string(mem->available + mem->swapFree);
        os.TotalVirtualMemorySize = std::to_string(mem->total + mem->swapTotal);
    }
    return os;
}

std::vector<ProcessorInfo> LinuxSystemInfo::processors() {
    std::vector<ProcessorInfo> out;
    std::set<std::string> packagesSeen;
    for (const auto& cpu : keyValueBlocks(readText(path("/proc/cpuinfo")), ':')) {
        if (!cpu.contains("processor")) {
            continue;  // the machine-wide block some architectures add at the end
        }
        // Each logical processor has its own block, but only the first one of a package is
        // reported. Blocks without a "physical id" share the empty key and so become a single
        // entry.
        if (!packagesSeen.insert(valueOf(cpu, "physical id")).second) {
            continue;
        }
        ProcessorInfo p;
        p.Name = valueOf(cpu, "model name");
        if (p.Name.empty()) {
            p.Name = valueOf(cpu, "cpu model");
        }
        const std::string family = valueOf(cpu, "cpu family");
        const std::string model = valueOf(cpu, "model");
        const std::string stepping = valueOf(cpu, "stepping");
        if (allDigits(model) && allDigits(stepping)) {
            // Model in the high part, stepping in the low byte: model 158 with stepping 10 gives
            // 158 * 256 + 10 = 40458.
            p.Revision = std::to_string(*toNumber(model) * 256 + *toNumber(stepping));
        }
        if (!family.empty()) {
            const std::string vendor = valueOf(cpu, "vendor_id");
            const std::string arch = vendor == "GenuineIntel"   ? "Intel64"
                                     : vendor == "AuthenticAMD" ? "AMD64"
                                                                : vendor;
            p.Description =
                trim(arch + " Family " + family + " Model " + model + " Stepping " + stepping);
        }
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<CacheInfo> LinuxSystemInfo::caches() {
    // Each cache once however many processors share it, summed per level.
    std::map<int, std::uint64_t> kilobytesPerLevel;
    // The key is level/type/id, so the data and instruction caches of one core both count: four
    // cores with 32K of each make 256 for level 1.
    std::set<std::string> seen;
    for (const auto& cpu : sortedEntries(path("/sys/devices/system/cpu"), "cpu")) {
        // Passes over neighbours such as cpufreq and cpuidle.
        if (!allDigits(cpu.filename().string().substr(3))) {
            continue;
        }
        for (const auto& index : sortedEntries(cpu / "cache", "index")) {
            const std::string level = readLine((index / "level").string());
            const std::string type = readLine((index / "type").string());
            std::string id = readLine((index / "id").string());
            if (id.empty()) {
                // Without an id, the list of processors sharing the cache identifies it, since
                // each of them shows the same list.
                id = readLine((index / "shared_cpu_list").string());
            }
            const auto size = cacheKilobytes(readLine((index / "size").string()));
            // The insert comes last so that an entry with no usable level or size does not claim
            // the key.
            if (!allDigits(level) || !size || !seen.insert(level + "/" + type + "/" + id).second) {
                continue;
            }
            kilobytesPerLevel[static_cast<int>(*toNumber(level))] += *size;
        }
    }
    std::vector<CacheInfo> out;
    for (const auto& [level, kilobytes] : kilobytesPerLevel) {
        // out.size() is read before the entry is added, so the numbering starts at 0, with the
        // lowest level first.
        out.push_back({"L" + std::to_string(level) + " Cache",
                       "Cache Memory " + std::to_string(out.size()), std::to_string(kilobytes)});
    }
    return out;
}

std::vector<VideoControllerInfo> LinuxSystemInfo::videoControllers() {
    std::vector<VideoControllerInfo> out;
    const std::string release = readLine(path("/proc/sys/kernel/osrelease"));
    for (const auto& card : sortedEntries(path("/sys/class/drm"), "card")) {
        if (!allDigits(card.filename().string().substr(4))) {
            continue;  // connectors such as card0-HDMI-A-1
        }
        const fs::path device = card / "device";
        std::error_code ec;
        // The driver entry is a link whose last part is the driver's name; if it cannot be read,
        // the name stays empty.
        const std::string driver = fs::read_symlink(device / "driver", ec).filename().string();
        const std::string vendor = hexId(readLine((device / "vendor").string()));
        const std::string product = hexId(readLine((device / "device").string()));

        VideoControllerInfo v;
        for (const char* list : {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids"}) {
            if (v.Name.empty() && !vendor.empty()) {
                v.Name = pciName(path(list), vendor, product);
            }
        }
        if (v.Name.empty() && !vendor.empty()) {
            // Without a list entry the ids themselves are shown, after the vendor's name if
            // knownVendor has it.
            v.Name = trim(knownVendor(vendor) + " [" + vendor + ":" + product + "]");
        }
        if (!driver.empty()) {
            v.Name = trim(v.Name + " (" + driver + ")");
        }
        v.AdapterRAM = readLine((device / "mem_info_vram_total").string());
        v.DriverVersion =
            driver.empty() ? std::string() : readLine(path("/sys/module/" + driver + "/version"));
        if (v.DriverVersion.empty() && !driver.empty()) {
            v.DriverVersion = release;  // a driver built into the kernel has the kernel's version
        }
        out.push_back(std::move(v));
    }
    const std::string mode = m_screenMode ? m_screenMode() : std::string();
    // The mode is attached to the first adapter only; if no card was found, an otherwise blank
    // record is added to carry it.
    if (!mode.empty()) {
        if (out.empty()) {
            out.emplace_back();
        }
        out.front().VideoModeDescription = mode;
    }
    return out;
}

ComputerSystemInfo LinuxSystemInfo::computerSystem() {
    return {readLine(path("/sys/class/dmi/id/sys_vendor")),
            readLine(path("/sys/class/dmi/id/product_name"))};
}

std::optional<MemoryStatus> LinuxSystemInfo::memoryStatus() {
    const auto mem = readMemInfo(path("/proc/meminfo"));
    if (!mem || mem->total == 0) {
        return std::nullopt;
    }
    // The min keeps the unsigned subtraction from wrapping if more is reported available than the
    // total. With a total of 8000 and 3000 available, 5000 are used, and the division rounds 62.5
    // down to 62.
    const std::uint64_t used = mem->total - std::min(mem->available, mem->total);
    return MemoryStatus{static_cast<int>(used * 100 / mem->total), mem->available};
}

}  // namespace mv
