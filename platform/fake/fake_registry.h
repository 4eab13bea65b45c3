#pragma once
// A registry and a file system in memory for the startup lists.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/ascii.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace platform::fake {

class FakeRegistry final : public Registry {
 public:
  // Keys under these paths cannot be made (a key the user may not write).
  std::set<std::string, common::LessIgnoringCase> refusedKeys;
  bool CreateKey(std::uint32_t root, std::string_view path, RegistryView view = RegistryView::Native) override;
  // A plain string value, created with its key.
  void SetString(std::uint32_t root, std::string_view path, std::string_view name, std::string_view text,
                 RegistryView view = RegistryView::Native);
  void SetValue(std::uint32_t root, std::string_view path, RegistryValue value,
                RegistryView view = RegistryView::Native);

  // Writes and deletions of these value names fail (a value the user may not write).
  std::set<std::string, common::LessIgnoringCase> refusedWrites;
  std::set<std::string, common::LessIgnoringCase> refusedDeletes;
  bool wow32 = true;
  std::vector<std::string> log;  // "write name", "delete name", in order

  std::optional<std::vector<RegistryValue>> Values(std::uint32_t root, std::string_view path,
                                                   RegistryView view) override;
  std::optional<std::vector<std::string>> Subkeys(std::uint32_t root, std::string_view path,
                                                  RegistryView view) override;
  std::optional<RegistryValue> Read(std::uint32_t root, std::string_view path, std::string_view name,
                                    RegistryView view) override;
  RegistryWrite WriteString(std::uint32_t root, std::string_view path, std::string_view name, std::string_view text,
                            RegistryView view, std::uint32_t type) override;
  bool DeleteValue(std::uint32_t root, std::string_view path, std::string_view name, RegistryView view) override;
  bool HasWow32View() override { return wow32; }

 private:
  using KeyId = std::tuple<std::uint32_t, RegistryView, std::string>;  // path in lower case
  static KeyId IdOf(std::uint32_t root, std::string_view path, RegistryView view);
  std::map<KeyId, std::vector<RegistryValue>> keys_;
  std::map<KeyId, std::string> names_;  // each key's path as written
};

class FakeShell final : public Shell {
 public:
  std::map<KnownFolder, std::string> knownFolders;
  std::map<int, std::string> specialFolders;  // by CSIDL
  // Full paths of the files that exist; folders are what ends in "\".
  std::set<std::string, common::LessIgnoringCase> files;
  std::set<std::string, common::LessIgnoringCase> folders;
  std::set<std::string, common::LessIgnoringCase> undeletable;
  std::map<std::string, std::string> environment{{"SystemRoot", "C:\\windows"}};

  std::string KnownFolderPath(KnownFolder folder) override;
  std::string SpecialFolderPath(int csidl) override {
    const auto it = specialFolders.find(csidl);
    return it == specialFolders.end() ? std::string() : it->second;
  }
  std::vector<std::string> FilesIn(std::string_view folder) override;
  bool FileExists(std::string_view path) override { return files.contains(std::string(path)); }
  bool FolderExists(std::string_view path) override;
  bool RemoveFile(std::string_view path) override;
  std::string ExpandEnvironment(std::string_view text) override;
};

}  // namespace platform::fake
