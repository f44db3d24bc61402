#include "tools/EnvironmentReport.h"

#include <gtest/gtest.h>

#include "support/FakeSystemInfo.h"

namespace mv {
namespace {

TEST(FormatCount, GroupsTheLeadingNumberAndShowsZeroAsNoDigits) {
    struct Case {
        const char* value;
        const char* unit;
        const char* expected;
    };
    const Case cases[] = {
        {"0", "Byte", " Byte"},
        {"", "Byte", " Byte"},
        {"abc", "/ ", " / "},
        {"7", "kByte", "7 kByte"},
        {"999", "Byte", "999 Byte"},
        {"1000", "Byte", "1,000 Byte"},
        {"8589934592", "Byte", "8,589,934,592 Byte"},
        {"  512 kB", "kByte", "512 kByte"},
        {"1536K", "kByte", "1,536 kByte"},
        {"999.5", "/ ", "1,000 / "},
        {"12.4", "Byte", "12 Byte"},
        {"0.4", "Byte", " Byte"},
        {"-1234", "Byte", "-1,234 Byte"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCount(c.value, c.unit), c.expected) << "value \"" << c.value << "\"";
    }
}

TEST(EnvironmentReport, EnglishWording) {
    test::FakeSystemInfo info = test::sampleComputer();
    EXPECT_EQ(
        EnvironmentReport(info, ReportLanguage::English),
        "Operating Environment Information\r\n"
        "　　OperatingSystem : Debian GNU/Linux 12 (bookworm)　　　Version : 6.1.0-18-amd64"
        "　　　ServicePack : .\r\n"
        "　　NowLocalTime : 20070309-210507　　　LastBootTime : 20070309-083015\r\n"
        "　　#1 SMP PREEMPT_DYNAMIC　　　ProcessorUse : 2\r\n"
        "　　Processor : AMD EPYC　　　Revision : 257　　　AMD64 Family 25 Model 1 Stepping 1\r\n"
        "　　Processor : Intel Xeon　　　Revision : 　　　Intel64 Family 6\r\n"
        "　　CacheMemory : L1 Cache = 64 kByte\r\n"
        "　　CacheMemory : Cache Memory 2 = 32,768 kByte\r\n"
        "　　CacheMemory : Cache Memory 3 = 1,536 kByte\r\n"
        "　　FreePhysicalMemory : 2,147,483,648 / 8,589,934,592 Byte"
        "　　　FreeVirtualMemory : 3,221,225,472 / 10,737,418,240 Byte\r\n"
        "　　GraphicAdapter : Intel UHD Graphics 630 (i915)　　　AdapterRAM : 268,435,456 Byte\r\n"
        "　　　　DriverVersion : 6.1.0　　　GraphicMode : 1920 x 1080 x 16777216 colors\r\n"
        "　　Manufacturer : QEMU　　　Model : Standard PC\r\n");
}

TEST(EnvironmentReport, JapaneseWording) {
    test::FakeSystemInfo info = test::sampleComputer();
    EXPECT_EQ(EnvironmentReport(info, ReportLanguage::Japanese),
              "実行環境情報\r\n"
              "　　オペレーティングシステム : Debian GNU/Linux 12 (bookworm)\r\n"
              "　　　　バージョン : 6.1.0-18-amd64\r\n"
              "　　　　サービスパック : .\r\n"
              "　　経過時間 : 20070309-210507\r\n"
              "　　起動時間 : 20070309-083015\r\n"
              "　　#1 SMP PREEMPT_DYNAMIC\r\n"
              "　　　　使用プロセッサ : 2\r\n"
              "　　プロセッサ : AMD EPYC\r\n"
              "　　　　リビジョン : 257\r\n"
              "　　　　AMD64 Family 25 Model 1 Stepping 1\r\n"
              "　　プロセッサ : Intel Xeon\r\n"
              "　　　　リビジョン : \r\n"
              "　　　　Intel64 Family 6\r\n"
              "　　キャッシュメモリ : L1 Cache = 64 kByte\r\n"
              "　　キャッシュメモリ : Cache Memory 2 = 32,768 kByte\r\n"
              "　　キャッシュメモリ : Cache Memory 3 = 1,536 kByte\r\n"
              "　　物理メモリ 空き/最大 : 2,147,483,648 / 8,589,934,592 Byte\r\n"
              "　　仮想メモリ 空き/最大 : 3,221,225,472 / 10,737,418,240 Byte\r\n"
              "　　グラフィックアダプタ : Intel UHD Graphics 630 (i915)\r\n"
              "　　　　グラフィックメモリ : 268,435,456 Byte\r\n"
              "　　　　ドライババージョン : 6.1.0\r\n"
              "　　　　画面設定 : 1920 x 1080 x 16777216 colors\r\n"
              "　　製造メーカー : QEMU\r\n"
              "　　　　モデル名 : Standard PC\r\n");
}

TEST(EnvironmentReport, ValuesTheSystemLacksStayEmpty) {
    test::FakeSystemInfo nothing;
    EXPECT_EQ(EnvironmentReport(nothing, ReportLanguage::English),
              "Operating Environment Information\r\n"
              "　　OperatingSystem : 　　　Version : 　　　ServicePack : .\r\n"
              "　　NowLocalTime : 　　　LastBootTime : \r\n"
              "　　　　　ProcessorUse : \r\n"
              "　　FreePhysicalMemory :  /  Byte　　　FreeVirtualMemory :  /  Byte\r\n"
              "　　Manufacturer : 　　　Model : \r\n");
    EXPECT_EQ(EnvironmentReport(nothing, ReportLanguage::Japanese),
              "実行環境情報\r\n"
              "　　オペレーティングシステム : \r\n"
              "　　　　バージョン : \r\n"
              "　　　　サービスパック : .\r\n"
              "　　経過時間 : \r\n"
              "　　起動時間 : \r\n"
              "　　\r\n"
              "　　　　使用プロセッサ : \r\n"
              "　　物理メモリ 空き/最大 :  /  Byte\r\n"
              "　　仮想メモリ 空き/最大 :  /  Byte\r\n"
              "　　製造メーカー : \r\n"
              "　　　　モデル名 : \r\n");
}

// A cache is left out only when its size is not above zero; a fraction of a kilobyte is kept
// even though it shows no digits.
TEST(EnvironmentReport, CachesAboveZeroAreShown) {
    test::FakeSystemInfo info;
    info.cacheList = {{"A", "", "0.4"}, {"B", "", "0"}, {"C", "", "-2"}, {"D", "", "none"}};
    const std::string report = EnvironmentReport(info, ReportLanguage::English);
    EXPECT_NE(report.find("\r\n　　CacheMemory : A =  kByte\r\n"), std::string::npos) << report;
    for (const char* left : {"B =", "C =", "D ="}) {
        EXPECT_EQ(report.find(left), std::string::npos) << left;
    }
}

}  // namespace
}  // namespace mv
