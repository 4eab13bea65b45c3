/*
 * Builds the options page's general group in twips and switches it with the memory optimizer's
 * group by a two-tab strip. The constructor lays out two columns by running a top position down
 * each: the lists with the skin tools on the left, and the check boxes on the right, each with a
 * clickable label and, for the two live icons, a row of colour labels. ApplyLayout centres both
 * groups in the page area and hangs the tab strip below them. Shown reloads the optimizer's stored
 * values and returns to the general tab each time the page appears.
 */
#include "app/options/options_page.h"

#include <string>
#include <tuple>

#include "ui/app.h"
#include "ui/file_dialog.h"

namespace app {
namespace {

// Twips.
constexpr int kGroupWidth = 6840, kGroupHeight = 5400, kTabHeight = 345, kCaptionHeight = 255;

}  // namespace

OptionsPage::OptionsPage(ui::Container& pageArea, platform::Os& os)
    : Frame2{pageArea, "Frame2"},
      Frame3{Frame2, "Frame3"},
      Label18{Frame3, "Label18"},
      Combo1{Frame3, "Combo1"},
      Label22{Frame3, "Label22"},
      Combo2{Frame3, "Combo2"},
      Label1{Frame3, "Label1"},
      Command13{Frame3, "Command13"},
      Command14{Frame3, "Command14"},
      Label20{Frame3, "Label20"},
      Combo3{Frame3, "Combo3"},
      Label23{Frame3, "Label23"},
      Label26{Frame3, "Label26"},
      Combo4{Frame3, "Combo4"},
      Check1{Frame3, "Check1", {0, 1, 2, 3}},
      Label27{Frame3, "Label27", {0, 1, 2, 3}},
      Label28{Frame3, "Label28", {0, 1, 2, 3}},
      Check4{Frame3, "Check4", {0, 1, 2, 3, 4}},
      Label25{Frame3, "Label25", {0, 1, 2, 3, 4}},
      Label350{Frame3, "Label350", {0, 1}},
      Label250{Frame3, "Label250"},
      Text5{Frame3, "Text5"},
      Label9{Frame3, "Label9"},
      Text9{Frame3, "Text9"},
      Text6{Frame3, "Text6"},
      Command2{Frame3, "Command2"},
      Label11{Frame3, "Label11", {2}},
      Command7{Frame3, "Command7"},
      TarvelTab4{Frame2, "TarvelTab4"},
      OptimizerTab{Frame2},
      os_(os) {
  // The page's outer frame starts hidden.
  Frame2.SetBorder(false);
  Frame2.SetVisible(false);
  Frame3.SetCaption("");
  Frame3.Move(0, 0, kGroupWidth, kGroupHeight);
  // Left column: the lists.
  int top = 240;
  // Rows are 700 apart, and the skin row adds 800 more for its author and buttons. Starting at
  // 240: language 240, skin 940, update interval 2440, graph style 3140, then the password row at
  // 3840.
  for (auto [label, combo, text] : {std::tuple<ui::Label*, ui::ComboBox*, const char*>{&Label18, &Combo1, "Select Language:"},
                                    {&Label22, &Combo2, "Skin:"},
                                    {&Label20, &Combo3, "Update Information every"},
                                    {&Label26, &Combo4, "Graph style"}}) {
    label->SetCaption(text);
    label->Move(240, top, 2600, kCaptionHeight);
    // Only the interval list is narrow (900), so that "seconds." fits beside it at 1200.
    combo->Move(240, top + 260, label == &Label20 ? 900 : 2400, 315);
    top += 700;
    if (label != &Label22) continue;
    // Under the skin list: its author (two lines hold a long name), then
    // its two buttons.
    Label1.Move(240, top - 100, 2600, 2 * kCaptionHeight);
    Command13.Move(240, top + 440, 1170, 345);
    Command14.Move(1470, top + 440, 1170, 345);
    top += 800;
  }
  Label11[2].SetCaption("Change Password for Vesrin");
  Label11[2].Move(240, top, 2600, kCaptionHeight);
  Command7.SetCaption("...");
  Command7.Move(240, top + 260, 600, 315);
  Command13.SetCaption("Refresh");
  Command13.SetToolTipText("Refresh Skins");
  Command14.SetCaption("Skin Editor");
  Command14.SetToolTipText("Huevane");
  Label23.SetCaption("seconds.");
  // This reads Combo3's top, so it must run after the loop has placed the list.
  Label23.Move(1200, Combo3.Top() + 40, 1200, kCaptionHeight);
  Combo2.SetSorted(true);
  // Gives 61 items: index 0 is half a second and index n is n seconds.
  Combo3.AddItem("0.5");
  for (int seconds = 1; seconds <= 60; ++seconds) Combo3.AddItem(std::to_string(seconds));

  // Right column: one check box and its label per row; each live tray icon
  // has a row of its two colours below it.
  struct Option {
    ui::CheckBox& box;
    ui::Label& label;
    const char* caption;
    // -1 means the row has no colour labels under it.
    int firstColorLabel = -1;
  };
  // The array's order is the order of the rows on screen; the Label25 members are not taken in
  // index order.
  const Option options[] = {
      {Check1[0], Label27[0], "Show CPU Usage icon in System Tray", 0},
      {Check1[1], Label27[1], "Show Free RAM icon in System Tray", 2},
      {Check1[2], Label27[2], "Show Graph Icons in System Tray."},
      {Check1[3], Label27[3], "Automatically check for updates."},
      {Check4[0], Label25[0], "Start on Windows StartUp."},
      {Check4[1], Label25[1], "Start minimized."},
      {Check4[2], Label25[3], "Show Pop-Up menu when defrag memory."},
      {Check4[3], Label25[4], "Play sound when defrag memory."},
      {Check4[4], Label25[2], "Enable Action Keys."},
  };
  top = 240;
  for (const Option& option : options) {
    option.box.Move(3000, top, 255, 255);
    option.label.SetCaption(option.caption);
    option.label.Move(3300, top, 3400, kCaptionHeight);
    ui::CheckBox* box = &option.box;
    // Clicking a label toggles its box only while the box is enabled; a value of 1 becomes 0, and
    // any other value becomes 1.
    option.label.OnClick = [box] {
      if (box->Enabled()) box->SetValue(box->Value() == 1 ? 0 : 1);
    };
    top += 330;
    // Worked through: CPU at 240 with its colours at 570, RAM at 900 with colours at 1230, then
    // seven rows from 1560 to 3540, leaving top at 3870.
    if (option.firstColorLabel < 0) continue;
    for (int i : {option.firstColorLabel, option.firstColorLabel + 1}) {
      // Even indices are back colours at left 3540, odd ones fore colours at 5100.
      Label28[i].SetCaption(i % 2 == 0 ? "-- Back Color" : "-- Fore Color");
      Label28[i].Move(i % 2 == 0 ? 3540 : 5100, top, 1500, kCaptionHeight);
    }
    top += 330;
  }
  // The action-key letters and the sound file.
  for (auto [caption, prefix, box, text] : {std::tuple{&Label350[0], &Label250, &Text5, "Restore : "},
                                            {&Label350[1], &Label9, &Text9, "Free up memory &Now : "}}) {
    caption->SetCaption(text);
    caption->Move(3300, top, 2200, kCaptionHeight);
    prefix->SetCaption("Ctrl+Alt+");
    prefix->Move(5500, top, 700, kCaptionHeight);
    // One letter follows the "Ctrl+Alt+" prefix; selecting all on focus lets a typed letter
    // replace the old one.
    box->SetMaxLength(1);
    box->SetSelectAllOnFocus(true);
    box->Move(6240, top - 30, 300, 285);
    top += 330;
  }
  // The sound file comes from the open dialog; it is not typed.
  Text6.SetLocked(true);
  // At 4530 + 60 = 4590, below the action keys at 3870 and 4200, so the 285-high box ends at 4875,
  // inside the 5400-high group.
  Text6.Move(3000, top + 60, 3240, 285);
  Command2.SetCaption("...");
  Command2.Move(6300, top + 60, 300, 285);
  Command2.OnClick = [this] { Command2_Click(); };
  TarvelTab4.OnTabClick = [this](int tab) { ShowTab(static_cast<Tab>(tab)); };
  WireChoices();
}

void OptionsPage::AddTabs() {
  TarvelTab4.SetFontName("Arial");
  TarvelTab4.AddTabs({"Options1", "Options2"});
}

// Exactly one group shows for General or Optimizer; any other value hides both.
void OptionsPage::ShowTab(Tab tab) {
  Frame3.SetVisible(tab == Tab::General);
  OptimizerTab.Frame4.SetVisible(tab == Tab::Optimizer);
}

void OptionsPage::Shown() {
  OptimizerTab.ShowStoredValues();
  TarvelTab4.SetActiveTab(static_cast<int>(Tab::General));
  ShowTab(Tab::General);
}

void OptionsPage::ApplyLayout(const pages::PageLayout& layout) {
  Frame2.Move(0, -120, layout.width, layout.height);
  // The general group is centred; the optimizer tab takes its place and the
  // tab strip hangs below both.
  const int left = (layout.width - kGroupWidth) / 2;
  const int top = (layout.height - kGroupHeight) / 2;
  Frame3.Move(left, top, kGroupWidth, kGroupHeight);
  OptimizerTab.Place(left, top, kGroupWidth, kGroupHeight);
  TarvelTab4.Move(left, top + kGroupHeight, kGroupWidth, kTabHeight);
}

void OptionsPage::EnableSoundFile(bool enabled) {
  Text6.SetEnabled(enabled);
  Command2.SetEnabled(enabled);
}

void OptionsPage::OfferStartWithWindows(bool offered) {
  const std::string reason =
      offered ? std::string() : "This copy keeps its settings in portable.ini beside the program and does not "
                                "start with Windows.";
  for (ui::Widget* control : std::initializer_list<ui::Widget*>{&Check4[0], &Label25[0]}) {
    control->SetEnabled(offered);
    control->SetToolTipText(reason);
  }
}

void OptionsPage::Command2_Click() {
  ui::FileDialogRequest request;
  request.title = ui::AppTitle();
  request.filters = {{"Sound Files", "*.wav"}};
  request.initialFolder = os_.AppFolder();
  std::string chosen = ui::ChooseFile(Frame2.OwnerForm(), request);
  // A cancelled dialog returns empty and keeps the previous file; since the box is locked, this is
  // the only way its text changes.
  if (!chosen.empty()) Text6.SetText(std::move(chosen));
}

}  // namespace app
