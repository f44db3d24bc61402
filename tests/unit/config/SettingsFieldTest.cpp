#include <gtest/gtest.h>

#include "config/SettingsField.h"

namespace mv {
namespace {

// The options dialog's numeric inputs take their bounds and steps from the field table.
TEST(SettingsField, DialogRanges) {
    struct Case {
        std::string name;
        std::optional<DialogRange> range;
    };
    const Case cases[] = {
        {"CaptureArea[0].sx", DialogRange{5, 1200, 1}},
        {"CaptureArea[1].sy", DialogRange{5, 1000, 1}},
        {"CaptureArea[2].ex", DialogRange{4, 200, 1}},
        {"CaptureArea[2].ey", DialogRange{4, 100, 1}},
        {"CaptureInterval", DialogRange{1, 1440, 5}},
        {"DoHLInterval", DialogRange{100, 2000, 100}},
        {"GestureTime", DialogRange{100, 1000, 50}},
        {"GraphAveNum", DialogRange{2, 20, 1}},
        {"GraphTimeScale", DialogRange{10, 250, 10}},
        {"Lag", DialogRange{0, 100, 10}},
        {"MoneyWait", DialogRange{0, 10000, 100}},
        {"StartDelay", DialogRange{0, 300, 5}},
        {"StartUpDelay", DialogRange{0, 300, 5}},
        // Option groups, check boxes, texts and the file-only recognition values have none.
        {"BeepBeep", std::nullopt},
        {"AutoStart", std::nullopt},
        {"SaveFolder", std::nullopt},
        {"BinarizeThreshold[1]", std::nullopt},
        {"PatternSize[0].Width", std::nullopt},
        {"ReferencePattern[10][2]", std::nullopt},
        {"NoSuchField", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogRange(c.name), c.range) << c.name;
}

TEST(SettingsField, NamesReachTheirFields) {
    Settings s;
    const SettingsField* f = findSettingsField("ReferencePattern[7][1]");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->line, 43);
    f->assign(s, std::string("ABCD"));
    EXPECT_EQ(s.ReferencePattern[7][1], "ABCD");
    f->assign(s, 5);  // another type than the field's is ignored
    EXPECT_EQ(s.ReferencePattern[7][1], "ABCD");

    f = findSettingsField("PatternSize[2].Height");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->line, 48);
    EXPECT_EQ(std::get<int>(f->value(s)), 11);
}

}  // namespace
}  // namespace mv
