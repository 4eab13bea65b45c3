#include "platform/fake/fake_settings_store.h"

#include "common/ascii.h"

namespace platform::fake {

bool FakeSettingsStore::KeyLess::operator()(const Key& a, const Key& b) const {
  if (int c = common::CompareIgnoringCase(std::get<0>(a), std::get<0>(b))) return c < 0;
  if (int c = common::CompareIgnoringCase(std::get<1>(a), std::get<1>(b))) return c < 0;
  return common::CompareIgnoringCase(std::get<2>(a), std::get<2>(b)) < 0;
}

std::optional<std::string> FakeSettingsStore::Read(std::string_view application, std::string_view section,
                                                   std::string_view key) {
  auto it = values.find(Key(application, section, key));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool FakeSettingsStore::Write(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) {
  if (writesFail) return false;
  values[Key(application, section, key)] = std::string(value);
  ++writes;
  return true;
}

bool FakeSettingsStore::DeleteKey(std::string_view application, std::string_view section,
                                  std::string_view key) {
  return !writesFail && values.erase(Key(application, section, key)) != 0;
}

bool FakeSettingsStore::DeleteSection(std::string_view application, std::string_view section) {
  if (writesFail) return false;
  return std::erase_if(values, [&](const auto& entry) {
           return common::CompareIgnoringCase(std::get<0>(entry.first), application) == 0 &&
                  common::CompareIgnoringCase(std::get<1>(entry.first), section) == 0;
         }) != 0;
}

std::optional<std::string> FakeSettingsStore::ReadRunValue(std::string_view name) {
  auto it = runValues.find(name);
  if (it == runValues.end()) return std::nullopt;
  return it->second;
}

bool FakeSettingsStore::WriteRunValue(std::string_view name, std::string_view command) {
  if (writesFail) return false;
  runValues[std::string(name)] = std::string(command);
  return true;
}

bool FakeSettingsStore::DeleteRunValue(std::string_view name) {
  if (writesFail) return false;
  auto it = runValues.find(name);
  if (it == runValues.end()) return false;
  runValues.erase(it);
  return true;
}

}  // namespace platform::fake
