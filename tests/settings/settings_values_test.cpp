/*
 * Tests the text conversions that stored settings use: whole numbers, fractions with the user's
 * separators, and true/false words or numbers.
 */
#include "settings/settings_values.h"

#include <gtest/gtest.h>

namespace {

struct WholeCase {
  std::string text;
  std::optional<std::int32_t> expected;
};

class WholeNumbers : public testing::TestWithParam<WholeCase> {};

// Blanks around the text are trimmed and fractions round half to even, with either separator:
// "2.5" gives 2 and "3,5" gives 4. The result must fit an int32, so 2147483647 converts and
// 2147483648 does not. Empty text, exponents, trailing letters and the "&H" prefix all fail.
TEST_P(WholeNumbers, ConvertLikeTheStoredTextsNeed) {
  EXPECT_EQ(settings::ParseWholeNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, WholeNumbers,
                         testing::Values(WholeCase{"82", 82}, WholeCase{" -7 ", -7}, WholeCase{"2.5", 2},
                                         WholeCase{"3,5", 4}, WholeCase{"2147483647", 2147483647},
                                         WholeCase{"2147483648", std::nullopt}, WholeCase{"", std::nullopt},
                                         WholeCase{"1e3", std::nullopt}, WholeCase{"12abc", std::nullopt},
                                         WholeCase{"&H10", std::nullopt},
                                         WholeCase{std::string(300, '9'), std::nullopt}));

// Writing uses the decimal mark and never groups digits. Reading without separators accepts "." or
// "," but rejects "1.234,5", which contains both.
TEST(SettingsValues, FractionsAreWrittenInTheUsersFormatAndReadInAny) {
  const common::NumberSeparators german{".", ","};
  EXPECT_EQ(settings::FormatFraction(0.5, german), "0,5");
  EXPECT_EQ(settings::FormatFraction(0.5, {}), "0.5");
  EXPECT_EQ(settings::FormatFraction(14400, german), "14400");  // never grouped
  EXPECT_EQ(settings::FormatFraction(-240, {}), "-240");
  EXPECT_EQ(settings::ParseFraction("0,5"), 0.5);
  EXPECT_EQ(settings::ParseFraction("0.5"), 0.5);
  EXPECT_EQ(settings::ParseFraction("1.234,5"), std::nullopt);
}

// The user's own mark is accepted only when their separators are passed in, and a second mark
// makes the text fail.
TEST(SettingsValues, FractionsReadWithTheUsersOwnSeparator) {
  const common::NumberSeparators arabic{"\u066C", "\u066B"};
  const std::string written = settings::FormatFraction(0.5, arabic);
  EXPECT_EQ(written, "0\u066B5");
  EXPECT_EQ(settings::ParseFraction(written, arabic), 0.5);
  EXPECT_EQ(settings::ParseFraction("0,5", arabic), 0.5) << "the usual separators still read";
  EXPECT_EQ(settings::ParseFraction("0\u066B5\u066B5", arabic), std::nullopt) << "one separator at most";
  EXPECT_EQ(settings::ParseFraction(written), std::nullopt) << "only for the user it belongs to";
}

// "-1" reads as true and "0" as false alongside the words, while other words such as "Wahr" fail.
// True is written as "True".
TEST(SettingsValues, TrueFalseAcceptsWordsAndNumbers) {
  EXPECT_EQ(settings::ParseTrueFalse("True"), true);
  EXPECT_EQ(settings::ParseTrueFalse(" false "), false);
  EXPECT_EQ(settings::ParseTrueFalse("-1"), true);
  EXPECT_EQ(settings::ParseTrueFalse("0"), false);
  EXPECT_EQ(settings::ParseTrueFalse("Wahr"), std::nullopt);
  EXPECT_EQ(settings::FormatTrueFalse(true), "True");
}

}  // namespace
