#pragma once
// The texts of the lock window that are made, not just shown.
#include <cstdint>
#include <string>
#include <string_view>

namespace lock {

// The unlock prompt, ending in one colon.
std::string PromptCaption(std::string_view text);

// How long the screen has been locked, as hh:mm:ss (hours grow past 99).
std::string ElapsedText(std::int64_t seconds);

// The wrong-password message.
inline constexpr std::string_view kWrongPasswordText = "Wrong Password !!!.\rThe PC will not unlock.";

}  // namespace lock
