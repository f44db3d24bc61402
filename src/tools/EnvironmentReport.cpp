#include "tools/EnvironmentReport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "app/FormatValue.h"
#include "app/StringBuffer.h"
#include "platform/SystemInfo.h"

namespace mv {

namespace {

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The number at the start of the text: its whole part rounded half away from zero, and whether
// the number itself is above zero. A text without a number counts as 0.
struct LeadingNumber {
    std::int64_t rounded = 0;
    bool positive = false;
};

LeadingNumber leadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    auto isDigit = [&] { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t whole = 0;
    for (; isDigit(); ++i) {
        const int digit = s[i] - '0';
        whole = whole > (kMax - digit) / 10 ? kMax : whole * 10 + digit;
    }
    bool nonZero = whole > 0;
    bool roundUp = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        roundUp = isDigit() && s[i] >= '5';
        for (; isDigit(); ++i) {
            nonZero = nonZero || s[i] != '0';
        }
    }
    if (roundUp && whole < kMax) {
        ++whole;
    }
    return {negative ? -whole : whole, nonZero && !negative};
}

// The management service's date-time text shown as date "-" time of day.
std::string timeText(std::string_view cim) {
    if (cim.empty()) {
        return {};
    }
    return std::string(cim.substr(0, 8)) + "-" +
           std::string(cim.substr(std::min<std::size_t>(8, cim.size()), 6));
}

std::string cacheLabel(const CacheInfo& cache) {
    std::string label = trim(cache.Purpose);
    std::string upper = label;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label.empty() || upper == "NONE" ? trim(cache.DeviceId) : label;
}

void operatingSystemLines(StringBuffer& text, StringBuffer& memory, const OperatingSystemInfo& os,
                          ReportLanguage language) {
    const std::string servicePack = os.ServicePackMajorVersion + "." + os.ServicePackMinorVersion;
    const std::string physical =
        FormatCount(os.FreePhysicalMemory, "/ ") + FormatCount(os.TotalVisibleMemorySize, "Byte");
    const std::string virtualMemory =
        FormatCount(os.FreeVirtualMemory, "/ ") + FormatCount(os.TotalVirtualMemorySize, "Byte");
    if (language == ReportLanguage::English) {
        text.Append2("　　OperatingSystem : ", os.Caption);
        text.Append2("　　　Version : ", os.Version);
        text.Append2LF("　　　ServicePack : ", servicePack);
        text.Append2("　　NowLocalTime : ", timeText(os.LocalDateTime));
        text.Append2LF("　　　LastBootTime : ", timeText(os.LastBootUpTime));
        text.Append2("　　", os.BuildType);
        text.Append2LF("　　　ProcessorUse : ", os.NumberOfUsers);
        memory.Append2("　　FreePhysicalMemory : ", physical);
        memory.Append2LF("　　　FreeVirtualMemory : ", virtualMemory);
    } else {
        text.Append2LF("　　オペレーティングシステム : ", os.Caption);
        text.Append2LF("　　　　バージョン : ", os.Version);
        text.Append2LF("　　　　サービスパック : ", servicePack);
        text.Append2LF("　　経過時間 : ", timeText(os.LocalDateTime));
        text.Append2LF("　　起動時間 : ", timeText(os.LastBootUpTime));
        text.Append2LF("　　", os.BuildType);
        text.Append2LF("　　　　使用プロセッサ : ", os.NumberOfUsers);
        memory.Append2LF("　　物理メモリ 空き/最大 : ", physical);
        memory.Append2LF("　　仮想メモリ 空き/最大 : ", virtualMemory);
    }
}

void processorLines(StringBuffer& text, const ProcessorInfo& cpu, ReportLanguage language) {
    if (language == ReportLanguage::English) {
        text.Append2("　　Processor : ", trim(cpu.Name));
        text.Append2("　　　Revision : ", cpu.Revision);
        text.Append2LF("　　　", trim(cpu.Description));
    } else {
        text.Append2LF("　　プロセッサ : ", trim(cpu.Name));
        text.Append2LF("　　　　リビジョン : ", cpu.Revision);
        text.Append2LF("　　　　", trim(cpu.Description));
    }
}

void cacheLine(StringBuffer& text, const CacheInfo& cache, ReportLanguage language) {
    text.Append2(
        language == ReportLanguage::English ? "　　CacheMemory : " : "　　キャッシュメモリ : ",
        cacheLabel(cache));
    text.Append2LF(" = ", FormatCount(cache.MaxCacheSize, "kByte"));
}

void graphicsLines(StringBuffer& text, const VideoControllerInfo& video, ReportLanguage language) {
    const std::string memory = FormatCount(video.AdapterRAM, "Byte");
    if (language == ReportLanguage::English) {
        text.Append2("　　GraphicAdapter : ", trim(video.Name));
        text.Append2LF("　　　AdapterRAM : ", memory);
        text.Append2("　　　　DriverVersion : ", trim(video.DriverVersion));
        text.Append2LF("　　　GraphicMode : ", trim(video.VideoModeDescription));
    } else {
        text.Append2LF("　　グラフィックアダプタ : ", trim(video.Name));
        text.Append2LF("　　　　グラフィックメモリ : ", memory);
        text.Append2LF("　　　　ドライババージョン : ", trim(video.DriverVersion));
        text.Append2LF("　　　　画面設定 : ", trim(video.VideoModeDescription));
    }
}

void makerLines(StringBuffer& text, const ComputerSystemInfo& computer, ReportLanguage language) {
    if (language == ReportLanguage::English) {
        text.Append2("　　Manufacturer : ", computer.Manufacturer);
        text.Append2LF("　　　Model : ", trim(computer.Model));
    } else {
        text.Append2LF("　　製造メーカー : ", computer.Manufacturer);
        text.Append2LF("　　　　モデル名 : ", trim(computer.Model));
    }
}

}  // namespace

std::string FormatCount(std::string_view value, std::string_view unit) {
    const std::int64_t number = leadingNumber(value).rounded;
    // FormatValue's field puts the digits between blanks; only the digits are wanted here.
    const std::string digits = number == 0 ? std::string() : trim(FormatValue(number, 1, 0));
    return digits + " " + std::string(unit);
}

std::string EnvironmentReport(SystemInfo& info, ReportLanguage language) {
    StringBuffer text;
    StringBuffer memory;
    text.AppendLF(language == ReportLanguage::English ? "Operating Environment Information"
                                                      : "実行環境情報");
    operatingSystemLines(text, memory, info.operatingSystem(), language);
    for (const ProcessorInfo& cpu : info.processors()) {
        processorLines(text, cpu, language);
    }
    for (const CacheInfo& cache : info.caches()) {
        if (leadingNumber(cache.MaxCacheSize).positive) {
            cacheLine(text, cache, language);
        }
    }
    text.Append(memory.Text());
    const auto adapters = info.videoControllers();
    if (!adapters.empty()) {
        graphicsLines(text, adapters.front(), language);
    }
    makerLines(text, info.computerSystem(), language);
    return text.Text();
}

}  // namespace mv
