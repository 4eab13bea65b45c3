// Kept apart from the other skin folder helpers: only the skin editor
// writes skins, and QuillonManager, which links those helpers, is spared the
// standard library's filesystem that this path arithmetic needs.
#include <filesystem>

#include "i18n/paths.h"
#include "skins/skin_folders.h"

namespace skins {

std::optional<std::string> CheckedSkinFolder(std::string_view appFolder, std::string_view name) {
  namespace fs = std::filesystem;
  if (SkinNameProblem(name)) return std::nullopt;
  const fs::path skins = i18n::PathFromUtf8(SkinsFolder(appFolder)).lexically_normal();
  const fs::path folder = i18n::PathFromUtf8(SkinFolder(appFolder, name)).lexically_normal();
  if (folder.parent_path() != skins || folder.filename().empty()) return std::nullopt;
  return i18n::Utf8FromPath(folder);
}

}  // namespace skins
