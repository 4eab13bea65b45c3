#pragma once
// The hand-over between QuillonManager and Vesrin: a section of the settings
// store that QuillonManager writes before it starts the lock and Vesrin
// reads. The lock password travels only as its salted hash.
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace lock {

inline constexpr std::string_view kHandOverSection = "Vesrin_Quillon_Manager";

namespace key {
inline constexpr std::string_view Open = "Vesrin_OPEN";
inline constexpr std::string_view Prompt = "LANGUAGE1";
inline constexpr std::string_view WrongPassword = "LANGUAGE2";
inline constexpr std::string_view LockedAt = "LANGUAGE3";
inline constexpr std::string_view LockedFor = "LANGUAGE4";
inline constexpr std::string_view Password = "PASSWORD";
}  // namespace key

// The section in the store both programs use.
platform::SettingsSection HandOverSection(platform::SettingsStore& store);

// What Vesrin shows and checks. Texts missing from the store read "0", as
// they always have.
struct HandOver {
  std::string prompt = "0";
  std::string lockedAtLabel = "0";
  std::string lockedForLabel = "0";
  std::string password;  // the hash, "" for no password
};

HandOver ReadHandOver(const platform::SettingsSection& section);

// The language texts QuillonManager hands over, in key order 405 to 408.
struct HandOverTexts {
  std::string prompt;
  std::string wrongPassword;
  std::string lockedAt;
  std::string lockedFor;
};

void WriteHandOver(const platform::SettingsSection& section, const HandOverTexts& texts,
                   std::string_view passwordHash);

}  // namespace lock
