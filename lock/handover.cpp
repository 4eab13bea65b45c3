/*
 * Reads and writes the hand-over section. The lock program reads the prompt, the two time labels
 * and the password hash from it, while the starting side writes every text, the open flag and the
 * hash before it starts the lock.
 */
#include "lock/handover.h"

#include "common/product.h"

namespace lock {

platform::SettingsSection HandOverSection(platform::SettingsStore& store) {
  return platform::SettingsSection(store, std::string(common::kSettingsApplication), std::string(kHandOverSection));
}

HandOver ReadHandOver(const platform::SettingsSection& section) {
  HandOver handOver;
  handOver.prompt = section.Read(key::Prompt, "0");
  handOver.lockedAtLabel = section.Read(key::LockedAt, "0");
  handOver.lockedForLabel = section.Read(key::LockedFor, "0");
  handOver.password = section.Read(key::Password, "");
  return handOver;
}

void WriteHandOver(const platform::SettingsSection& section, const HandOverTexts& texts,
                   std::string_view passwordHash) {
  // Open is written as "1" first; if it still reads "1" after the lock ends, the watcher treats
  // that as an end without unlock.
  section.Write(key::Open, "1");
  section.Write(key::Prompt, texts.prompt);
  section.Write(key::WrongPassword, texts.wrongPassword);
  section.Write(key::LockedAt, texts.lockedAt);
  section.Write(key::LockedFor, texts.lockedFor);
  section.Write(key::Password, passwordHash);
}

}  // namespace lock
