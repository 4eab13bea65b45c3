// The lock's pure rules: when it starts, what it writes, which keys it keeps
// and how long a wrong guess waits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "lock/command_line.h"
#include "lock/key_rule.h"
#include "lock/lock_texts.h"
#include "lock/password_gate.h"
#include "password/password_hash.h"
#include "platform/fake/portable_crypto.h"

namespace {

// The cases show that only a command line ending in exactly "start" locks: the word alone or after
// a slash or a quoted path locks, while a capital S, one trailing space, a bare path, an empty
// line or "tart" does not.
TEST(VesrinCommandLine, LocksOnlyWhenItEndsInLowerCaseStart) {
  const struct {
    const char* commandLine;
    bool locks;
  } cases[] = {
      {"\"C:\\Program Files\\Quillon Manager\\Vesrin.exe\" /start", true},
      {"/start", true},
      {"start", true},
      {"\"C:\\Vesrin.exe\" /Start", false},
      {"\"C:\\Vesrin.exe\" /start ", false},
      {"\"C:\\Vesrin.exe\"", false},
      {"", false},
      {"tart", false},
  };
  // The command line is printed between brackets so that an empty string or a trailing space can
  // be seen in a failure message.
  for (const auto& c : cases) EXPECT_EQ(lock::IsStartCommand(c.commandLine), c.locks) << "[" << c.commandLine << "]";
}

// A colon is added only when the text lacks one, so a translated caption that already ends in ":"
// keeps a single colon, and an empty caption becomes ":" alone.
TEST(VesrinPrompt, EndsInExactlyOneColon) {
  EXPECT_EQ(lock::PromptCaption("Enter Password to Unlock"), "Enter Password to Unlock:");
  EXPECT_EQ(lock::PromptCaption("Passwort:"), "Passwort:");
  EXPECT_EQ(lock::PromptCaption(""), ":");
}

// Hours are not capped at two digits: 360000 s gives "100:00:00". For 40000 s, 11 × 3600 = 39600
// leaves 400 = 6 × 60 + 40, which gives "11:06:40". A negative count shows as zero.
TEST(VesrinElapsed, CountsHoursPastTheOldSixteenBitLimit) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},        {59, "00:00:59"},       {60, "00:01:00"},
      {3661, "01:01:01"},     {40000, "11:06:40"},    {32768, "09:06:08"},
      {360000, "100:00:00"},  {-5, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(lock::ElapsedText(c.seconds), c.text) << c.seconds;
}

TEST(VesrinKeys, SwallowsWhatSwitchesAwayAndPassesTyping) {
  // These are the Windows virtual-key codes for the keys named in the cases.
  constexpr int kTab = 9, kEsc = 27, kF4 = 115, kLeftWin = 91, kRightWin = 92, kA = 65, kEnter = 13;
  const struct {
    const char* what;
    // The braces fill FilteredKey by position. The case names show that the third flag marks a
    // release, the fourth Alt, the fifth and sixth left and right Ctrl, and the seventh Shift. The
    // second flag is set only for the Windows keys.
    platform::FilteredKey key;
    bool swallowed;
  } cases[] = {
      {"Tab", {kTab}, true},
      {"Alt+Tab", {kTab, false, false, true}, true},
      {"Alt+Tab released", {kTab, false, true, true}, true},
      {"Esc alone", {kEsc}, false},
      {"Ctrl+Esc (left)", {kEsc, false, false, false, true}, true},
      {"Ctrl+Esc (right)", {kEsc, false, false, false, false, true}, true},
      {"Ctrl+Shift+Esc", {kEsc, false, false, false, true, false, true}, true},
      {"Alt+Esc", {kEsc, false, false, true}, true},
      {"left Windows key down", {kLeftWin, true}, true},
      {"left Windows key up", {kLeftWin, true, true}, true},
      {"right Windows key down", {kRightWin, true}, true},
      {"Alt+F4", {kF4, false, false, true}, true},
      {"F4 alone", {kF4}, false},
      {"a letter", {kA}, false},
      {"Ctrl+A", {kA, false, false, false, true}, false},
      {"Enter", {kEnter}, false},
  };
  // Tab is swallowed even alone, while Esc and F4 are swallowed only with a modifier. Letters,
  // Ctrl+A and Enter pass, so the password box still receives typing.
  for (const auto& c : cases) EXPECT_EQ(lock::SwallowedWhileLocked(c.key), c.swallowed) << c.what;
}

// The wait is zero before any wrong guess, then 1000 ms doubled per further guess up to a 30000 ms
// ceiling. Six guesses would give 32000 ms, which is held at 30000 ms.
TEST(VesrinWrongGuesses, WaitDoublesUpToHalfAMinute) {
  using std::chrono::milliseconds;
  const milliseconds expected[] = {milliseconds{0},     milliseconds{1000},  milliseconds{2000},
                                   milliseconds{4000},  milliseconds{8000},  milliseconds{16000},
                                   milliseconds{30000}, milliseconds{30000}};
  for (int guesses = 0; guesses < 8; ++guesses) EXPECT_EQ(lock::WaitAfterWrongGuesses(guesses), expected[guesses]);
  // A very large count such as 1000 still yields exactly the ceiling.
  EXPECT_EQ(lock::WaitAfterWrongGuesses(1000), milliseconds{30000});
}

TEST(VesrinPassword, ChecksTheHashOrAnOlderClearTextExactly) {
  platform::portable::PortableCrypto crypto;
  // The result is dereferenced, so this test requires that hashing succeeds.
  const std::string hash = *password::HashPassword(crypto, "Secret", 10);
  const struct {
    const char* what;
    std::string stored;
    const char* typed;
    bool unlocks;
  } cases[] = {
      {"hash, right", hash, "Secret", true},
      {"hash, other case", hash, "secret", false},
      {"hash, empty", hash, "", false},
      {"hash typed as it is stored", hash, hash.c_str(), false},
      {"clear text, right", "Secret", "Secret", true},
      {"clear text, other case", "Secret", "SECRET", false},
      {"clear text, longer", "Secret", "Secret1", false},
      {"no password, empty", "", "", true},
      {"no password, something", "", "x", false},
  };
  // Each case builds a new gate, so its count of wrong guesses starts at zero. After one failed
  // Check the wait is the 1000 ms of the first wrong guess. Typing the stored hash verbatim fails,
  // so a hashed value is never compared as clear text. An empty stored password accepts only empty
  // input.
  for (const auto& c : cases) {
    lock::PasswordGate gate(crypto, c.stored);
    EXPECT_EQ(gate.Check(c.typed), c.unlocks) << c.what;
    EXPECT_EQ(gate.CurrentWait(), c.unlocks ? std::chrono::milliseconds{0} : std::chrono::milliseconds{1000}) << c.what;
  }
}

}  // namespace
