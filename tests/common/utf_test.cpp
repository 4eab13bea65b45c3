// Cutting UTF-8 text by characters never splits a character.
#include "common/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8CharactersTest, FirstAndDropLastCountCharactersNotBytes) {
  const std::string greek = "\xCE\xB1\xCE\xB2\xCE\xB3";  // three two-byte letters
  struct Case {
    std::string text;
    std::size_t first;
    std::string expectedFirst;
    int dropLast;
    std::string expectedDropped;
  };
  const Case cases[] = {
      {"CPU Usage :", 3, "CPU", 2, "CPU Usage"},
      {greek, 2, "\xCE\xB1\xCE\xB2", 1, "\xCE\xB1\xCE\xB2"},
      {greek, 9, greek, 5, ""},
      {"", 4, "", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::FirstCharacters(c.text, c.first), c.expectedFirst) << c.text;
    EXPECT_EQ(common::DropLastCharacters(c.text, c.dropLast), c.expectedDropped) << c.text;
  }
}

}  // namespace
