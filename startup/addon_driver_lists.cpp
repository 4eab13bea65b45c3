#include "startup/addon_driver_lists.h"

#include "common/ascii.h"
#include "common/text_edit.h"
#include "startup/command_line.h"
#include "startup/registry_routines.h"

namespace startup {
namespace {

namespace root = platform::registry_root;

constexpr std::string_view kClassesRoot = "HKEY_CLASSES_ROOT";
constexpr std::string_view kStatsPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Ext\\Stats";
constexpr std::string_view kExtensionsPath = "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions";
constexpr std::string_view kHelpersPath =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Browser Helper Objects";
constexpr std::string_view kToolbarPath = "SOFTWARE\\Microsoft\\Internet Explorer\\Toolbar";
constexpr std::string_view kServicesPath = "SYSTEM\\CurrentControlSet\\Services";
constexpr std::string_view kNetworkDiagnostic = "xpnetdiag.exe";

// A key's subkeys; none when it cannot be opened.
std::vector<std::string> SubkeysOf(platform::Registry& registry, std::uint32_t rootKey, std::string_view path) {
  return registry.Subkeys(rootKey, path).value_or(std::vector<std::string>{});
}

struct ClassInfo {
  std::string name;
  std::string file;
};

ClassInfo LookUpClass(platform::Registry& registry, const std::string& classId) {
  const std::string key = "CLSID\\" + classId;
  return {ReadRegistryString(registry, kClassesRoot, key, ""),
          ReadRegistryString(registry, kClassesRoot, key + "\\InprocServer32", "")};
}

std::string ClassKey(const std::string& classId) { return std::string(kClassesRoot) + "\\CLSID\\" + classId; }

void AddClasses(platform::Registry& registry, const std::vector<std::string>& classIds, std::string_view kind,
                std::vector<AddOnRow>& rows) {
  for (const std::string& classId : classIds) {
    if (classId.empty()) continue;
    ClassInfo info = LookUpClass(registry, classId);
    if (!Trim(info.file).empty())
      rows.push_back(AddOnRow{std::move(info.name), std::move(info.file), std::string(kind), ClassKey(classId)});
  }
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && common::EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

std::vector<AddOnRow> BuildAddOnList(platform::Registry& registry) {
  std::vector<AddOnRow> rows;
  AddClasses(registry, SubkeysOf(registry, root::CurrentUser, kStatsPath), "ActiveX", rows);
  for (const std::string& classId : SubkeysOf(registry, root::LocalMachine, kExtensionsPath)) {
    if (classId.empty()) continue;
    ClassInfo info = LookUpClass(registry, classId);
    if (!Trim(info.file).empty()) {
      rows.push_back(AddOnRow{std::move(info.name), std::move(info.file), "Extension", ClassKey(classId)});
      continue;
    }
    // An extension that runs a program instead of a class.
    const std::string key = std::string(kExtensionsPath) + "\\" + classId;
    const std::string exec = ReadRegistryString(registry, "HKEY_LOCAL_MACHINE", key, "Exec");
    if (Trim(exec).empty()) continue;
    std::string name = EndsWithIgnoringCase(exec, kNetworkDiagnostic)
                           ? std::string("Network Diagnostic for Windows")
                           : ReadRegistryString(registry, "HKEY_LOCAL_MACHINE", key, "MenuText");
    rows.push_back(AddOnRow{std::move(name), exec, "Extension", "HKEY_LOCAL_MACHINE\\" + key});
  }
  AddClasses(registry, SubkeysOf(registry, root::LocalMachine, kHelpersPath), "Browser Helper Objects",
             rows);
  std::vector<std::string> toolbars;
  for (const auto& value : registry.Values(root::LocalMachine, kToolbarPath).value_or(std::vector<platform::RegistryValue>{}))
    toolbars.push_back(value.name);
  AddClasses(registry, toolbars, "Toolbar", rows);
  return rows;
}

std::string StartModeName(std::optional<std::uint32_t> start) {
  if (start == 3u) return "Manual";
  if (start == 4u) return "Disabled";
  return "Automatic";
}

std::string NormalizeDriverImagePath(std::string path, std::string_view windowsFolder) {
  common::ReplaceAll(path, "\\SystemRoot", windowsFolder);
  common::ReplaceAll(path, "\\??\\", "");
  if (path.size() >= 8 && common::EqualsIgnoringCase(std::string_view(path).substr(0, 8), "system32"))
    path = std::string(windowsFolder) + "\\" + path;
  return path;
}

std::vector<DriverRow> BuildDriverList(platform::Registry& registry, platform::Shell& shell,
                                       std::string_view windowsFolder) {
  std::vector<DriverRow> rows;
  std::string_view windows = windowsFolder;
  while (!windows.empty() && windows.back() == '\\') windows.remove_suffix(1);
  for (const std::string& name : SubkeysOf(registry, root::LocalMachine, kServicesPath)) {
    if (name.empty()) continue;
    const std::string key = std::string(kServicesPath) + "\\" + name;
    const auto type = NumberOf(ReadRegistryValue(registry, shell, root::LocalMachine, key, "Type"));
    if (type != 1u && type != 2u) continue;
    std::string imagePath = TextOf(ReadRegistryValue(registry, shell, root::LocalMachine, key, "ImagePath"));
    if (Trim(imagePath).empty()) continue;
    imagePath = NormalizeDriverImagePath(std::move(imagePath), windows);
    std::string displayName = ReadRegistryString(registry, "HKEY_LOCAL_MACHINE", key, "DisplayName");
    if (Trim(displayName).empty()) displayName = std::string(common::FileTitle(imagePath));
    rows.push_back(DriverRow{std::move(displayName), std::move(imagePath),
                             StartModeName(NumberOf(ReadRegistryValue(registry, shell, root::LocalMachine, key, "Start"))),
                             type == 1u ? "Kernel Driver" : "File System Driver",
                             "HKEY_LOCAL_MACHINE\\" + key});
  }
  return rows;
}

}  // namespace startup
