/*
 * Builds the open-skin dialog and runs it modally. ChooseSkin refills the sorted list from the
 * Skins folder, shows the dialog and then reads Result, which each button, a double-click on a
 * name and the close box set just before hiding it. "Other Folder..." hands the choice to
 * ChooseSkinFolder, which opens the system folder picker on the Skins folder instead.
 */
#include "skineditor/form2.h"

#include "skins/skin_folders.h"
#include "ui/file_dialog.h"

namespace skineditor {

Form2::Form2(std::string appFolder) : ui::Form("Form2"), appFolder_(std::move(appFolder)) {
  SetCaption("Open Skin");
  SetStyle({.border = ui::BorderStyle::FixedDialog, .minButton = false, .maxButton = false, .showInTaskbar = false});
  Move(0, 0, 4200, 4300);
  Label1.SetCaption("Skins:");
  Label1.Move(120, 120, 3800, 255);
  Dir1.SetStyle(ui::ComboBox::Style::Simple);
  Dir1.SetSorted(true);
  Dir1.Move(120, 400, 3800, 2700);
  TarvelButton1.SetCaption("Open");
  TarvelButton1.Move(1620, 3250, 1100, 375);
  TarvelButton2.SetCaption("Cancel");
  TarvelButton2.Move(2840, 3250, 1100, 375);
  TarvelButton3.SetCaption("Other Folder...");
  TarvelButton3.Move(120, 3250, 1380, 375);
  TarvelButton3.OnClick = [this] {
    Result = Choice::OtherFolder;
    Hide();
  };
  TarvelButton1.OnClick = [this] {
    Result = Choice::Open;
    Hide();
  };
  TarvelButton2.OnClick = [this] {
    Result = Choice::Cancelled;
    Hide();
  };
  // A double-click on a name acts as Open by copying that button's handler, so this must come
  // after TarvelButton1.OnClick is assigned.
  Dir1.OnDblClick = TarvelButton1.OnClick;
  // The close box only hides the dialog; the main window unloads it at exit.
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
    // Only the close box becomes a hide; any other unload mode goes on unloading.
    if (mode != ui::UnloadMode::CloseBox) return;
    cancel = true;
    Result = Choice::Cancelled;
    Hide();
  };
}

void Form2::Refill() {
  Dir1.Clear();
  for (std::string& name : skins::ListSkins(appFolder_)) Dir1.AddItem(std::move(name));
  // An empty Skins folder leaves no selection, so ChooseSkin returns empty even after Open.
  if (Dir1.ListCount() > 0) Dir1.SetListIndex(0);
}

std::string Form2::ChooseSkin(ui::Form& owner) {
  Refill();
  // Reset before showing, so a Result from an earlier use cannot carry over.
  Result = Choice::Cancelled;
  CenterOnScreen();
  ShowModal();
  if (Result == Choice::OtherFolder) return ChooseSkinFolder(owner, appFolder_);
  if (Result != Choice::Open || Dir1.ListIndex() < 0) return {};
  return skins::SkinFolder(appFolder_, Dir1.Text());
}

std::string ChooseSkinFolder(ui::Form& owner, const std::string& appFolder) {
  ui::FileDialogRequest request;
  request.purpose = ui::FileDialogRequest::Purpose::Folder;
  request.title = "Open a skin folder";
  request.initialFolder = skins::SkinsFolder(appFolder);
  return ui::ChooseFile(owner, request);
}

}  // namespace skineditor
