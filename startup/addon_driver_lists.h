#pragma once
// The browser add-ons and the drivers the startup page's other two tabs list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "platform/shell.h"

namespace startup {

struct AddOnRow {
  std::string name;
  std::string file;         // the file that implements it
  std::string kind;         // "ActiveX", "Extension", "Browser Helper Objects", "Toolbar"
  std::string registryKey;  // "HKEY_CLASSES_ROOT\CLSID\{...}" or the extension's own key
};
// Every source whose key opens adds its rows; the others are skipped.
std::vector<AddOnRow> BuildAddOnList(platform::Registry& registry);

struct DriverRow {
  std::string name;         // the display name, or the image file's name without extension
  std::string imagePath;    // made absolute
  std::string startMode;    // StartModeName
  std::string kind;         // "Kernel Driver" or "File System Driver"
  std::string registryKey;  // "HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\name"
};
// "Manual" for 3, "Disabled" for 4, "Automatic" for any other start value.
std::string StartModeName(std::optional<std::uint32_t> start);
// "\SystemRoot" becomes the Windows folder (no trailing "\"), "\??\" goes,
// and a path that starts with "system32" gets the Windows folder in front.
std::string NormalizeDriverImagePath(std::string path, std::string_view windowsFolder);
std::vector<DriverRow> BuildDriverList(platform::Registry& registry, platform::Shell& shell,
                                       std::string_view windowsFolder);

}  // namespace startup
