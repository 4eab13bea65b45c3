/*
 * Builds and runs the skin editor's main window. The constructor places every control in twips and
 * wires its events, and OnLoad fills the slots, starts a new skin and seeds the preview's random
 * table. A slot's colour lives only in its swatch's back colour, which SlotColour reads; SetSlot
 * writes both swatch and field, and Text1_Change moves typed numbers into the swatch. Change
 * tracking compares the Current snapshot with the one MarkUnmodified takes after each new, open or
 * save, and MayDropChanges guards every action that would discard edits. The open dialog and
 * colour tools are made on first use and unloaded with this window.
 */
#include "skineditor/form1.h"

#include <random>
#include <tuple>

#include "i18n/paths.h"
#include "skineditor/colour_copy.h"
#include "skins/colour_number.h"
#include "skins/contrast.h"
#include "skins/skin_applier.h"
#include "skins/skin_folders.h"
#include "skins/skin_keys.h"
#include "ui/app.h"
#include "ui/file_dialog.h"

namespace skineditor {
namespace {

// Twips.
constexpr int kRowHeight = 375, kFirstRow = 300;
// These are grid and point spacings in twips, which PixelAt turns into pixels. 51 points 30 twips
// apart span 1500 twips of the 1900-twip-wide graphs.
constexpr int kGridStepY = 155, kGridStepX = 163, kPointStep = 30;

// An unknown slot falls back to the first entry of skins::kSkinColours rather than failing.
const skins::SkinColourInfo& InfoOfSlot(int slot) {
  for (const skins::SkinColourInfo& info : skins::kSkinColours)
    if (info.slot == slot) return info;
  return skins::kSkinColours.front();
}

// A tool window is centred when it opens and leaves the editor free to use.
void OpenTool(ui::Form& tool) {
  // Only a tool that is not yet loaded is centred; one already open keeps its place.
  if (!tool.IsLoaded()) tool.CenterOnScreen();
  tool.Show();
}

}  // namespace

Form1::Form1(EditorHost host) : ui::Form("Form1"), host_(std::move(host)) {
  SetCaption("Huevane for Quillon Manager");
  SetStyle({.border = ui::BorderStyle::FixedSingle, .maxButton = false});
  Move(0, 0, 11400, 8500);

  Frame3.SetCaption("Select Color or Enter Color Number and Press Enter");
  Frame3.Move(120, 60, 5400, 6360);
  int row = 0;
  for (int slot : kSlots) {
    const skins::SkinColourInfo& info = InfoOfSlot(slot);
    const bool below = slot == 5 || slot == 6;
    // Slots 5 and 6 stand below the frame at 6500 and 6875. The other twelve take rows in kSlots
    // order: slot 13 is the eighth of them, at 300 + 7 * 375 = 2925.
    const int top = below ? 6500 + (slot - 5) * kRowHeight : kFirstRow + row++ * kRowHeight;
    const int left = below ? 240 : 120;
    controls::TarvelButton& button = ButtonOf(slot);
    button.SetCaption(std::string(info.caption));
    button.SetToolTipText("Click to Select Color");
    button.Move(left, top, 2700, 330);
    button.OnClick = [this, slot] { Command1_Click(slot); };
    ui::TextBox& field = FieldOf(slot);
    field.Move(left + 2800, top, 1200, 315);
    field.SetSelectAllOnFocus(true);
    field.OnChange = [this, slot] { Text1_Change(slot); };
    field.OnKeyPress = [this, slot](int& key) {
      // Setting the key to 0 keeps the Enter from reaching the text box; Enter checks the field
      // instead.
      if (key != '\r') return;
      key = 0;
      CheckField(slot);
    };
    field.OnLostFocus = [this, slot] { CheckField(slot); };
    ui::Label& swatch = SwatchOf(slot);
    swatch.SetBorder(true);
    swatch.SetAlignment(ui::Alignment::Center);
    // Wide enough for a system colour's name on one line.
    swatch.Move(left + 4100, top, 1000, 315);
  }
  // After the loop, row is 12, so infoTop = 300 + 12 * 375 + 60 = 4860.
  const int infoTop = kFirstRow + row * kRowHeight + 60;
  for (auto [label, box, caption, top] : {std::tuple{&Label2, &Text2, "Skin Name", infoTop},
                                          {&Label3, &Text3, "Author", infoTop + 400}}) {
    label->SetCaption(caption);
    label->Move(120, top + 30, 1400, 255);
    box->Move(1600, top, 3600, 315);
    box->SetSelectAllOnFocus(true);
    box->OnChange = [this] { ShowTitle(); };
  }
  Label4.SetCaption("Background Picture");
  // Two lines: the caption is wider than the column beside the thumbnail.
  Label4.Move(120, infoTop + 830, 1400, 480);
  Image1.Move(1600, infoTop + 800, 1400, 900);
  TarvelButton2.SetCaption("...");
  TarvelButton2.Move(3100, infoTop + 800, 700, 330);
  TarvelButton4.SetCaption("Del");
  TarvelButton4.Move(3900, infoTop + 800, 700, 330);
  TarvelButton2.OnClick = [this] { ChoosePicture(); };
  TarvelButton4.OnClick = [this] { RemovePicture(); };
  Check1.Move(240, 7280, 255, 255);
  Label5.SetCaption("TextBox, ComboBox, Drive same ForeColor like Labels.");
  Label5.Move(540, 7280, 4800, 255);
  // Clicking the caption toggles the check box as a click on the box would.
  Label5.OnClick = [this] { Check1.SetValue(Check1.Value() == 1 ? 0 : 1); };

  // The preview, laid out like the performance page.
  Frame2.SetCaption("");
  Frame2.SetBorder(false);
  Frame2.Move(5700, 120, 5400, 6000);
  Frame1[0].SetBorder(false);
  Frame1[0].Move(120, 120, 5160, 5760);
  const char* buttons[] = {"System", "Bandwidth", "TaskManager"};
  for (int i = 0; i < 3; ++i) {
    uc1[i].SetButtonStyle(3);
    uc1[i].SetCaption(buttons[i]);
    uc1[i].Move(120 + i * 1680, 120, 1560, 375);
  }
  // Each tuple holds a label index, its caption, its left and its top.
  const std::tuple<int, const char*, int, int> labels[] = {
      {0, "CPU Usage", 120, 720},         {1, "- CPU1:", 240, 1300},     {2, "Total Memory", 120, 1900},
      {3, "Free Memory", 120, 2260},      {4, "Disk Activity", 120, 3100}, {5, "System Resources:  82%", 120, 4300},
      {6, "100%", 2620, 720},             {7, "50%", 2620, 1140},         {8, "0%", 2620, 1520}};
  for (auto [index, caption, left, top] : labels) {
    PreviewLabels[index].SetCaption(caption);
    PreviewLabels[index].SetTransparent(true);
    PreviewLabels[index].Move(left, top, 2400, 255);
  }
  const int barTops[] = {1000, 2560, 3400};
  const int barValues[] = {37, 64, 12};
  for (int i = 0; i < 3; ++i) {
    vkBar1[i].Move(120, barTops[i], 2400, 285);
    vkBar1[i].SetDisplayLabel(1);
    vkBar1[i].SetValue(barValues[i]);
    Picture2[i].Move(3100, 720 + i * 1300, 1900, 930);
  }

  // The four skin buttons share one row at top 7200, 1380 twips apart.
  for (auto [button, caption, left] : {std::tuple{&TarvelButton1, "New Skin", 5820}, {&Command3, "Open Skin", 7200},
                                       {&Command2, "Save Skin", 8580}, {&TarvelButton3, "Exit", 9960}}) {
    button->SetButtonStyle(3);
    button->SetCaption(caption);
    button->Move(left, 7200, 1260, 420);
  }
  SavedLbl.Move(5820, 7700, 5400, 480);
  Command6.SetCaption("Preview");
  Command6.Move(9960, 6500, 1260, 420);

  TarvelButton1.OnClick = [this] { NewSkin(); };
  Command3.OnClick = [this] { OpenSkin(); };
  Command2.OnClick = [this] { SaveSkin(); };
  TarvelButton3.OnClick = [this] { Exit(); };
  Command6.OnClick = [this] { Preview(); };
  new_menu.OnClick = [this] { NewSkin(); };
  open_menu.OnClick = [this] { OpenSkin(); };
  open_folder_menu.OnClick = [this] {
    // Unsaved changes are settled before a folder is asked for, as with New and Open. An empty
    // folder means the user cancelled.
    if (!MayDropChanges()) return;
    const std::string folder = ChooseSkinFolder(*this, host_.appFolder);
    if (!folder.empty()) OpenSkinAt(folder);
  };
  save_menu.OnClick = [this] { SaveSkin(); };
  exit_menu.OnClick = [this] { Exit(); };
  convert_menu.OnClick = [this] { OpenTool(Converter()); };
  spy_menu.OnClick = [this] { OpenTool(ColourSpy()); };
  picture_menu.OnClick = [this] { OpenTool(PictureWindow()); };
  index_menu.OnClick = [this] {
    // Without a shellOpen handler the menu item does nothing; the handler's result is ignored.
    if (host_.shellOpen) host_.shellOpen(i18n::JoinPath(i18n::JoinPath(host_.appFolder, "Help"), "Huevane.htm"));
  };
  about_menu.OnClick = [] {
    ui::MsgBox("Huevane for Quillon Manager\r\n\r\nThe skin editor of Quillon Manager.\r\n\r\n"
               "Skins are saved in the Skins folder beside the program.",
               ui::mb::Information, "About");
  };

  // The graphs and the tiled page are drawn in pixels, so a DPI change repaints them.
  OnDpiChanged = [this] { Preview(); };
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
    // Windows ending the session does not wait for an answer.
    if (mode != ui::UnloadMode::SessionEnd && !MayDropChanges()) cancel = true;
  };
  OnLoad = [this] {
    for (int slot : kSlots) {
      ShowSwatch(slot, 255);
      FieldOf(slot).SetText(skins::ColourNumberText(ui::kButtonFace));
    }
    // The window's first skin is no change of the user's.
    MarkUnmodified();
    // NewSkin starts with MayDropChanges; the snapshot just taken makes it return true without
    // asking.
    NewSkin();
    // The same host seed always gives the same preview figures, each from 0 to 100.
    std::mt19937 random(host_.seed);
    std::uniform_int_distribution<int> figure(0, 100);
    for (int& value : previewTable_) value = figure(random);
    PreviewRefresh();
    CenterOnScreen();
  };
  OnUnload = [this] {
    // An open-skin dialog still showing is closed as Cancelled before it unloads.
    if (form2_) {
      form2_->Result = Form2::Choice::Cancelled;
      form2_->Unload();
    }
    for (ui::Form* tool : {static_cast<ui::Form*>(form4_.get()), static_cast<ui::Form*>(colourSpy_.get()),
                           static_cast<ui::Form*>(form3_.get())})
      if (tool) tool->Unload();
    // Closing the main window ends the program.
    ui::EndProgram();
  };
}

Form1::~Form1() = default;

// Slots 5 and 6 live in the arrays below the frame; every other slot lives in the arrays inside
// Frame3. Both are indexed by the slot number itself.
controls::TarvelButton& Form1::ButtonOf(int slot) { return slot == 5 || slot == 6 ? Command1b[slot] : Command1[slot]; }
ui::TextBox& Form1::FieldOf(int slot) { return slot == 5 || slot == 6 ? Text1b[slot] : Text1[slot]; }

Form2& Form1::OpenDialog() {
  if (!form2_) form2_ = std::make_unique<Form2>(host_.appFolder);
  return *form2_;
}

Form4& Form1::Converter() {
  if (!form4_) {
    form4_ = std::make_unique<Form4>();
    // The converter's copy goes through CopyColourText, so a refused clipboard is reported to the
    // user.
    form4_->CopyText = [this](const std::string& text) { CopyColourText(*host_.clipboard, text); };
  }
  return *form4_;
}

frmColorSpy& Form1::ColourSpy() {
  // The host's screen and clipboard are dereferenced here.
  if (!colourSpy_) colourSpy_ = std::make_unique<frmColorSpy>(*host_.screen, *host_.clipboard);
  return *colourSpy_;
}

Form3& Form1::PictureWindow() {
  if (!form3_) form3_ = std::make_unique<Form3>(*host_.clipboard);
  return *form3_;
}

void Form1::SetSlot(int slot, ui::Color colour) {
  // The swatch is what SlotColour reads, so it is set first and the field follows it.
  ShowSwatch(slot, colour);
  FieldOf(slot).SetText(skins::ColourNumberText(colour));
}

void Form1::ShowSwatch(int slot, ui::Color colour) {
  ui::Label& swatch = SwatchOf(slot);
  swatch.SetBackColor(colour);
  // A system colour's number tells the reader nothing: its name does.
  const std::optional<std::string_view> name = skins::SystemColourName(colour);
  // Only a system colour shows its name; any other colour leaves the caption and tooltip blank.
  swatch.SetCaption(name ? std::string(*name) : std::string());
  swatch.SetToolTipText(name ? "System colour: " + std::string(*name) : std::string());
  // The text colour comes from skins::ReadableOn, so the name stays legible on the swatch.
  swatch.SetForeColor(skins::ReadableOn(colour));
}

void Form1::Text1_Change(int slot) {
  // "&H", "-" or an emptied field are on their way to a number: the swatch
  // waits for one.
  if (const std::optional<std::int32_t> colour = skins::ParseColourNumber(FieldOf(slot).Text()))
    ShowSwatch(slot, static_cast<ui::Color>(*colour));
  // The title is refreshed on every keystroke so its " *" follows the edits. A text that does not
  // parse leaves the swatch, and so SlotColour, unchanged.
  ShowTitle();
}

void Form1::CheckField(int slot) {
  // The message box takes the focus from the field: that is no second check.
  if (checkingField_ || skins::ParseColourNumber(FieldOf(slot).Text())) return;
  checkingField_ = true;
  ui::MsgBox("It's not a valid color");
  // Back to the colour the swatch still shows.
  FieldOf(slot).SetText(skins::ColourNumberText(SlotColour(slot)));
  checkingField_ = false;
}

Form1::Snapshot Form1::Current() const {
  // Colours are stored by each entry's colour index, not by slot number.
  Snapshot now{{}, Text2.Text(), Text3.Text(), picturePath_};
  for (const skins::SkinColourInfo& info : skins::kSkinColours)
    now.colours[static_cast<std::size_t>(info.colour)] = SlotColour(info.slot);
  return now;
}

// The defaulted == compares every colour, name, author and picture path. Typing a colour and then
// the old one back counts as no change.
bool Form1::Modified() const { return !(Current() == unmodified_); }

void Form1::MarkUnmodified() {
  unmodified_ = Current();
  ShowTitle();
}

void Form1::ShowTitle() {
  // An empty or all-space name shows as "New skin".
  const std::string name = Text2.Text().find_first_not_of(' ') == std::string::npos ? "New skin" : Text2.Text();
  SetCaption(name + (Modified() ? " *" : "") + " - Huevane for Quillon Manager");
}

bool Form1::MayDropChanges() {
  if (!Modified()) return true;
  switch (ui::MsgBox("The skin has changes that are not saved. Save them first?", ui::mb::YesNoCancel | ui::mb::Question,
                     "Huevane")) {
    case ui::MsgBoxResult::Yes:
      // A failed save, such as one with no skin name, returns false and keeps the user in the
      // editor.
      return SaveSkin();
    case ui::MsgBoxResult::No:
      return true;
    default:
      // Cancel, or closing the message box, keeps the skin and stops the action.
      return false;
  }
}

void Form1::Command1_Click(int slot) {
  const std::optional<ui::Color> chosen = ui::ChooseColor(*this, SlotColour(slot));
  if (!chosen) return;
  SetSlot(slot, *chosen);
  // With Check1 ticked, the label colour in slot 0 is copied to the text-box and combo-box slots 5
  // and 6.
  if (slot == 0 && Check1.Value() == 1) {
    SetSlot(5, *chosen);
    SetSlot(6, *chosen);
  }
  PreviewRefresh();
}

void Form1::NewSkin() {
  if (!MayDropChanges()) return;
  // Slots without a newSkin colour keep whatever they showed.
  Text3.SetText("");
  Text2.SetText("");
  for (const skins::SkinColourInfo& info : skins::kSkinColours)
    if (info.newSkin) SetSlot(info.slot, *info.newSkin);
  Preview();
  // The snapshot is taken after the fields are filled, so a fresh skin counts as unmodified.
  MarkUnmodified();
}

void Form1::Preview() {
  // Each part of the preview takes its colour from a fixed slot: page 2 and 1, bars 3, 0 and 4,
  // graphs 7 and 8, buttons 14 and 13, labels 0.
  Frame2.SetBackColor(SlotColour(2));
  Frame1[0].SetBackColor(SlotColour(1));
  vkBar1.ForEach([this](controls::vkBar& bar) {
    bar.SetBackColorBottom(SlotColour(3));
    bar.SetForeColor(SlotColour(0));
    bar.SetLeftColor(SlotColour(4));
  });
  Picture2.ForEach([this](ui::PictureBox& graph) {
    graph.SetBackColor(SlotColour(7));
    graph.SetForeColor(SlotColour(8));
  });
  uc1.ForEach([this](controls::TarvelButton& button) {
    button.SetBackColor(SlotColour(14));
    button.SetForeColor(SlotColour(13));
  });
  PreviewLabels.ForEach([this](ui::Label& label) { label.SetForeColor(SlotColour(0)); });
  // The page's colour changed under the picture: lay it again.
  if (!picturePath_.empty()) SetPicture(picturePath_);
  DrawPreviewGraphs();
}

void Form1::PreviewRefresh() { Preview(); }

void Form1::DrawPreviewGraphs() {
  // Slot 15 gives the grid lines of all three graphs.
  const ui::Color grid = ui::ResolveColor(SlotColour(15));
  int shift = 0;
  Picture2.ForEach([&](ui::PictureBox& graph) {
    ui::Canvas& image = graph.Image();
    image.Clear(ui::ResolveColor(graph.BackColor()));
    const int width = image.Width(), height = image.Height();
    for (int k = 0; k <= 5; ++k) {
      const int y = graph.PixelAt(k * kGridStepY);
      image.Line(0, y, width, y, grid);
    }
    for (int k = 0; k <= 9; ++k) {
      const int x = graph.PixelAt(k * kGridStepX);
      image.Line(x, 0, x, height, grid);
    }
    // Each graph walks the table from its own start, so the three differ.
    const ui::Color line = ui::ResolveColor(graph.ForeColor());
    int lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < previewTable_.size(); ++i) {
      // The shifts of 0, 17 and 34 start each graph at a different entry, wrapping modulo 51.
      const int value = previewTable_[(i + static_cast<std::size_t>(shift)) % previewTable_.size()];
      const int x = graph.PixelAt(static_cast<double>(i) * kPointStep);
      // A value of 0 lies on the bottom row and 100 on the top. With height 62, a value of 50
      // gives 61 - 50 * 61 / 100 = 61 - 30 = 31.
      const int y = height - 1 - value * (height - 1) / 100;
      if (i > 0) image.Line(lastX, lastY, x, y, line, 2);
      lastX = x;
      lastY = y;
    }
    graph.Refresh();
    shift += 17;
  });
}

void Form1::SetPicture(const std::string& path) {
  const std::optional<ui::Canvas> picture = ui::LoadPicture(path);
  if (!picture) {
    // A picture that does not load clears the picture entirely, including picturePath_.
    RemovePicture();
    return;
  }
  // The path is kept only once the picture has loaded.
  picturePath_ = path;
  Image1.Image().Clear(ui::ResolveColor(Image1.BackColor()));
  // The thumbnail shows the picture's top-left corner at its own size.
  ui::Canvas& thumb = Image1.Image();
  for (int y = 0; y < std::min(thumb.Height(), picture->Height()); ++y)
    for (int x = 0; x < std::min(thumb.Width(), picture->Width()); ++x) thumb.SetPixel(x, y, picture->GetPixel(x, y));
  Image1.Refresh();
  ui::Frame& page = Frame1[0];
  // The tiled page is built for this page's size, scale and back colour. Preview rebuilds it
  // whenever any of these could change.
  page.SetPicture(std::make_shared<const ui::Canvas>(
      skins::TiledPage(*picture, page.Width(), page.Height(), ui::ScaleOf(page), page.BackColor())));
}

void Form1::ChoosePicture() {
  ui::FileDialogRequest request;
  request.title = "Background Picture";
  request.filters = {{"Pictures", "*.bmp;*.ico;*.jpg"}};
  request.initialFolder = host_.appFolder;
  const std::string chosen = ui::ChooseFile(*this, request);
  // An empty or blank result means the dialog was cancelled.
  if (chosen.find_first_not_of(' ') == std::string::npos) return;
  SetPicture(chosen);
}

void Form1::RemovePicture() {
  picturePath_.clear();
  Image1.Cls();
  Frame1[0].SetPicture(nullptr);
}

void Form1::OpenSkin() {
  if (!MayDropChanges()) return;
  const std::string folder = OpenDialog().ChooseSkin(*this);
  if (!folder.empty()) OpenSkinAt(folder);
}

void Form1::OpenSkinAt(const std::string& folder) {
  const OpenedSkin skin = OpenSkinFolder(folder, host_.ansi);
  Text2.SetText(skin.name);
  // A skin without a picture clears any picture left from the skin before.
  if (skin.picture.empty()) RemovePicture();
  else SetPicture(skin.picture);
  for (const skins::SkinColourInfo& info : skins::kSkinColours)
    SetSlot(info.slot, skin.colours[static_cast<std::size_t>(info.colour)]);
  Text3.SetText(skin.author);
  // The snapshot is taken only after every field holds the opened skin, so an opened skin starts
  // unmodified.
  Preview();
  MarkUnmodified();
}

bool Form1::SaveSkin() {
  const std::string name = Text2.Text();
  if (name.find_first_not_of(' ') == std::string::npos) {
    ui::MsgBox("Choose a Skin Name", ui::mb::Critical);
    Text2.SetFocus();
    return false;
  }
  // Slot 0 is copied into slots 5 and 6 before the colours are gathered, so the file and the new
  // snapshot both hold the copy.
  if (Check1.Value() == 1) {
    SetSlot(5, SlotColour(0));
    SetSlot(6, SlotColour(0));
  }
  SlotColours colours{};
  for (const skins::SkinColourInfo& info : skins::kSkinColours)
    colours[static_cast<std::size_t>(info.colour)] = SlotColour(info.slot);
  // SaveSkinFolder answers a message on failure and nothing on success. The skin is always written
  // under the Skins folder by its name.
  if (const std::optional<std::string> problem =
          SaveSkinFolder(host_.appFolder, name, colours, Text3.Text(), picturePath_, host_.ansi)) {
    ui::MsgBox(*problem, ui::mb::Critical);
    Text2.SetFocus();
    return false;
  }
  // This shows the skin's folder under the Skins folder, wherever the skin was opened from.
  SavedLbl.SetCaption("Saved in " + skins::SkinFolder(host_.appFolder, name));
  MarkUnmodified();
  return true;
}

void Form1::Exit() { Unload(); }

}  // namespace skineditor
