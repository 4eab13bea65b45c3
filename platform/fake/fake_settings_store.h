#pragma once
// The settings store in memory. Tests read and script `values` and
// `runValues` directly; `writesFail` makes every write and delete fail, as a
// store without rights would.
#include <map>
#include <string>
#include <tuple>

#include "common/ascii.h"
#include "platform/settings_store.h"

namespace platform::fake {

class FakeSettingsStore final : public SettingsStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;  // application, section, key
  struct KeyLess {
    bool operator()(const Key& a, const Key& b) const;
  };

  std::map<Key, std::string, KeyLess> values;
  std::map<std::string, std::string, common::LessIgnoringCase> runValues;
  bool writesFail = false;
  int writes = 0;  // successful writes of settings values
  bool registersOnMachine = true;

  std::optional<std::string> Read(std::string_view application, std::string_view section,
                                  std::string_view key) override;
  bool Write(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;
  bool DeleteKey(std::string_view application, std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view application, std::string_view section) override;

  std::optional<std::string> ReadRunValue(std::string_view name) override;
  bool WriteRunValue(std::string_view name, std::string_view command) override;
  bool DeleteRunValue(std::string_view name) override;
  bool RegistersOnMachine() const override { return registersOnMachine; }
};

}  // namespace platform::fake
