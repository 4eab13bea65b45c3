#include "app/settings_values.h"

#include <gtest/gtest.h>

namespace {

struct WholeCase {
  std::string text;
  std::optional<std::int32_t> expected;
};

class WholeNumbers : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, ConvertLikeTheStoredTextsNeed) {
  EXPECT_EQ(app::ParseWholeNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, WholeNumbers,
                         testing::Values(WholeCase{"82", 82}, WholeCase{" -7 ", -7}, WholeCase{"2.5", 2},
                                         WholeCase{"3,5", 4}, WholeCase{"2147483647", 2147483647},
                                         WholeCase{"2147483648", std::nullopt}, WholeCase{"", std::nullopt},
                                         WholeCase{"1e3", std::nullopt}, WholeCase{"12abc", std::nullopt},
                                         WholeCase{"&H10", std::nullopt},
                                         WholeCase{std::string(300, '9'), std::nullopt}));

TEST(SettingsValues, FractionsAreWrittenInTheUsersFormatAndReadInAny) {
  const common::NumberSeparators german{".", ","};
  EXPECT_EQ(app::FormatFraction(0.5, german), "0,5");
  EXPECT_EQ(app::FormatFraction(0.5, {}), "0.5");
  EXPECT_EQ(app::FormatFraction(14400, german), "14400");  // never grouped
  EXPECT_EQ(app::FormatFraction(-240, {}), "-240");
  EXPECT_EQ(app::ParseFraction("0,5"), 0.5);
  EXPECT_EQ(app::ParseFraction("0.5"), 0.5);
  EXPECT_EQ(app::ParseFraction("1.234,5"), std::nullopt);
}

TEST(SettingsValues, TrueFalseAcceptsWordsAndNumbers) {
  EXPECT_EQ(app::ParseTrueFalse("True"), true);
  EXPECT_EQ(app::ParseTrueFalse(" false "), false);
  EXPECT_EQ(app::ParseTrueFalse("-1"), true);
  EXPECT_EQ(app::ParseTrueFalse("0"), false);
  EXPECT_EQ(app::ParseTrueFalse("Wahr"), std::nullopt);
  EXPECT_EQ(app::FormatTrueFalse(true), "True");
}

}  // namespace
