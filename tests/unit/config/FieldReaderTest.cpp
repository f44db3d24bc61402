/*
 * Checks the two layers that turn configuration lines into values. The cursor cuts lines into
 * trimmed fields, running on from one line to the next, and the parsers turn a single field into
 * an integer or a Boolean, or into an error number. The parser tests are tables in which an empty
 * optional means that the field must be refused.
 */
#include <gtest/gtest.h>

#include "config/ConfigReader.h"
#include "config/FieldCursor.h"

namespace mv {
namespace {

TEST(FieldReader, IntegersAreWholeDecimalNumbers) {
    struct Case {
        std::string field;
        std::optional<int> value;
        int error = 0;
    };
    // Overflow is judged by value, not by length: 24 digits with leading zeros still give 12. A
    // well-formed number out of range is an overflow, while anything malformed is a type mismatch.
    // The lowest int is written as a subtraction because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"0", 0},
        {"007", 7},
        {"-1", -1},
        {"+25", 25},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000000000000000012", 12},
        {"2147483648", {}, kErrorOverflow},
        {"-2147483649", {}, kErrorOverflow},
        {"99999999999999999999999", {}, kErrorOverflow},
        {"", {}, kErrorTypeMismatch},
        {"-", {}, kErrorTypeMismatch},
        {"1.5", {}, kErrorTypeMismatch},
        {"12a", {}, kErrorTypeMismatch},
        {"1 2", {}, kErrorTypeMismatch},
        {"0x10", {}, kErrorTypeMismatch},
        {"\"5\"", {}, kErrorTypeMismatch},
        {"True", {}, kErrorTypeMismatch},
        {"１２", {}, kErrorTypeMismatch},  // full-width digits
    };
    for (const Case& c : cases) {
        auto r = parseInteger(c.field);
        if (c.value) {
            ASSERT_TRUE(r) << c.field;
            EXPECT_EQ(r.value(), *c.value) << c.field;
        } else {
            ASSERT_FALSE(r) << c.field;
            EXPECT_EQ(r.error().number, c.error) << c.field;
        }
    }
}

TEST(FieldReader, BooleansAreWordsOrNumbers) {
    struct Case {
        std::string field;
        std::optional<bool> value;
    };
    // A number is true as soon as it is not zero, whatever its size, so twenty nines are true and
    // not an overflow. At least one digit is needed: "2." and ".5" pass, "." alone does not.
    const Case cases[] = {
        {"True", true},   {"FALSE", false},
        {"tRuE", true},   {"false", false},
        {"0", false},     {"000", false},
        {"-0", false},    {"1", true},
        {"-1", true},     {"99999999999999999999", true},
        {"Truth", {}},    {"yes", {}},
        {"0.5", true},    {".5", true},
        {"2.", true},     {"-0.00", false},
        {"", {}},         {".", {}},
        {"1.2.3", {}},    {"1e3", {}},
        {"\"True\"", {}}, {"True False", {}},
    };
    for (const Case& c : cases) {
        auto r = parseBoolean(c.field);
        // An assertion, because the lines below read the value or the error according to which one
        // is expected.
        ASSERT_EQ(r.ok(), c.value.has_value()) << c.field;
        if (c.value) {
            EXPECT_EQ(r.value(), *c.value) << c.field;
        } else {
            EXPECT_EQ(r.error().number, kErrorTypeMismatch) << c.field;
        }
    }
}

TEST(FieldReader, FieldsFlowAcrossLines) {
    const std::vector<std::string> lines{"  a , b,", "", ",c", "d  ", "rest, of it"};
    FieldCursor cursor(lines);
    std::vector<std::string> got;
    for (int i = 0; i < 6; ++i)
        got.push_back(*cursor.field());
    // "a", "b", the empty field after the trailing comma, the empty line, "" before ",c", "c".
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "", "", "", "c"}));
    // Unlike a field, the rest of a line keeps its spaces and commas. Taking it ends the line, so
    // the next field starts at "rest"; once the lines are used up, both calls return nothing.
    EXPECT_EQ(cursor.restOfLine(), "d  ");
    EXPECT_EQ(cursor.field(), "rest");
    EXPECT_EQ(cursor.restOfLine(), " of it");
    EXPECT_FALSE(cursor.field());
    EXPECT_FALSE(cursor.restOfLine());
}

}  // namespace
}  // namespace mv
