/*
 * Builds the unlock prompt caption and the elapsed-lock-time text.
 */
#include "lock/lock_texts.h"

#include <algorithm>
#include <cstdio>

namespace lock {

std::string PromptCaption(std::string_view text) {
  std::string caption(text);
  if (!caption.ends_with(':')) caption += ':';
  return caption;
}

std::string ElapsedText(std::int64_t seconds) {
  // Negative spans show as 00:00:00.
  seconds = std::max<std::int64_t>(seconds, 0);
  char text[32];
  // Hours do not wrap: 3725 seconds gives 01:02:05, and 360000 gives 100:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace lock
