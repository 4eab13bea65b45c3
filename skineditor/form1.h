#pragma once
// Huevane's main window: the fourteen colour slots, the skin's name, author
// and background picture, a live preview of the performance page in the
// skin's colours, and New/Open/Save with the open-skin dialog.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controls/tarvel_button.h"
#include "controls/vk_bar.h"
#include "i18n/ini_file.h"
#include "platform/clipboard.h"
#include "platform/screen.h"
#include "skineditor/form2.h"
#include "skineditor/form3.h"
#include "skineditor/form4.h"
#include "skineditor/frm_color_spy.h"
#include "skineditor/skin_io.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace skineditor {

// What the editor needs from the machine.
struct EditorHost {
  std::string appFolder;
  i18n::AnsiDecoder ansi;
  std::function<bool(const std::string& path)> shellOpen;
  unsigned seed = 1;  // the preview's random figures
  // What the colour tools read and copy to; both must be given.
  platform::Screen* screen = nullptr;
  platform::Clipboard* clipboard = nullptr;
};

class Form1 final : public ui::Form {
 public:
  explicit Form1(EditorHost host);
  ~Form1() override;

  static constexpr std::array<int, 14> kSlots{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17};

  // The colour in a slot, as its swatch shows it.
  ui::Color SlotColour(int slot) const { return SwatchOf(slot).BackColor(); }
  const std::string& PicturePath() const { return picturePath_; }

  void NewSkin();
  void OpenSkin();
  // The skin in `folder` (anywhere; a save goes into the Skins folder under
  // the skin's name) replaces the fields, without asking.
  void OpenSkinAt(const std::string& folder);
  // True when the skin was written.
  bool SaveSkin();
  // The skin differs from what was last opened, saved or started anew.
  bool Modified() const;
  void Preview();
  void PreviewRefresh();

  ui::Frame Frame3{*this, "Frame3"};
  ui::ControlArray<controls::TarvelButton> Command1{Frame3, "Command1", {0, 1, 2, 3, 4, 7, 8, 13, 14, 15, 16, 17}};
  ui::ControlArray<ui::TextBox> Text1{Frame3, "Text1", {0, 1, 2, 3, 4, 7, 8, 13, 14, 15, 16, 17}};
  ui::ControlArray<ui::Label> Label1{Frame3, "Label1", {0, 1, 2, 3, 4, 7, 8, 13, 14, 15, 16, 17}};
  ui::Label Label2{Frame3, "Label2"};
  ui::TextBox Text2{Frame3, "Text2"};
  ui::Label Label3{Frame3, "Label3"};
  ui::TextBox Text3{Frame3, "Text3"};
  ui::Label Label4{Frame3, "Label4"};
  ui::PictureBox Image1{Frame3, "Image1"};
  controls::TarvelButton TarvelButton2{Frame3, "TarvelButton2"};
  controls::TarvelButton TarvelButton4{Frame3, "TarvelButton4"};
  // The text-box and combo-box colours, below the frame.
  ui::ControlArray<controls::TarvelButton> Command1b{*this, "Command1", {5, 6}};
  ui::ControlArray<ui::TextBox> Text1b{*this, "Text1", {5, 6}};
  ui::ControlArray<ui::Label> Label1b{*this, "Label1", {5, 6}};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label5{*this, "Label5"};

  // The preview: a page like the performance page.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Frame> Frame1{Frame2, "Frame1", {0}};
  ui::ControlArray<controls::TarvelButton> uc1{Frame1[0], "uc1", {0, 1, 2}};
  ui::ControlArray<ui::Label> PreviewLabels{Frame1[0], "Label6", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  ui::ControlArray<controls::vkBar> vkBar1{Frame1[0], "vkBar1", {0, 1, 2}};
  ui::ControlArray<ui::PictureBox> Picture2{Frame1[0], "Picture2", {0, 1, 2}};

  // Where the last save went.
  ui::Label SavedLbl{*this, "SavedLbl"};

  controls::TarvelButton Command3{*this, "Command3"};
  controls::TarvelButton Command2{*this, "Command2"};
  controls::TarvelButton TarvelButton1{*this, "TarvelButton1"};
  controls::TarvelButton TarvelButton3{*this, "TarvelButton3"};
  ui::CommandButton Command6{*this, "Command6"};

  ui::MenuItem file_menu{*this, "file_menu", "File"};
  ui::MenuItem new_menu{file_menu, "new_menu", "New Skin"};
  ui::MenuItem open_menu{file_menu, "open_menu", "Open Skin"};
  ui::MenuItem open_folder_menu{file_menu, "open_folder_menu", "Open Skin from Folder..."};
  ui::MenuItem save_menu{file_menu, "save_menu", "Save Skin"};
  ui::MenuItem separator_menu{file_menu, "separator_menu", "-"};
  ui::MenuItem exit_menu{file_menu, "exit_menu", "Exit"};
  ui::MenuItem tools_menu{*this, "tools_menu", "Tools"};
  ui::MenuItem convert_menu{tools_menu, "convert_menu", "Color Convert"};
  ui::MenuItem spy_menu{tools_menu, "spy_menu", "Get Color from Screen"};
  ui::MenuItem picture_menu{tools_menu, "picture_menu", "Get Color From Picture"};
  ui::MenuItem help_menu{*this, "help_menu", "Help"};
  ui::MenuItem index_menu{help_menu, "index_menu", "Index"};
  ui::MenuItem about_menu{help_menu, "about_menu", "About"};

  Form2& OpenDialog();
  // The colour tools, made on first use and kept until the editor closes.
  Form4& Converter();
  frmColorSpy& ColourSpy();
  Form3& PictureWindow();

 private:
  // Every slot's button, field and swatch, wherever it stands.
  controls::TarvelButton& ButtonOf(int slot);
  ui::TextBox& FieldOf(int slot);
  ui::Label& SwatchOf(int slot) { return slot == 5 || slot == 6 ? Label1b[slot] : Label1[slot]; }
  const ui::Label& SwatchOf(int slot) const { return slot == 5 || slot == 6 ? Label1b[slot] : Label1[slot]; }
  void SetSlot(int slot, ui::Color colour);
  // The swatch alone, while the field is being typed into.
  void ShowSwatch(int slot, ui::Color colour);
  void Command1_Click(int slot);
  void Text1_Change(int slot);
  // Enter or leaving the field: a text that is no colour is refused there.
  void CheckField(int slot);
  // What a save would write, to tell whether anything changed since.
  struct Snapshot {
    SlotColours colours{};
    std::string name, author, picture;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Current() const;
  void MarkUnmodified();
  void ShowTitle();
  // Unsaved changes: the user saves them, drops them, or stays (false).
  bool MayDropChanges();
  void ChoosePicture();
  void RemovePicture();
  void SetPicture(const std::string& path);
  void DrawPreviewGraphs();
  void Exit();

  EditorHost host_;
  std::string picturePath_;
  Snapshot unmodified_;
  bool checkingField_ = false;
  std::array<int, 51> previewTable_{};
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form4> form4_;
  std::unique_ptr<frmColorSpy> colourSpy_;
  std::unique_ptr<Form3> form3_;
};

}  // namespace skineditor
