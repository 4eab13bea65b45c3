#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace common {
namespace {

struct RoundCase {
  double value;
  double expected;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenTest,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                         RoundCase{12.5, 12}, RoundCase{13.5, 14}, RoundCase{-0.5, 0},
                                         RoundCase{-1.5, -2}, RoundCase{-2.5, -2}, RoundCase{2.4999, 2},
                                         RoundCase{2.5001, 3}, RoundCase{-2.6, -3}, RoundCase{7, 7},
                                         // beyond 2^52 there is no fraction left to round
                                         RoundCase{4503599627370497.0, 4503599627370497.0},
                                         RoundCase{1e300, 1e300}));

struct FormatCase {
  const char* pattern;
  double value;
  const char* expected;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FormatsLikeThePicture) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.pattern << " " << c.value;
}

constexpr const char* kRate = "###,###,###,###,#0";

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    testing::Values(
        // thousands separators, at least one digit, never cut
        FormatCase{kRate, 0, "0"}, FormatCase{kRate, 12, "12"}, FormatCase{kRate, 999, "999"},
        FormatCase{kRate, 1000, "1,000"}, FormatCase{kRate, 6291.456, "6,291"}, FormatCase{kRate, 999.5, "1,000"},
        FormatCase{kRate, 0.4, "0"}, FormatCase{kRate, -1234, "-1,234"},
        FormatCase{kRate, 1234567890123456.0, "1,234,567,890,123,456"},
        FormatCase{kRate, 1e20, "100,000,000,000,000,000,000"},
        // one decimal, halves away from zero at the digits the user sees
        FormatCase{"0.0", 1.5, "1.5"}, FormatCase{"0.0", 1.25, "1.3"}, FormatCase{"0.0", 0, "0.0"},
        FormatCase{"0.0", 0.04, "0.0"}, FormatCase{"0.0", 9.96, "10.0"}, FormatCase{"0.0", 1.05, "1.1"},
        FormatCase{"0.0", -0.04, "0.0"}, FormatCase{"0.0", -2.25, "-2.3"},
        // at least two digits
        FormatCase{"00", 0, "00"}, FormatCase{"00", 7, "07"}, FormatCase{"00", 59, "59"}, FormatCase{"00", 123, "123"},
        FormatCase{"00", 59.6, "60"},
        // no integer digit required, two decimals
        FormatCase{"###.#0", 12.5, "12.50"}, FormatCase{"###.#0", 0, ".00"}, FormatCase{"###.#0", 0.5, ".50"},
        FormatCase{"###.#0", 13.497, "13.50"}, FormatCase{"###.#0", 13.494, "13.49"},
        FormatCase{"###.#0", 99.999, "100.00"}, FormatCase{"###.#0", 1.005, "1.01"},
        FormatCase{"###.#0", 1234.5, "1234.50"},
        // optional decimals are dropped when zero
        FormatCase{"0.##", 1.5, "1.5"}, FormatCase{"0.##", 1.999, "2"}, FormatCase{"#", 0.4, ""},
        // a value that is not a number shows as zero
        FormatCase{"0.0", std::nan(""), "0.0"}, FormatCase{kRate, HUGE_VAL, "0"}));

TEST(FormatNumber, UsesTheGivenSeparators) {
  const NumberSeparators german{".", ","};
  EXPECT_EQ(FormatNumber(6291456, kRate, german), "6.291.456");
  EXPECT_EQ(FormatNumber(12.5, "###.#0", german), "12,50");
  EXPECT_EQ(FormatNumber(1.5, "0.0", german), "1,5");
  const NumberSeparators swiss{"\xE2\x80\x99", "."};  // a multi-byte apostrophe
  EXPECT_EQ(FormatNumber(1234567, kRate, swiss), "1\xE2\x80\x99" "234\xE2\x80\x99" "567");
}

struct ParseCase {
  const char* text;
  std::optional<double> expected;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, AcceptsEitherDecimalSeparator) {
  EXPECT_EQ(ParseNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberTest,
                         testing::Values(ParseCase{"12.5", 12.5}, ParseCase{"12,5", 12.5}, ParseCase{" 0.5\t", 0.5},
                                         ParseCase{"-3", -3.0}, ParseCase{"+2,25", 2.25}, ParseCase{".50", 0.5},
                                         ParseCase{",5", 0.5}, ParseCase{"7.", 7.0}, ParseCase{"0060", 60.0},
                                         ParseCase{"", std::nullopt}, ParseCase{"  ", std::nullopt},
                                         ParseCase{"abc", std::nullopt}, ParseCase{"-", std::nullopt},
                                         ParseCase{".", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                                         ParseCase{"1,234.5", std::nullopt}, ParseCase{"1e5", std::nullopt},
                                         ParseCase{"12 5", std::nullopt}, ParseCase{"--1", std::nullopt},
                                         ParseCase{"0x10", std::nullopt}, ParseCase{"5%", std::nullopt}));

TEST(ParseNumber, ReadsBackWhatWasFormattedInEitherFormat) {
  for (const NumberSeparators& separators : {NumberSeparators{}, NumberSeparators{".", ","}}) {
    EXPECT_EQ(ParseNumber(FormatNumber(0.5, "0.0", separators)), 0.5);
    EXPECT_EQ(ParseNumber(FormatNumber(13.497, "###.#0", separators)), 13.5);
  }
}

}  // namespace
}  // namespace common
