// Stored settings may be anything a user or another program put into the
// registry. The input is split at line breaks into the stored texts of the
// declared keys, in table order. Loading must never fail, must mend every
// value into its range, and what it saves must load back to the same model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/fake/fake_settings_store.h"
#include "platform/fake/portable_crypto.h"
#include "settings/settings.h"
#include "settings/settings_values.h"

namespace {

// Fast and repeatable: the hash's strength is not what is tested here.
class FuzzCrypto final : public platform::portable::PortableCrypto {
 public:
  bool RandomBytes(std::span<std::uint8_t> out) override {
    for (std::uint8_t& byte : out) byte = static_cast<std::uint8_t>(++counter_);
    return true;
  }

 private:
  unsigned counter_ = 0;
};

settings::SettingsEnvironment Environment() {
  settings::SettingsEnvironment environment;
  environment.totalMemoryMB = 8192;
  environment.appFolder = "C:\\Quillon";
  environment.exeName = "QuillonManager";
  environment.separators = {".", ","};
  environment.screens = {{0, 0, 19200, 14400}};
  environment.mainWindow = {9000, 6000};
  environment.monitorWindow = {3000, 1500};
  environment.passwordIterations = 2;
  return environment;
}


settings::Settings LoadFrom(platform::SettingsStore& store, FuzzCrypto& crypto) {
  settings::SettingsStorage storage(store, crypto, Environment());
  settings::Settings settings = storage.Defaults();
  settings.columnWidths = {{"ListView1", {1500, 900}}};
  for (auto procedure : settings::kLoadProcedures) storage.Load(procedure, settings);
  return settings;
}

settings::Settings SaveAndLoad(const settings::Settings& settings, FuzzCrypto& crypto) {
  platform::fake::FakeSettingsStore store;
  settings::SettingsStorage storage(store, crypto, Environment());
  for (auto procedure : settings::kSaveProcedures) storage.Save(procedure, settings);
  return LoadFrom(store, crypto);
}

}  // namespace

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);

  // The conversions on the raw input.
  (void)settings::ParseWholeNumber(input);
  (void)settings::ParseTrueFalse(input);
  (void)settings::ParseColour(input);
  if (const auto fraction = settings::ParseFraction(input)) {
    const auto again = settings::ParseFraction(settings::FormatFraction(*fraction, {".", ","}));
    Check(again.has_value());
    // A user whose decimal separator is neither "." nor "," reads back what was written for them.
    const common::NumberSeparators arabic{"\u066C", "\u066B"};
    Check(settings::ParseFraction(settings::FormatFraction(*fraction, arabic), arabic).has_value());
  }

  platform::fake::FakeSettingsStore store;
  for (const settings::SettingDeclaration& declaration : settings::SettingDeclarations()) {
    const std::size_t end = input.find('\n');
    const std::string_view text = input.substr(0, end);
    const std::string key = declaration.key.empty() ? "ListView1_1" : std::string(declaration.key);
    store.Write(common::kSettingsApplication, settings::kSettingsSection, key, text);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }

  FuzzCrypto crypto;
  const settings::Settings loaded = LoadFrom(store, crypto);
  Check(loaded.secondsForUpdate == 0.5 || (loaded.secondsForUpdate >= 1 && loaded.secondsForUpdate <= 60));
  Check(loaded.keyHookForRestore >= 'A' && loaded.keyHookForRestore <= 'Z');
  Check(loaded.keyHookForDefrag >= 'A' && loaded.keyHookForDefrag <= 'Z');
  Check(loaded.keyHookForRestore != loaded.keyHookForDefrag);
  Check(loaded.limitFreeMemory >= 0 && loaded.limitFreeMemory < 8192);
  Check(loaded.freeUpMemory >= 1 && loaded.freeUpMemory <= 8192);
  Check(loaded.cpuLessValue >= 1 && loaded.cpuLessValue <= 99);
  Check(loaded.everyMinutes >= 1 && loaded.everyMinutes <= 60);
  // A window may hang over a screen's edge, but its title bar stays reachable.
  Check(loaded.left >= -9000 && loaded.left <= 19200 && loaded.top >= 0 && loaded.top <= 14400);
  Check(loaded.lockPassword.empty() || password::IsPasswordHash(loaded.lockPassword));
  for (int width : loaded.columnWidths.front().widths) Check(width >= settings::kNarrowestColumn);

  // Saving may round a fraction once; after that a save and a load change nothing.
  const settings::Settings once = SaveAndLoad(loaded, crypto);
  Check(SaveAndLoad(once, crypto) == once);
  return 0;
}
