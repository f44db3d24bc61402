/*
 * Checks what the Windows system information classes report about the computer the tests run on,
 * so the expectations are patterns, ranges and comparisons with direct Windows calls, not fixed
 * values. Small helpers turn the reported digit texts and date-time texts into numbers that can be
 * held against GlobalMemoryStatusEx and GetLocalTime. The tests go from the single records to the
 * finished environment report and then to the wmi functions: missing classes and properties, the
 * conversion of a VARIANT to text, and the COM state of the calling thread. The conversion cases
 * run on variants built by hand and need no query.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <thread>

#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Wmi.h"
#include "tools/EnvironmentReport.h"

namespace mv {
namespace {

// An empty text fails, and so does a sign, a blank or a thousands comma, so a property that came
// back empty or negative is caught here.
bool isDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// -1 stands for a text that is no plain number; it keeps std::stod from throwing and lies far from
// the real totals it is compared with.
double number(const std::string& s) {
    return isDigits(s) ? std::stod(s) : -1;
}

// The seconds since 1601 of a management service date-time text's date and time of day.
double cimSeconds(const std::string& cim) {
    // The text runs yyyymmddhhmmss at fixed positions, so the month starts at 4 and the hour at 8;
    // the fraction and the offset after it are left out.
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(std::stoi(cim.substr(0, 4)));
    t.wMonth = static_cast<WORD>(std::stoi(cim.substr(4, 2)));
    t.wDay = static_cast<WORD>(std::stoi(cim.substr(6, 2)));
    t.wHour = static_cast<WORD>(std::stoi(cim.substr(8, 2)));
    t.wMinute = static_cast<WORD>(std::stoi(cim.substr(10, 2)));
    t.wSecond = static_cast<WORD>(std::stoi(cim.substr(12, 2)));
    FILETIME f{};
    EXPECT_TRUE(::SystemTimeToFileTime(&t, &f)) << cim;
    // FILETIME counts steps of 100 nanoseconds in two 32-bit halves. The high half is widened
    // before the shift, since shifting a 32-bit value by 32 is undefined; 1e7 steps make a second.
    return static_cast<double>((std::uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime) / 1e7;
}

// Local wall time put through the same conversion as cimSeconds, with no time zone applied in
// either, so a difference between the two is plain seconds.
double localSecondsNow() {
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    FILETIME f{};
    ::SystemTimeToFileTime(&t, &f);
    return static_cast<double>((std::uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime) / 1e7;
}

TEST(Win32SystemInfo, OperatingSystemAndItsClock) {
    const OperatingSystemInfo os = Win32SystemInfo().operatingSystem();
    EXPECT_FALSE(os.Caption.empty());
    EXPECT_TRUE(std::regex_match(os.Version, std::regex(R"(\d+\.\d+\.\d+)"))) << os.Version;
    EXPECT_TRUE(isDigits(os.ServicePackMajorVersion)) << os.ServicePackMajorVersion;
    EXPECT_TRUE(isDigits(os.ServicePackMinorVersion)) << os.ServicePackMinorVersion;
    EXPECT_FALSE(os.BuildType.empty());
    // Wine has no NumberOfUsers; Windows counts the sessions.
    EXPECT_TRUE(os.NumberOfUsers.empty() || isDigits(os.NumberOfUsers)) << os.NumberOfUsers;

    // The offset in minutes has three digits on Windows; Wine writes "+00" for the local time.
    const std::regex cim(R"(\d{14}\.\d{6}[+-]\d{2,3})");
    // Asserted, because cimSeconds cuts the text at fixed positions and std::stoi throws where it
    // finds no digits.
    ASSERT_TRUE(std::regex_match(os.LocalDateTime, cim)) << os.LocalDateTime;
    ASSERT_TRUE(std::regex_match(os.LastBootUpTime, cim)) << os.LastBootUpTime;
    // Two minutes leave room for a slow query, while a UTC clock in a zone one hour away would be
    // off by 3600 seconds and fail.
    EXPECT_LT(std::abs(cimSeconds(os.LocalDateTime) - localSecondsNow()), 120)
        << os.LocalDateTime << " is the local time";
    EXPECT_LE(cimSeconds(os.LastBootUpTime), cimSeconds(os.LocalDateTime));
}

TEST(Win32SystemInfo, MemoryAmountsAreBytesThatAgreeWithTheMemoryStatus) {
    Win32SystemInfo info;
    const OperatingSystemInfo os = info.operatingSystem();
    for (const std::string* amount : {&os.FreePhysicalMemory, &os.TotalVisibleMemorySize,
                                      &os.FreeVirtualMemory, &os.TotalVirtualMemorySize}) {
        EXPECT_TRUE(isDigits(*amount) && *amount != "0") << *amount;
    }
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless dwLength holds the structure's size beforehand.
    status.dwLength = sizeof status;
    ASSERT_TRUE(::GlobalMemoryStatusEx(&status));
    const double total = static_cast<double>(status.ullTotalPhys);
    // One percent of tolerance also catches a wrong unit: an amount left in kilobytes would be
    // 1024 times too small.
    EXPECT_NEAR(number(os.TotalVisibleMemorySize), total, total / 100);
    EXPECT_LE(number(os.FreePhysicalMemory), number(os.TotalVisibleMemorySize));

    const auto memory = info.memoryStatus();
    ASSERT_TRUE(memory.has_value());
    const double available = static_cast<double>(memory->availablePhysical);
    EXPECT_GT(available, 0);
    // Two readings a moment apart, by two routes: close, not equal.
    EXPECT_NEAR(available, number(os.FreePhysicalMemory), total / 10);
    // The load is the percentage in use: with 16 GiB in total and 4 GiB available it is 75, and 65
    // to 85 would pass.
    EXPECT_NEAR(memory->memoryLoad, 100 * (total - available) / total, 10);
}

TEST(Win32SystemInfo, ProcessorsAdapterAndComputer) {
    Win32SystemInfo info;
    const auto processors = info.processors();
    ASSERT_FALSE(processors.empty());
    for (const ProcessorInfo& p : processors) {
        // npos comes back for an empty name as well as for one made of blanks, so both fail.
        EXPECT_NE(p.Name.find_first_not_of(' '), std::string::npos);
        EXPECT_TRUE(isDigits(p.Revision)) << p.Revision;
        EXPECT_FALSE(p.Description.empty());
    }

    const auto adapters = info.videoControllers();
    // Asserted, because front() on an empty list is undefined.
    ASSERT_FALSE(adapters.empty());
    const VideoControllerInfo& video = adapters.front();
    EXPECT_FALSE(video.Name.empty());
    EXPECT_FALSE(video.DriverVersion.empty());
    // An unsigned count that Wine puts above 2 GiB: digits, not a negative number.
    EXPECT_TRUE(isDigits(video.AdapterRAM)) << video.AdapterRAM;
    // On a 1920 by 1080 screen this is "1920 x 1080 x "; the closing " x " keeps a height such as
    // 10800 from passing, and the colour count after it is left open.
    const std::string screen = std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + " x " +
                               std::to_string(::GetSystemMetrics(SM_CYSCREEN)) + " x ";
    EXPECT_TRUE(video.VideoModeDescription.starts_with(screen)) << video.VideoModeDescription;

    const ComputerSystemInfo computer = info.computerSystem();
    EXPECT_FALSE(computer.Manufacturer.empty());
    EXPECT_FALSE(computer.Model.empty());
}

// The report of this computer: every amount and time it shows has its digits.
TEST(Win32SystemInfo, TheEnvironmentReportShowsThisComputer) {
    Win32SystemInfo info;
    const std::string report = EnvironmentReport(info, ReportLanguage::English);
    // The + asks for at least one character on each side of the slash, so an amount that came out
    // blank breaks the match.
    const std::string amounts = R"([\d,]+ / [\d,]+ Byte)";
    const std::string shown[] = {
        R"(NowLocalTime : \d{8}-\d{6}　　　LastBootTime : \d{8}-\d{6}\r\n)",
        R"(Processor : \S[^\r]*　　　Revision : \d+　　　\S)",
        "FreePhysicalMemory : " + amounts + "　　　FreeVirtualMemory : " + amounts + "\r\n",
        R"(AdapterRAM : [\d,]+ Byte\r\n)",
        R"(GraphicMode : \d+ x \d+ x \d+ colors\r\n)",
    };
    for (const std::string& line : shown) {
        EXPECT_TRUE(std::regex_search(report, std::regex(line))) << line << "\n" << report;
    }
}

TEST(Wmi, MissingClassesAndPropertiesAreEmpty) {
    EXPECT_TRUE(wmiObjects(L"Win32_NoSuchClass", {L"Name"}).empty());
    // A missing property keeps its place in the row as empty text, so the values stay lined up
    // with the names asked for; a missing class gives no rows at all.
    const auto os = wmiObjects(L"Win32_OperatingSystem", {L"Caption", L"NoSuchProperty"});
    ASSERT_EQ(os.size(), 1u);
    EXPECT_FALSE(os[0][0].empty());
    EXPECT_EQ(os[0][1], "");
}

TEST(Wmi, ValuesAsText) {
    struct Case {
        VARTYPE vt;
        long long number;
        const wchar_t* text;
        CIMTYPE type;
        const char* expected;
    };
    // The CIM type decides how the number is read: -1048576 in a VT_I4 is 4294967296 - 1048576 =
    // 4293918720 as CIM_UINT32, while -5 as CIM_SINT32 keeps its sign.
    const Case cases[] = {
        {VT_BSTR, 0, L"  Intel(R) Core\u2122 ", CIM_STRING, "  Intel(R) Core\u2122 "},
        {VT_BSTR, 0, L"17179869184", CIM_UINT64, "17179869184"},
        {VT_BSTR, 0, nullptr, CIM_STRING, ""},
        {VT_I4, -1048576, nullptr, CIM_UINT32, "4293918720"},
        {VT_I4, -5, nullptr, CIM_SINT32, "-5"},
        {VT_I4, 3873, nullptr, CIM_UINT16, "3873"},
        {VT_I2, -2, nullptr, CIM_SINT16, "-2"},
        {VT_UI1, 200, nullptr, CIM_UINT8, "200"},
        {VT_NULL, 0, nullptr, CIM_STRING, ""},
        {VT_EMPTY, 0, nullptr, CIM_UINT32, ""},
    };
    for (const Case& c : cases) {
        VARIANT v;
        ::VariantInit(&v);
        v.vt = c.vt;
        // VT_NULL and VT_EMPTY have no case here, as the type tag is their whole content.
        switch (c.vt) {
            case VT_BSTR:
                // Allocated with SysAllocString because VariantClear frees the string below.
                v.bstrVal = c.text ? ::SysAllocString(c.text) : nullptr;
                break;
            case VT_I4:
                v.lVal = static_cast<LONG>(c.number);
                break;
            case VT_I2:
                v.iVal = static_cast<SHORT>(c.number);
                break;
            case VT_UI1:
                v.bVal = static_cast<BYTE>(c.number);
                break;
        }
        EXPECT_EQ(wmiValueText(v, c.type), c.expected) << "vt " << c.vt << ", " << c.number;
        ::VariantClear(&v);
    }
}

// A thread's COM as its owner set it up stays so, and a thread without COM is left without.
TEST(Wmi, LeavesTheCallersComAsItWas) {
    struct Case {
        const char* owner;
        bool initialise;
        DWORD model;
    };
    const Case cases[] = {{"no COM", false, 0},
                          {"single-threaded apartment", true, COINIT_APARTMENTTHREADED},
                          {"multithreaded apartment", true, COINIT_MULTITHREADED}};
    for (const Case& c : cases) {
        // COM is set up per thread, so each case gets a new thread that no earlier case has
        // touched. A failed ASSERT leaves just the lambda, and the loop goes on.
        std::thread([&] {
            if (c.initialise) {
                ASSERT_EQ(::CoInitializeEx(nullptr, c.model), S_OK) << c.owner;
            }
            EXPECT_EQ(wmiObjects(L"Win32_ComputerSystem", {L"Name"}).size(), 1u) << c.owner;
            // S_OK: COM was not running on the thread; S_FALSE: running in this model.
            const DWORD model = c.initialise ? c.model : DWORD{COINIT_MULTITHREADED};
            // This call is the probe. Asking for the other model on an initialised thread would
            // give RPC_E_CHANGED_MODE, so the owner's own model is used.
            EXPECT_EQ(::CoInitializeEx(nullptr, model), c.initialise ? S_FALSE : S_OK) << c.owner;
            ::CoUninitialize();
            // S_FALSE counts as a successful start too, so an initialised thread owes two
            // CoUninitialize calls, and one without COM owes just the probe's.
            if (c.initialise) {
                ::CoUninitialize();
            }
        }).join();
    }
}

}  // namespace
}  // namespace mv
