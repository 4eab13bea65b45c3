/*
 * Check counts each failed verification, and CurrentWait turns that count into a wait through
 * WaitAfterWrongGuesses.
 */
#include "lock/password_gate.h"

#include <algorithm>

#include "password/password_hash.h"

namespace lock {
namespace {

constexpr std::chrono::milliseconds kFirstWait{1000};
constexpr std::chrono::milliseconds kLongestWait{30000};

}  // namespace

std::chrono::milliseconds WaitAfterWrongGuesses(int wrongGuesses) {
  if (wrongGuesses <= 0) return std::chrono::milliseconds{0};
  // Doubling stops long before the shift could overflow.
  const int doublings = std::min(wrongGuesses - 1, 5);
  // The third wrong guess doubles twice, so 1 s times 4 gives 4 s; from the sixth on, 32 s is
  // capped at 30 s.
  return std::min(kFirstWait * (1 << doublings), kLongestWait);
}

bool PasswordGate::Check(std::string_view typed) {
  // A correct password leaves the count unchanged, so the wait is not reset.
  if (password::VerifyPassword(crypto_, stored_, typed)) return true;
  ++wrongGuesses_;
  return false;
}

std::chrono::milliseconds PasswordGate::CurrentWait() const { return WaitAfterWrongGuesses(wrongGuesses_); }

}  // namespace lock
