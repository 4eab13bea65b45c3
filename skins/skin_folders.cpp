/*
 * Builds skin paths under the application's "Skins" folder, lists the skin folders there and finds
 * a skin's picture. It also checks a proposed skin name against folder-name rules and reports the
 * first rule the name breaks.
 */
#include "skins/skin_folders.h"

#include <array>

#include "common/ascii.h"
#include "i18n/paths.h"
#include "platform/file_system.h"
#include "skins/skin_keys.h"

namespace skins {
namespace {

constexpr std::array<std::string_view, 22> kDeviceNames{
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// A device name stays one with any extension ("nul.txt").
bool IsDeviceName(std::string_view name) {
  // Without a dot, find gives npos and the whole name becomes the stem.
  const std::string_view stem = name.substr(0, name.find('.'));
  for (std::string_view device : kDeviceNames)
    if (common::EqualsIgnoringCase(stem, device)) return true;
  return false;
}

}  // namespace

std::string SkinsFolder(std::string_view appFolder) { return i18n::JoinPath(appFolder, "Skins"); }

std::string SkinFolder(std::string_view appFolder, std::string_view skinName) {
  return i18n::JoinPath(SkinsFolder(appFolder), skinName);
}

std::vector<std::string> ListSkins(std::string_view appFolder) {
  std::vector<std::string> names;
  for (platform::FolderEntry& entry : platform::ListFolder(SkinsFolder(appFolder))) {
    // Dropping names that end in a dot leaves out the "." and ".." entries.
    if (entry.isFolder && !entry.name.empty() && entry.name.back() != '.') names.push_back(std::move(entry.name));
  }
  return names;
}

bool SkinFolderExists(const std::string& folder) { return platform::IsFolder(folder); }

std::string SkinPictureFile(const std::string& folder) {
  std::string path = i18n::JoinPath(folder, kPictureFile);
  return platform::IsFile(path) ? path : std::string();
}

std::optional<std::string> SkinNameProblem(std::string_view name) {
  if (name.empty()) return "Choose a Skin Name";
  for (char c : name) {
    // The unsigned cast lets bytes above 127 through while refusing bytes below 32; the colon
    // check also rules out drive names such as "C:".
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return "A skin name cannot hold \\ / : * ? \" < > | or control characters.";
  }
  // This check also refuses "." and "..".
  if (name.back() == '.' || name.back() == ' ') return "A skin name cannot end with a dot or a blank.";
  if (name.front() == ' ') return "A skin name cannot begin with a blank.";
  // For example, "Com1.skin" has the stem "Com1" and is refused.
  if (IsDeviceName(name)) return "\"" + std::string(name) + "\" is a name Windows keeps for a device.";
  return std::nullopt;
}

}  // namespace skins
