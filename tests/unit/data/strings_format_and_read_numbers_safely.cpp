/*
 * Checks how String formats text and turns it into numbers, and how Integer and Bool hand out
 * their values. The conversions share one rule: text that is not a number gives zero, and a number
 * too large for an int stops at the nearest limit. A table runs the integer cases one by one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/data/bool.h"
#include "engine/data/integer.h"
#include "engine/data/string.h"
#include "support/engine_fixture.h"

namespace {

using engine::String;

class Strings : public milkatos::test::EngineTest {};

TEST_F(Strings, FormatExpandsLikePrintfWhateverTheLength) {
    EXPECT_STREQ(String::createWithFormat("%d", 3)->getCString(), "3");
    EXPECT_STREQ(String::createWithFormat("%s-%03d", "item", 7)->getCString(), "item-007");
    // Far longer than a typical fixed buffer: 5000 characters and two brackets must give 5002,
    // with nothing cut off.
    const std::string longText(5000, 'x');
    String* big = String::createWithFormat("<%s>", longText.c_str());
    EXPECT_EQ(big->length(), 5002u);
    EXPECT_EQ(big->getString(), "<" + longText + ">");
}

struct IntCase {
    const char* text;
    int expected;
};

class IntValue : public Strings, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntValue, ReadsTheLeadingNumberAndClampsIt) {
    EXPECT_EQ(String::create(GetParam().text)->intValue(), GetParam().expected);
}

// Leading blanks are skipped and reading ends at the first character that is no decimal digit, so
// "12abc" gives 12 and "0x10" gives 0. 2147483648 is one above INT_MAX, and the 23-digit values do
// not fit 64 bits either, so clamping must work beyond that range too.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntValue,
    ::testing::Values(IntCase{"42", 42}, IntCase{"-7", -7}, IntCase{"  12", 12},
                      IntCase{"12abc", 12}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"0x10", 0},
                      IntCase{"2147483647", INT_MAX}, IntCase{"2147483648", INT_MAX},
                      IntCase{"-2147483649", INT_MIN}, IntCase{"99999999999999999999999", INT_MAX},
                      IntCase{"-99999999999999999999999", INT_MIN}));

TEST_F(Strings, DoubleValueIsZeroForNonNumbers) {
    EXPECT_DOUBLE_EQ(String::create("2.5")->doubleValue(), 2.5);
    EXPECT_DOUBLE_EQ(String::create("nothing")->doubleValue(), 0.0);
}

TEST_F(Strings, IntegersClampWhenReadAsInt) {
    // The low 32 bits of 2^40 are all zero, so plain truncation would give 0 here instead of the
    // limit.
    EXPECT_EQ(engine::Integer::create(int64_t{1} << 40)->intValue(), INT_MAX);
    EXPECT_EQ(engine::Integer::create(-(int64_t{1} << 40))->intValue(), INT_MIN);
    EXPECT_EQ(engine::Integer::create(-5)->intValue(), -5);
}

TEST_F(Strings, BoolCarriesItsValue) {
    EXPECT_TRUE(engine::Bool::create(true)->getValue());
    EXPECT_FALSE(engine::Bool::create(false)->getValue());
}

}  // namespace
