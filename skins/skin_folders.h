#pragma once
// The skin folders under the program's "Skins" folder, and the rule that
// keeps a skin name a plain folder name inside it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skins {

std::string SkinsFolder(std::string_view appFolder);
std::string SkinFolder(std::string_view appFolder, std::string_view skinName);

// The folder names under "Skins" (plain files left out), in the order the
// folder lists them; empty without the folder.
std::vector<std::string> ListSkins(std::string_view appFolder);
bool SkinFolderExists(const std::string& folder);
// The skin's "main.bmp" when the folder has one (hidden, system and
// read-only files count), else empty.
std::string SkinPictureFile(const std::string& folder);

// Why `name` cannot be a skin's folder name, or empty when it can: a name
// is one folder inside "Skins", so it holds no separator, is not "." or
// "..", names no drive or device (CON, NUL, COM1, ...) and does not end in
// a dot or a blank, which Windows would drop.
std::optional<std::string> SkinNameProblem(std::string_view name);
// The skin's folder when the name is sound and the folder it names lies
// directly inside `skinsFolder`; empty otherwise.
std::optional<std::string> CheckedSkinFolder(std::string_view appFolder, std::string_view name);

}  // namespace skins
