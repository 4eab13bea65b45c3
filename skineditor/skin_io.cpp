/*
 * Reads a skin folder into an OpenedSkin and writes one back. Opening takes the name from the
 * folder's last path part, the picture from SkinPictureFile, and each colour slot and the author
 * from the colours section of Colors.ini. Saving checks the name and its place under Skins, makes
 * the folder, replaces Colors.ini while keeping keys it does not write, and then copies or deletes
 * main.bmp. Filesystem failures come back as a code and its system text separated by a tab.
 */
#include "skineditor/skin_io.h"

#include <filesystem>

#include "common/ascii.h"
#include "i18n/paths.h"
#include "platform/file_system.h"
#include "skins/colour_number.h"
#include "skins/skin_file.h"
#include "skins/skin_folders.h"

namespace skineditor {
namespace {

namespace fs = std::filesystem;

std::string ErrorMessage(const std::error_code& error) {
  return std::to_string(error.value()) + "\t" + error.message();
}

}  // namespace

OpenedSkin OpenSkinFolder(const std::string& folder, const i18n::AnsiDecoder& ansi) {
  OpenedSkin skin;
  const fs::path path = i18n::PathFromUtf8(folder);
  skin.name = i18n::Utf8FromPath(path.filename());
  skin.picture = skins::SkinPictureFile(folder);
  const std::optional<std::string> text = i18n::ReadTextFile(i18n::JoinPath(folder, skins::kColorsFile), ansi);
  // A missing or unreadable file parses as empty text, so every colour becomes 0 and the author
  // becomes the missing-author mark.
  const i18n::IniFile file(text.value_or(std::string()));
  for (const skins::SkinColourInfo& info : skins::kSkinColours) {
    // The slot comes from the colour's enum value, keeping the array ordered by skins::SkinColour.
    const auto index = static_cast<std::size_t>(info.colour);
    skin.colours[index] =
        static_cast<ui::Color>(skins::ColourNumberOrZero(file.Get(skins::kColorsSection, info.key).value_or("0")));
  }
  skin.author = file.Get(skins::kColorsSection, skins::kAuthorKey).value_or(std::string(skins::kMissingAuthor));
  return skin;
}

std::optional<std::string> SaveSkinFolder(const std::string& appFolder, const std::string& name,
                                          const SlotColours& colours, const std::string& author,
                                          const std::string& picture, const i18n::AnsiDecoder& ansi) {
  if (const std::optional<std::string> problem = skins::SkinNameProblem(name)) return problem;
  const std::optional<std::string> folder = skins::CheckedSkinFolder(appFolder, name);
  // CheckedSkinFolder rejects a name whose normalized path does not sit directly inside Skins,
  // such as one that climbs out with "..".
  if (!folder) return "The skin must be a folder directly inside " + skins::SkinsFolder(appFolder) + ".";
  std::error_code error;
  fs::create_directories(i18n::PathFromUtf8(*folder), error);
  if (error) return ErrorMessage(error);

  const std::string iniPath = i18n::JoinPath(*folder, skins::kColorsFile);
  // The old text goes to SkinFileText so that keys the editor does not write survive.
  const std::string existing = i18n::ReadTextFile(iniPath, ansi).value_or(std::string());
  if (!platform::ReplaceWholeFile(iniPath, skins::SkinFileText(existing, colours, author)))
    return "0\tColors.ini could not be written.";

  const fs::path target = i18n::PathFromUtf8(i18n::JoinPath(*folder, skins::kPictureFile));
  if (!picture.empty()) {
    // When the picture already is this folder's main.bmp, compared ignoring case, copying it onto
    // itself is skipped and the save is done.
    if (common::EqualsIgnoringCase(picture, i18n::Utf8FromPath(target))) return std::nullopt;
    fs::copy_file(i18n::PathFromUtf8(picture), target, fs::copy_options::overwrite_existing, error);
    if (error) return ErrorMessage(error);
  } else if (fs::exists(target, error)) {
    // A read-only or hidden file goes too.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
    fs::remove(target, error);
    if (error) return ErrorMessage(error);
  }
  return std::nullopt;
}

}  // namespace skineditor
