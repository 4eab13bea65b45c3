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

using platform::RegistryView;

// A key's subkeys; none when it cannot be opened.
std::vector<std::string> SubkeysOf(platform::Registry& registry, std::uint32_t rootKey, std::string_view path,
                                   RegistryView view = RegistryView::Native) {
  return registry.Subkeys(rootKey, path, view).value_or(std::vector<std::string>{});
}

// One registry view's add-ons: the 64-bit programs' (native) or the 32-bit
// programs' on 64-bit Windows, whose classes and keys the system keeps apart.
class AddOnView {
 public:
  AddOnView(platform::Registry& registry, RegistryView view, std::vector<AddOnRow>& rows)
      : registry_(registry), view_(view), rows_(rows) {}

  void AddAll() {
    AddClasses(SubkeysOf(registry_, root::CurrentUser, kStatsPath, view_), "ActiveX");
    AddExtensions();
    AddClasses(SubkeysOf(registry_, root::LocalMachine, kHelpersPath, view_), "Browser Helper Objects");
    std::vector<std::string> toolbars;
    for (const auto& value :
         registry_.Values(root::LocalMachine, kToolbarPath, view_).value_or(std::vector<platform::RegistryValue>{}))
      toolbars.push_back(value.name);
    AddClasses(toolbars, "Toolbar");
  }

 private:
  bool Wow32() const { return view_ == RegistryView::Wow32; }

  struct ClassInfo {
    std::string name;
    std::string file;
  };
  ClassInfo LookUpClass(const std::string& classId) const {
    const std::string key = "CLSID\\" + classId;
    return {ReadRegistryString(registry_, kClassesRoot, key, "", view_),
            ReadRegistryString(registry_, kClassesRoot, key + "\\InprocServer32", "", view_)};
  }
  // The key as the registry editor shows it, where the 32-bit programs'
  // classes and software keys stand under "Wow6432Node".
  std::string ClassKey(const std::string& classId) const {
    return std::string(kClassesRoot) + (Wow32() ? "\\Wow6432Node" : "") + "\\CLSID\\" + classId;
  }
  std::string MachineKey(std::string_view path) const {
    std::string key(path);
    if (Wow32()) key.insert(key.find('\\') + 1, "Wow6432Node\\");
    return "HKEY_LOCAL_MACHINE\\" + key;
  }

  // Adds a row unless the 32-bit view shows what the native one listed (a
  // key that the two views share).
  void Add(std::string name, std::string file, std::string_view kind, std::string registryKey) {
    std::string shownKind(kind);
    if (Wow32()) {
      for (const AddOnRow& row : rows_)
        if (row.kind == kind && row.name == name && common::EqualsIgnoringCase(row.file, file)) return;
      shownKind += " (32-bit)";
    }
    rows_.push_back(AddOnRow{std::move(name), std::move(file), std::move(shownKind), std::move(registryKey)});
  }

  void AddClasses(const std::vector<std::string>& classIds, std::string_view kind) {
    for (const std::string& classId : classIds) {
      if (classId.empty()) continue;
      ClassInfo info = LookUpClass(classId);
      if (!Trim(info.file).empty()) Add(std::move(info.name), std::move(info.file), kind, ClassKey(classId));
    }
  }

  void AddExtensions() {
    for (const std::string& classId : SubkeysOf(registry_, root::LocalMachine, kExtensionsPath, view_)) {
      if (classId.empty()) continue;
      ClassInfo info = LookUpClass(classId);
      if (!Trim(info.file).empty()) {
        Add(std::move(info.name), std::move(info.file), "Extension", ClassKey(classId));
        continue;
      }
      // An extension that runs a program instead of a class.
      const std::string key = std::string(kExtensionsPath) + "\\" + classId;
      std::string exec = ReadRegistryString(registry_, "HKEY_LOCAL_MACHINE", key, "Exec", view_);
      if (Trim(exec).empty()) continue;
      std::string name = common::EndsWithIgnoringCase(exec, kNetworkDiagnostic)
                             ? std::string("Network Diagnostic for Windows")
                             : ReadRegistryString(registry_, "HKEY_LOCAL_MACHINE", key, "MenuText", view_);
      Add(std::move(name), std::move(exec), "Extension", MachineKey(key));
    }
  }

  platform::Registry& registry_;
  RegistryView view_;
  std::vector<AddOnRow>& rows_;
};

}  // namespace

std::vector<AddOnRow> BuildAddOnList(platform::Registry& registry) {
  std::vector<AddOnRow> rows;
  AddOnView(registry, RegistryView::Native, rows).AddAll();
  if (registry.HasWow32View()) AddOnView(registry, RegistryView::Wow32, rows).AddAll();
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
