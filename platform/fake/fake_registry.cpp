/*
 * Holds registry keys and values in memory, plus a shell with files, folders and environment
 * variables, both matched case-insensitively where the system would be. Keys are identified by
 * root, view and lower-case path. The written spelling of each path is kept separately, so Subkeys
 * can return names as written. Readers and writers collapse the view to Native when wow32 is off,
 * so both views then reach one key.
 */
#include "platform/fake/fake_registry.h"

#include <algorithm>

namespace platform::fake {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = common::AsciiLower(c);
  return lower;
}

std::string WithoutTrailingSlash(std::string_view path) {
  // Strips every trailing backslash, so "A\\" and "A\\\\" both become "A".
  std::string folder(path);
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

}  // namespace

// Because the path is lower-cased without trailing slashes, "Software\\Run\\" and "software\\run"
// name the same key.
FakeRegistry::KeyId FakeRegistry::IdOf(std::uint32_t root, std::string_view path, RegistryView view) {
  // Without a separate 32-bit view both views are the same keys.
  return {root, view, Lower(WithoutTrailingSlash(path))};
}

bool FakeRegistry::CreateKey(std::uint32_t root, std::string_view path, RegistryView view) {
  // The refusal compares the whole path (case-insensitively), not its parents.
  if (refusedKeys.contains(std::string(path))) return false;
  std::string part;
  // Makes every ancestor too: "A\\B\\C" creates "A", "A\\B" and "A\\B\\C". The loop ends once next
  // is npos after the last part.
  for (std::size_t at = 0; at != std::string_view::npos;) {
    const std::size_t next = path.find('\\', at);
    part = std::string(path.substr(0, next));
    // Indexing inserts an empty key only if absent, so existing values survive. The spelling in
    // names_ is overwritten with the latest one.
    keys_[IdOf(root, part, view)];
    names_[IdOf(root, part, view)] = part;
    at = next == std::string_view::npos ? next : next + 1;
  }
  return true;
}

void FakeRegistry::SetValue(std::uint32_t root, std::string_view path, RegistryValue value, RegistryView view) {
  CreateKey(root, path, view);
  std::vector<RegistryValue>& values = keys_[IdOf(root, path, view)];
  // Value names match case-insensitively; a new name is appended after the existing ones.
  const auto same = std::find_if(values.begin(), values.end(), [&](const RegistryValue& v) {
    return common::EqualsIgnoringCase(v.name, value.name);
  });
  if (same != values.end()) {
    // The value keeps the name it was made with, as in the registry.
    value.name = same->name;
    *same = std::move(value);
  }
  else
    values.push_back(std::move(value));
}

void FakeRegistry::SetString(std::uint32_t root, std::string_view path, std::string_view name, std::string_view text,
                             RegistryView view) {
  // The text is stored with a terminating NUL character appended.
  SetValue(root, path, RegistryValue{std::string(name), registry_type::String, std::string(text) + '\0', {}}, view);
}

std::optional<std::vector<RegistryValue>> FakeRegistry::Values(std::uint32_t root, std::string_view path,
                                                               RegistryView view) {
  // A copy is returned, so changing it does not change the stored key.
  const auto key = keys_.find(IdOf(root, path, wow32 ? view : RegistryView::Native));
  if (key == keys_.end()) return std::nullopt;
  return key->second;
}

std::optional<std::vector<std::string>> FakeRegistry::Subkeys(std::uint32_t root, std::string_view path,
                                                              RegistryView view) {
  const KeyId parent = IdOf(root, path, wow32 ? view : RegistryView::Native);
  if (!keys_.contains(parent)) return std::nullopt;
  // Direct children are those starting with the parent path plus a backslash and having no further
  // backslash. For parent "software", "Software\\Run" gives "Run" but "Software\\Run\\X" is
  // skipped.
  const std::string prefix = std::get<2>(parent) + "\\";
  std::vector<std::string> subkeys;
  for (const auto& [id, name] : names_) {
    // Only keys under the same root and view count.
    if (std::get<0>(id) != std::get<0>(parent) || std::get<1>(id) != std::get<1>(parent)) continue;
    const std::string& lower = std::get<2>(id);
    if (lower.starts_with(prefix) && lower.find('\\', prefix.size()) == std::string::npos)
      subkeys.push_back(name.substr(prefix.size()));
  }
  return subkeys;
}

std::optional<RegistryValue> FakeRegistry::Read(std::uint32_t root, std::string_view path, std::string_view name,
                                                RegistryView view) {
  const auto values = Values(root, path, view);
  if (!values) return std::nullopt;
  // The first case-insensitive match is returned.
  for (const RegistryValue& value : *values)
    if (common::EqualsIgnoringCase(value.name, name)) return value;
  return std::nullopt;
}

RegistryWrite FakeRegistry::WriteString(std::uint32_t root, std::string_view path, std::string_view name,
                                        std::string_view text, RegistryView view, std::uint32_t type) {
  // Logged before any check, so refused and failed writes appear in log too.
  log.push_back("write " + std::string(name));
  const RegistryView seen = wow32 ? view : RegistryView::Native;
  // Unlike SetValue, a write never creates its key.
  if (!keys_.contains(IdOf(root, path, seen))) return RegistryWrite::KeyNotOpened;
  if (refusedWrites.contains(std::string(name))) return RegistryWrite::ValueNotWritten;
  // The collapsed view is passed on, so the value lands where readers look.
  SetValue(root, path, RegistryValue{std::string(name), type, std::string(text) + '\0', {}}, seen);
  return RegistryWrite::Written;
}

bool FakeRegistry::DeleteValue(std::uint32_t root, std::string_view path, std::string_view name, RegistryView view) {
  log.push_back("delete " + std::string(name));
  // The refusal is checked before the key, so a refused name fails even on a missing key.
  if (refusedDeletes.contains(std::string(name))) return false;
  const auto key = keys_.find(IdOf(root, path, wow32 ? view : RegistryView::Native));
  if (key == keys_.end()) return false;
  std::vector<RegistryValue>& values = key->second;
  const auto gone = std::remove_if(values.begin(), values.end(), [&](const RegistryValue& v) {
    return common::EqualsIgnoringCase(v.name, name);
  });
  // Every case-insensitive match is removed, and the result tells whether there was any.
  const bool found = gone != values.end();
  values.erase(gone, values.end());
  return found;
}

std::string FakeShell::KnownFolderPath(KnownFolder folder) {
  const auto found = knownFolders.find(folder);
  return found == knownFolders.end() ? std::string() : found->second;
}

std::vector<std::string> FakeShell::FilesIn(std::string_view folder) {
  std::vector<std::string> names;
  // Only direct children count: for folder "C:\\S", "c:\\s\\a.lnk" gives "a.lnk" but
  // "C:\\S\\d\\b.lnk" is skipped. Names keep their stored case.
  const std::string prefix = WithoutTrailingSlash(folder) + "\\";
  for (const std::string& path : files) {
    if (path.size() > prefix.size() && common::EqualsIgnoringCase(std::string_view(path).substr(0, prefix.size()), prefix) &&
        path.find('\\', prefix.size()) == std::string::npos)
      names.push_back(path.substr(prefix.size()));
  }
  return names;
}

bool FakeShell::FolderExists(std::string_view path) {
  // Folders are stored with one trailing backslash, so the path is normalised to that form first.
  return folders.contains(WithoutTrailingSlash(path) + "\\");
}

bool FakeShell::RemoveFile(std::string_view path) {
  // Undeletable files are refused even if they exist; absent files return false.
  if (undeletable.contains(std::string(path))) return false;
  return files.erase(std::string(path)) > 0;
}

std::string FakeShell::ExpandEnvironment(std::string_view text) {
  std::string expanded(text);
  for (const auto& [name, value] : environment) {
    const std::string token = "%" + name + "%";
    // Tokens match case-sensitively, and each variable's occurrences are all replaced, in map
    // order. Searching resumes after the inserted value, so a value containing its own token does
    // not loop. "%SystemRoot%\\x" becomes "C:\\windows\\x".
    for (std::size_t at = expanded.find(token); at != std::string::npos; at = expanded.find(token, at + value.size()))
      expanded.replace(at, token.size(), value);
  }
  return expanded;
}

}  // namespace platform::fake
