#include "skins/skin_folders.h"

#include <array>
#include <filesystem>

#include "common/ascii.h"
#include "i18n/paths.h"
#include "skins/skin_keys.h"

namespace skins {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 22> kDeviceNames{
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// A device name stays one with any extension ("nul.txt").
bool IsDeviceName(std::string_view name) {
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
  std::error_code error;
  fs::directory_iterator entries(i18n::PathFromUtf8(SkinsFolder(appFolder)), error);
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    std::error_code kindError;
    if (!entries->is_directory(kindError)) continue;
    std::string name = i18n::Utf8FromPath(entries->path().filename());
    if (!name.empty() && name.back() != '.') names.push_back(std::move(name));
  }
  return names;
}

bool SkinFolderExists(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(i18n::PathFromUtf8(folder), error);
}

std::string SkinPictureFile(const std::string& folder) {
  const std::string path = i18n::JoinPath(folder, kPictureFile);
  std::error_code error;
  return fs::is_regular_file(i18n::PathFromUtf8(path), error) ? path : std::string();
}

std::optional<std::string> SkinNameProblem(std::string_view name) {
  if (name.empty()) return "Choose a Skin Name";
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return "A skin name cannot hold \\ / : * ? \" < > | or control characters.";
  }
  if (name.back() == '.' || name.back() == ' ') return "A skin name cannot end with a dot or a blank.";
  if (name.front() == ' ') return "A skin name cannot begin with a blank.";
  if (IsDeviceName(name)) return "\"" + std::string(name) + "\" is a name Windows keeps for a device.";
  return std::nullopt;
}

std::optional<std::string> CheckedSkinFolder(std::string_view appFolder, std::string_view name) {
  if (SkinNameProblem(name)) return std::nullopt;
  const fs::path skins = i18n::PathFromUtf8(SkinsFolder(appFolder)).lexically_normal();
  const fs::path folder = i18n::PathFromUtf8(SkinFolder(appFolder, name)).lexically_normal();
  if (folder.parent_path() != skins || folder.filename().empty()) return std::nullopt;
  return i18n::Utf8FromPath(folder);
}

}  // namespace skins
