/*
 * Gathers what Windows starts at log-on from the Run keys and the startup folders into
 * StartupEntry records, and changes or removes one of them again. ReadStartupEntries walks the key
 * texts that RunKeyLocations builds, parses each back into a RegistryLocation and turns each value
 * into an entry, then appends the files of the common and the user's startup folder. The key text
 * stored as an entry's location is what EditStartupEntry and RemoveStartupEntry parse again to
 * find the value, and inFolder decides whether the registry or the shell is used.
 */
#include "startup/startup_entries.h"

#include "common/ascii.h"
#include "common/text_edit.h"
#include "startup/command_line.h"
#include "startup/registry_routines.h"

namespace startup {
namespace {

constexpr std::string_view kRunPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr std::string_view kWow32RunPath = "Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr std::string_view kRunServicesPath = "Software\\Microsoft\\Windows\\CurrentVersion\\RunServices";
constexpr std::string_view kMachine = "HKEY_LOCAL_MACHINE\\", kUser = "HKEY_CURRENT_USER\\";
constexpr std::string_view kNoName = "No Name", kNoCommand = "-";

// Cuts at the last dot only, so "app.setup.lnk" gives "app.setup", a name with no dot is kept
// whole, and ".hidden" gives an empty name.
std::string WithoutExtension(std::string_view file) {
  const std::size_t dot = file.rfind('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// An empty folder path adds nothing. Each path is the folder text joined straight to the file
// name, so the folder must already end in its separator, as the location field expects.
void AddFolder(platform::Shell& shell, const std::string& folder, std::vector<StartupEntry>& entries) {
  if (folder.empty()) return;
  for (const std::string& file : shell.FilesIn(folder)) {
    if (common::EqualsIgnoringCase(file, "desktop.ini")) continue;
    entries.push_back(StartupEntry{WithoutExtension(file), file, folder + file, folder, true});
  }
}


}  // namespace

// The order built here is the order the list shows. The WOW6432Node key is added only when the
// registry reports that view, so the list holds four keys with it and three without.
std::vector<std::string> RunKeyLocations(platform::Registry& registry) {
  std::vector<std::string> keys{std::string(kMachine) + std::string(kRunPath)};
  if (registry.HasWow32View()) keys.push_back(std::string(kMachine) + std::string(kWow32RunPath));
  keys.push_back(std::string(kMachine) + std::string(kRunServicesPath));
  keys.push_back(std::string(kUser) + std::string(kRunPath));
  return keys;
}

std::vector<StartupEntry> ReadStartupEntries(platform::Registry& registry, platform::Shell& shell) {
  std::vector<StartupEntry> entries;
  for (const std::string& keyText : RunKeyLocations(registry)) {
    const RegistryLocation key = ParseRegistryLocation(keyText);
    const auto values = registry.Values(key.root, key.path, key.view);
    // A key that cannot be read is skipped; the remaining keys and the folders are still listed.
    if (!values) continue;
    for (const platform::RegistryValue& value : *values) {
      auto [shownName, command] = ShownNameAndText(value);
      entries.push_back(StartupEntry{std::move(shownName), value.name, std::move(command), keyText, false});
    }
  }
  const std::string common = GetSpecialFolderPath(shell, platform::KnownFolder::CommonStartup);
  const std::string user = GetSpecialFolderPath(shell, platform::KnownFolder::Startup);
  AddFolder(shell, common, entries);
  // Compared ignoring case, so one folder spelled in other letters is listed once.
  if (!common::EqualsIgnoringCase(user, common)) AddFolder(shell, user, entries);
  return entries;
}

EditOutcome EditStartupEntry(platform::Registry& registry, const StartupEntry& entry, std::string_view name,
                             std::string_view command) {
  // A folder file has no value to rewrite, so nothing in the registry is touched.
  if (entry.inFolder) return EditOutcome::Unchanged;
  const RegistryLocation key = ParseRegistryLocation(entry.location);
  if (common::IsBlank(name) && common::IsBlank(command))
    return DeleteRegistryValue(registry, key, entry.valueName) ? EditOutcome::Removed : EditOutcome::RemoveRefused;
  // A value gone meanwhile is written anew, as a plain string.
  const auto old = registry.Read(key.root, key.path, entry.valueName, key.view);
  // Keeping the old type means an expandable string is written back as one.
  const std::uint32_t type = old ? old->type : platform::registry_type::String;
  if (!IsEditableText(type)) return EditOutcome::NotText;
  const std::string newName = common::IsBlank(name) ? std::string(kNoName) : std::string(name);
  const std::string newCommand = common::IsBlank(command) ? std::string(kNoCommand) : std::string(command);
  // Value names ignore case: the same name in other letters is this entry's own.
  const bool renamed = !common::EqualsIgnoringCase(newName, entry.valueName);
  // Only a real rename checks for a clash; a change of letter case alone rewrites the entry's own
  // value.
  if (renamed && registry.Read(key.root, key.path, newName, key.view)) return EditOutcome::NameTaken;
  // The new value is written before the old name is deleted, so a failed write leaves the old
  // entry as it was.
  if (WriteRegistryString(registry, key, newName, newCommand, type) != platform::RegistryWrite::Written)
    return EditOutcome::WriteRefused;
  if (renamed && !DeleteRegistryValue(registry, key, entry.valueName)) return EditOutcome::OldNameKept;
  return EditOutcome::Written;
}

bool RemoveStartupEntry(platform::Registry& registry, platform::Shell& shell, const StartupEntry& entry) {
  if (entry.inFolder) return shell.RemoveFile(entry.command);
  return DeleteRegistryValue(registry, ParseRegistryLocation(entry.location), entry.valueName);
}

}  // namespace startup
