// The block name of a version resource's language.
#include "platform/file_versions.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslationKeyTest, LanguageThenCodePageAsEightUpperCaseHexDigits) {
  EXPECT_EQ(platform::TranslationKey(0x0409, 0x04B0), "040904B0");
  EXPECT_EQ(platform::TranslationKey(0x0007, 0x0000), "00070000");
  EXPECT_EQ(platform::TranslationKey(0xFFFF, 0x04E4), "FFFF04E4");
}

}  // namespace
