/*
 * Drives the skin list. The constructor routes the clicks of the list and both buttons to the
 * chooser, and Fill rebuilds the entries with "None" first. A choice reaches SkinApplier::LoadSkin
 * through Combo2_Click, and skinName_ records the chosen name for saving.
 */
#include "skins/skin_chooser.h"

#include <utility>

#include "common/ascii.h"
#include "common/debug_log.h"
#include "i18n/paths.h"
#include "platform/file_system.h"
#include "skins/skin_folders.h"
#include "ui/app.h"

namespace skins {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = common::AsciiLower(c);
  return lower;
}

}  // namespace

SkinChooser::SkinChooser(const Controls& controls, SkinApplier& applier, platform::Os& os)
    : list_(controls.list), applier_(applier), os_(os) {
  list_.OnClick = [this] { Combo2_Click(); };
  controls.refresh.OnClick = [this] { Command13_Click(); };
  controls.editor.OnClick = [this] { Command14_Click(); };
}

void SkinChooser::Fill() {
  list_.Clear();
  list_.AddItem(std::string(kNoSkin));
  for (std::string& name : ListSkins(os_.AppFolder())) list_.AddItem(std::move(name));
}

void SkinChooser::FillAtStart(std::string_view setting) {
  skinName_ = Lower(setting);
  Fill();
  int chosen = 0;
  // Starting at 1 skips the "None" entry, which stays chosen when nothing matches; setting the
  // index fires the click that applies the skin.
  for (int i = 1; i < list_.ListCount(); ++i) {
    if (Lower(list_.List(i)) == skinName_) {
      chosen = i;
      break;
    }
  }
  list_.SetListIndex(chosen);
}

void SkinChooser::FillSkinList() {
  skinName_ = Lower(list_.Text());
  const std::string keep = skinName_;
  Fill();
  // When the kept name is no longer in the new list, this loop chooses no entry.
  for (int i = 0; i < list_.ListCount(); ++i) {
    if (Lower(list_.List(i)) != keep) continue;
    // Choosing the same entry again must not apply the skin a second time.
    const auto onClick = std::exchange(list_.OnClick, nullptr);
    list_.SetListIndex(i);
    list_.OnClick = onClick;
    break;
  }
}

void SkinChooser::Combo2_Click() {
  const ui::BusyCursor busy;
  const std::string text = list_.Text();
  // LoadSkin treats any path ending in "None" as the built-in colours, so the bare name is enough.
  if (text == kNoSkin) {
    skinName_ = std::string(kNoSkin);
    applier_.LoadSkin(std::string(kNoSkin));
    return;
  }
  const std::string folder = SkinFolder(os_.AppFolder(), text);
  // A folder that has gone since the list was filled is reported, and both skinName_ and the
  // applied skin stay as they were.
  if (!SkinFolderExists(folder)) {
    ui::MsgBox("Skin there is not exists.", ui::mb::Critical);
    return;
  }
  skinName_ = text;
  applier_.LoadSkin(folder);
}

void SkinChooser::Command13_Click() {
  FillSkinList();
  list_.SetFocus();
}

void SkinChooser::Command14_Click() {
  const std::string editor = i18n::JoinPath(os_.AppFolder(), "Huevane.exe");
  if (platform::IsFile(editor)) common::Traced(os_.ShellOpen(editor), "starting the skin editor");
  list_.SetFocus();
}

}  // namespace skins
