#pragma once
// The lock's password check. The stored password is a salted hash (or, from
// an older hand-over, the clear text itself), checked in constant time. After
// each wrong guess the entry waits a growing while before the next one, so
// guessing a password by trying takes far too long.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace lock {

// The wait after the `wrongGuesses`-th wrong guess in a row: 1 s, 2 s, 4 s, ...
// at most 30 s.
std::chrono::milliseconds WaitAfterWrongGuesses(int wrongGuesses);

class PasswordGate {
 public:
  PasswordGate(platform::Crypto& crypto, std::string stored) : crypto_(crypto), stored_(std::move(stored)) {}

  // True when `typed` is the password. A wrong one counts, and the wait
  // before the next try grows.
  bool Check(std::string_view typed);
  int WrongGuesses() const { return wrongGuesses_; }
  // How long the entry must wait now (0 before the first wrong guess).
  std::chrono::milliseconds CurrentWait() const;

 private:
  platform::Crypto& crypto_;
  std::string stored_;
  int wrongGuesses_ = 0;
};

}  // namespace lock
