#pragma once
// The settings store in one INI file, for a copy of the programs that travels
// with its settings (a USB stick) instead of leaving them in the registry of
// every machine it runs on. Each application and section is one section of
// the file, named application, backslash, section ("[Tarvel\Quillon Manager]"),
// each key a "key=value" line in it, with the keys and value texts the
// registry store holds.
//
// The file is read anew before each call, so what another program of the set
// wrote (the screen lock's hand-over) is seen, and every change is written at
// once. A change that cannot be written (a read-only file or stick) is kept in
// memory for the rest of the run and reported once. Lines the store does not
// touch, comments included, stay as they are.
//
// A portable copy must not register itself on the machine, so the Windows Run
// value is neither read nor written.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

class IniSettingsStore final : public SettingsStore {
 public:
  // The file's whole text; empty when it cannot be read.
  using LoadText = std::function<std::optional<std::string>()>;
  // Replaces the file's whole text; false when that failed.
  using SaveText = std::function<bool(std::string_view text)>;

  IniSettingsStore(LoadText load, SaveText save, std::function<void()> onFirstSaveFailure = {});

  std::optional<std::string> Read(std::string_view application, std::string_view section,
                                  std::string_view key) override;
  bool Write(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;
  bool DeleteKey(std::string_view application, std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view application, std::string_view section) override;

  std::optional<std::string> ReadRunValue(std::string_view) override { return std::nullopt; }
  bool WriteRunValue(std::string_view, std::string_view) override { return false; }
  bool DeleteRunValue(std::string_view) override { return false; }
  bool RegistersOnMachine() const override { return false; }

 private:
  // The file's lines; a change rewrites or inserts whole lines.
  struct Location {
    std::size_t header;  // the section's "[...]" line
    std::size_t end;     // one past its last key line
  };
  void Refresh();
  std::optional<Location> FindSection(std::string_view name) const;
  std::optional<std::size_t> FindKey(const Location& section, std::string_view key) const;
  // Writes the lines out; on failure they stay the store's state.
  bool Commit();

  LoadText load_;
  SaveText save_;
  std::function<void()> onFirstSaveFailure_;
  std::vector<std::string> lines_;
  bool unsaved_ = false;
  bool failureReported_ = false;
};

}  // namespace platform
