#pragma once
// The per-user settings store: text values addressed by application, section
// and key. On Windows it is the registry key
//   HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>
// with one string value per key, the place where earlier installations of the
// programs kept their settings, so those settings are read as they are.
// Names are compared without regard to letter case.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Empty when the key or its section does not exist; a stored empty text
  // reads as "".
  virtual std::optional<std::string> Read(std::string_view application, std::string_view section,
                                           std::string_view key) = 0;
  // Creates the section when needed. False when the value could not be written.
  [[nodiscard]] virtual bool Write(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
  // Deleting what does not exist fails and changes nothing.
  [[nodiscard]] virtual bool DeleteKey(std::string_view application, std::string_view section,
                         std::string_view key) = 0;
  [[nodiscard]] virtual bool DeleteSection(std::string_view application, std::string_view section) = 0;

  // The value `name` under the current user's
  // Software\Microsoft\Windows\CurrentVersion\Run key: a command that Windows
  // runs when the user logs on.
  virtual std::optional<std::string> ReadRunValue(std::string_view name) = 0;
  [[nodiscard]] virtual bool WriteRunValue(std::string_view name, std::string_view command) = 0;
  [[nodiscard]] virtual bool DeleteRunValue(std::string_view name) = 0;
  // False for a store that keeps to itself and leaves the machine's Run
  // value alone: then starting with Windows is not offered.
  [[nodiscard]] virtual bool RegistersOnMachine() const { return true; }
};

// One section of one application, the way the programs address the store.
class SettingsSection {
 public:
  SettingsSection(SettingsStore& store, std::string application, std::string section)
      : store_(store), application_(std::move(application)), section_(std::move(section)) {}

  std::optional<std::string> Read(std::string_view key) const {
    return store_.Read(application_, section_, key);
  }
  std::string Read(std::string_view key, std::string_view defaultText) const {
    return Read(key).value_or(std::string(defaultText));
  }
  bool Write(std::string_view key, std::string_view value) const {
    return store_.Write(application_, section_, key, value);
  }
  bool DeleteKey(std::string_view key) const { return store_.DeleteKey(application_, section_, key); }
  SettingsStore& Store() const { return store_; }

 private:
  SettingsStore& store_;
  std::string application_;
  std::string section_;
};

}  // namespace platform
