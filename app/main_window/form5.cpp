#include "app/main_window/form5.h"

#include <string>

#include "common/product.h"
#include "ui/app.h"
#include "ui/file_dialog.h"

namespace app {
namespace {

// Twips of the normal layout.
constexpr int kButtonLeft = 180, kButtonTop = 240, kButtonWidth = 2440, kButtonHeight = 375, kButtonGap = 60;
constexpr int kPageWidth = 7440, kPageHeight = 6180;
constexpr int kGraphWidth = 2000, kGraphHeight = 800, kGraphGap = 560, kGraphsTop = 360;
constexpr int kGraphLeft = kPageWidth - 240 - kGraphWidth;
constexpr int kScaleWidth = 600, kScaleHeight = 200;
constexpr int kScaleRight = kGraphLeft - 40 - kScaleWidth;  // R: the left of the upper CPU scale label
constexpr int kBarLeft = 240, kBarHeight = 300;
constexpr int kCaptionHeight = 255, kCpuLabelWidth = 600;

// Top to bottom the buttons stand in this order; the lock button comes last,
// a little apart.
constexpr int kButtonOrder[] = {0, 11, 1, 2, 10, 9, 7, 8, 3, 6};

// The graph pictures from top to bottom: CPU, disk, memory, swap.
constexpr int kGraphOrder[] = {0, 3, 1, 2};
// Upper and lower scale label of each graph picture.
constexpr int kScaleLabels[4][2] = {{7, 6}, {0, 2}, {5, 3}, {8, 9}};

constexpr std::string_view kInstanceName = "Tarvel.QuillonManager";

}  // namespace

Form5::Form5(platform::Platform& platform)
    : ui::Form("Form5"),
      platform_(platform),
      cpuCounters_(platform.counters, platform.system),
      disks_(platform.drives, platform.os) {
  PlaceControls();
  OnLoad = [this] { Form_Load(); };
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  OnUnload = [this] { Form_Unload(); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  Timer3.OnTimer = [this] {
    if (ExitRequested) Timer3.SetEnabled(false);
  };
  // The other sections' buttons get their pages with the features they show.
  for (int section : {0, 6}) ButtonsLbl[section].OnClick = [this, section] { ShowSection(section); };
  TarvelTab4.OnTabClick = [this](int tab) { TarvelTab4_Click(tab); };
  for (int index : {0, 1, 2}) Check1[index].OnClick = [this, index] { Check1_Click(index); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  Combo3.OnClick = [this] { Combo3_Click(); };
  Combo4.OnClick = [this] { Combo4_Click(); };
  hide_menu.OnClick = [this] { hide_menu_Click(); };
  exit_menu.OnClick = [this] { ExitProgram(); };
  about_menu.OnClick = [this] { about_menu_Click(); };
  extras_menu.OnClick = [this] { extras_menu_Click(); };
  translate_kalvoro_menu.OnClick = [this] { translate_kalvoro_menu_Click(); };
  WireOptimizerControls();
  Form_Initialize();
}

Form5::~Form5() = default;

void Form5::PlaceControls() {
  // The section column: drawn buttons in the gradient look.
  ButtonsLbl.ForEach([](controls::TarvelButton& button) { button.SetButtonStyle(3); });
  int top = kButtonTop;
  for (int index : kButtonOrder) {
    ButtonsLbl[index].Move(kButtonLeft, top, kButtonWidth, kButtonHeight);
    top += kButtonHeight + kButtonGap;
  }
  ButtonsLbl[4].Move(kButtonLeft, ButtonsLbl[6].Top() + kButtonHeight + 180, kButtonWidth, kButtonHeight);
  ButtonsLbl[5].Move(kButtonLeft, ButtonsLbl[4].Top(), kButtonWidth, kButtonHeight);
  ButtonsLbl[5].SetVisible(false);
  ButtonsLbl[5].SetEnabled(false);
  Image3.SetCaption(">>");
  Image3.SetTransparent(true);

  const int pageLeft = kButtonLeft + kButtonWidth + 220;
  const int pageTop = kButtonTop - 40;
  Picture1.SetBorder(false);
  Picture1.Move(pageLeft, pageTop, kPageWidth, kPageHeight - 120);
  Frame1.ForEach([](ui::Frame& page) {
    page.SetBorder(false);
    page.Move(0, -120, kPageWidth, kPageHeight);
    page.SetVisible(false);
  });
  Frame1[0].SetVisible(true);
  Frame2.SetBorder(false);
  Frame2.Move(0, -120, kPageWidth, kPageHeight);
  Frame2.SetVisible(false);
  Move(0, 0, pageLeft + kPageWidth + 240, pageTop + kPageHeight - 120 + 1260);

  // Graphs and their scale labels.
  for (int row = 0; row < 4; ++row) {
    const int picture = kGraphOrder[row];
    const int graphTop = kGraphsTop + row * (kGraphHeight + kGraphGap);
    Picture2[picture].SetBorder(false);
    Picture2[picture].SetBackColor(ui::Rgb(0, 0, 0));
    Picture2[picture].SetForeColor(0x00BF00);
    Picture2[picture].Move(kGraphLeft, graphTop, kGraphWidth, kGraphHeight);
    const int upperLeft = row == 0 ? kScaleRight : kGraphLeft - kScaleWidth;
    for (int end = 0; end < 2; ++end) {
      ui::Label& scale = Label21[kScaleLabels[picture][end]];
      scale.SetFont(ui::Font{"Arial", 7});
      scale.SetAlignment(ui::Alignment::Right);
      scale.SetTransparent(true);
      scale.Move(end == 0 ? upperLeft : kScaleRight, end == 0 ? graphTop : graphTop + kGraphHeight - kScaleHeight,
                 kScaleWidth, kScaleHeight);
      scale.SetCaption(end == 0 ? "100" : "0");
    }
  }
  Label21[0].SetCaption("8979");
  Label21[5].SetCaption("256");

  // Processor bars in two rows of two; the arrangement for the processor
  // count moves them at load.
  const int barWidth = (kScaleRight - 2 * kCpuLabelWidth - 480) / 2;
  const int firstRowTop = kGraphsTop + 360, secondRowTop = firstRowTop + kBarHeight + 100;
  Label3.SetCaption("CPU Usage");
  Label3.Move(kBarLeft, kGraphsTop, 3000, kCaptionHeight);
  struct CpuSlot {
    int label, bar, row, column;
    const char* caption;
  };
  for (const CpuSlot& slot : {CpuSlot{0, 0, 0, 0, "-Cpu1:"}, CpuSlot{1, 4, 0, 1, "-Cpu2:"},
                              CpuSlot{7, 6, 1, 0, "-Cpu3:"}, CpuSlot{6, 7, 1, 1, "-Cpu4:"}}) {
    const int rowTop = slot.row == 0 ? firstRowTop : secondRowTop;
    const int labelLeft = kBarLeft + slot.column * (kCpuLabelWidth + 40 + barWidth + 60);
    Label30[slot.label].SetCaption(slot.caption);
    Label30[slot.label].SetTransparent(true);
    Label30[slot.label].Move(labelLeft, rowTop + 30, kCpuLabelWidth, kCaptionHeight);
    vkBar1[slot.bar].Move(labelLeft + kCpuLabelWidth + 40, rowTop, barWidth, kBarHeight);
  }

  // Disk, memory and swap bars sit on the bottom line of their graphs.
  const int barWidthWide = kScaleRight - 240 - kBarLeft;
  const auto barTop = [](int row) { return kGraphsTop + row * (kGraphHeight + kGraphGap) + kGraphHeight - 40 - kBarHeight; };
  vkBar1[5].Move(kBarLeft, barTop(1), barWidthWide, kBarHeight);
  vkBar1[1].Move(kBarLeft, barTop(2), barWidthWide, kBarHeight);
  vkBar1[2].Move(kBarLeft, barTop(3), barWidthWide, kBarHeight);
  struct Caption {
    ui::Label& label;
    const char* text;
    int bar;
    int rowsAbove;
  };
  for (const Caption& caption : {Caption{Label29, "Disk Activity", 5, 1}, Caption{Label4, "Total Memory", 1, 2},
                                 Caption{Label5, "Free Memory", 1, 1}, Caption{Label6, "Swap Memory", 2, 2},
                                 Caption{Label7, "Swap Memory Used", 2, 1}}) {
    caption.label.SetCaption(caption.text);
    caption.label.SetTransparent(true);
    caption.label.Move(kBarLeft, vkBar1[caption.bar].Top() - 300 * caption.rowsAbove, 2400, kCaptionHeight);
  }
  const int figureWidth = 1200;
  for (auto [figure, row] : {std::pair<ui::Label*, ui::Label*>{&Label15[0], &Label4}, {&Label15[1], &Label5},
                             {&Label16[0], &Label6}, {&Label16[1], &Label7}}) {
    figure->SetAlignment(ui::Alignment::Right);
    figure->SetTransparent(true);
    figure->Move(barWidthWide - figureWidth, row->Top(), figureWidth, kCaptionHeight);
  }
  Label8.SetTransparent(true);
  Label8.Move(kBarLeft, kPageHeight - 640, 4000, kCaptionHeight);

  PlaceOptionControls();
  PlaceOptimizerControls();

  // Status bar along the bottom of the window.
  Picture5.SetBorder(false);
  Picture5.Move(0, pageTop + kPageHeight - 120 + 120, Width(), 300);
  for (int index = 0; index < 3; ++index) {
    StatusLbl[index].SetTransparent(true);
    StatusLbl[index].Move(60 + index * 3400, 30, 3300, 255);
  }

  // The tray icon pictures are drawn off screen.
  for (ui::PictureBox* icon : {&myoP, &myoP2}) {
    icon->SetVisible(false);
    icon->SetBorder(false);
  }
}

void Form5::PlaceOptionControls() {
  Frame3.SetCaption("");
  Frame3.Move(300, 420, kPageWidth - 600, 5400);
  // Left column: the lists.
  int top = 240;
  for (auto [label, combo, text] : {std::tuple<ui::Label*, ui::ComboBox*, const char*>{&Label18, &Combo1, "Select Language:"},
                                    {&Label22, &Combo2, "Skin:"},
                                    {&Label20, &Combo3, "Update Information every"},
                                    {&Label26, &Combo4, "Graph style"}}) {
    label->SetCaption(text);
    label->Move(240, top, 2600, kCaptionHeight);
    combo->Move(240, top + 260, label == &Label20 ? 900 : 2400, 315);
    top += 700;
  }
  Label23.SetCaption("seconds.");
  Label23.Move(1200, Combo3.Top() + 40, 1200, kCaptionHeight);
  Combo2.SetSorted(true);

  // Right column: one check box and its label per row; each live tray icon
  // has a row of its two colours below it.
  struct Option {
    ui::CheckBox& box;
    ui::Label& label;
    const char* caption;
    int firstColorLabel = -1;
  };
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
    option.label.OnClick = [box] { box->SetValue(box->Value() == 1 ? 0 : 1); };
    top += 330;
    if (option.firstColorLabel < 0) continue;
    for (int i : {option.firstColorLabel, option.firstColorLabel + 1}) {
      Label28[i].SetCaption(i % 2 == 0 ? "-- Back Color" : "-- Fore Color");
      Label28[i].Move(i % 2 == 0 ? 3540 : 5100, top, 1500, kCaptionHeight);
      Label28[i].OnClick = [this, i] { Label28_Click(i); };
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
    box->SetMaxLength(1);
    box->Move(6240, top - 30, 300, 285);
    top += 330;
  }
  Text6.Move(3000, top + 60, 3240, 285);
  Command2.SetCaption("...");
  Command2.Move(6300, top + 60, 300, 285);
  Command2.OnClick = [this] { Command2_Click(); };
  // The tab strip hangs below the groups it switches between.
  TarvelTab4.Move(Frame3.Left(), Frame3.Top() + Frame3.Height(), Frame3.Width(), 345);
  Check4[4].OnClick = [this] { SwitchActionKeys(); };
  for (ui::TextBox* letter : {&Text5, &Text9}) {
    letter->OnKeyPress = [this, letter](int& keyAscii) { ActionLetterTyped(*letter, keyAscii); };
  }
  Check4[3].OnClick = [this] {
    Text6.SetEnabled(Check4[3].Value() == 1);
    Command2.SetEnabled(Check4[3].Value() == 1);
  };
}

void Form5::Command2_Click() {
  ui::FileDialogRequest request;
  request.title = ui::AppTitle();
  request.filters = {{"Sound Files", "*.wav"}};
  request.initialFolder = platform_.os.AppFolder();
  std::string chosen = ui::ChooseFile(*this, request);
  if (!chosen.empty()) Text6.SetText(std::move(chosen));
}

const std::string& Form5::LanguageText(std::string_view key) const { return languageTexts_.Text(key); }

void Form5::Form_Initialize() {
  if (!platform_.os.ClaimSingleInstance(kInstanceName)) startRefused_ = true;
}

void Form5::Form_Load() {
  // 1. Another instance runs: leave without a word.
  WindowShownOnce = false;
  LoadComplete = false;
  if (startRefused_) {
    Unload();
    ui::EndProgram();
    return;
  }
  // 2. Without administrator rights most of the program cannot work. When the
  // test itself fails the start goes on.
  if (platform_.os.IsUserAdmin() == false) {
    ui::MsgBox("Quillon Manager needs administrator's rights to run correctly.\rThe program will exit now.",
               ui::mb::Critical, "Run Program with Administrator Rights");
    startRefused_ = true;
    ui::DoEvents();
    Unload();
    ui::EndProgram();
    return;
  }
  // 3. The section marker beside the first button.
  Image3.Move(ButtonsLbl[0].Left() + ButtonsLbl[0].Width(), ButtonsLbl[0].Top() + 50, 300, 255);
  // 4. The management service stays connected as long as the window lives.
  wmi_ = platform_.wmi.Connect("root\\CIMV2");
  // 5. Only the container of the list context menus; the tray form with its
  // menu, which the language and the settings fill in.
  HiddenMenuTaskManager.SetVisible(false);
  LoadTrayForm();
  // 6. The options page's tab strip.
  TarvelTab4.SetFontName("Arial");
  TarvelTab4.AddTabs({"Options1", "Options2"});
  // 7. One sample every 30 twips of graph width. The network graph comes
  // with its page; until then its buffers follow the performance graphs.
  Histories.Dimension(Picture2[0].Width(), Picture2[0].Width());
  // 8.
  DialogOpen = false;
  disks_.InitDiskCounters();
  // 9.
  vkBar1.ForEach([](controls::vkBar& bar) { bar.SetDecimals(0); });
  Label55.ForEach([](ui::Label& label) { label.SetCaption(""); });
  // 10.
  CpuCount = cpuCounters_.OpenCpuCounters();
  for (int bar : {0, 4, 6, 7}) {
    vkBar1[bar].SetMin(0);
    vkBar1[bar].SetMax(100);
    vkBar1[bar].SetValue(0);
  }
  ArrangeCpuBars();
  // 11. The memory size is known from here on: the memory bar, the score and
  // the optimizer's defaults need it even without a language file.
  UpdateTotalMemory();
  monitor::UpdateMemoryAndScore(platform_.system, TotalMemoryMB, 0, 0, memory_);
  // 12. The tick stays blocked until the settings are in.
  UiUpdatesEnabled = true;
  Timer1.Tag = "arxh";
  // 13. 16 x 16 pixel pictures for the tray icons.
  myoP.Move(0, 0, 240, 240);
  myoP2.Move(0, 0, 240, 240);
  myoP.SetFont(ui::Font{"MS Serif", 8});
  ui::Font iconFont = myoP2.Font();
  iconFont.size = 8;
  myoP2.SetFont(iconFont);
  myoP.Tag = "0";
  myoP2.Tag = "0";
  // 14.
  const std::string caption = " Quillon Manager  v" + std::to_string(common::kVersionMajor) + "." +
                              std::to_string(common::kVersionMinor);
  SetCaption(caption);
  ui::SetAppTitle(caption);
  // 15. "0.5" then 1 to 60 seconds: the entry index is the whole seconds.
  Combo3.Clear();
  Combo3.AddItem("0.5");
  for (int seconds = 1; seconds <= 60; ++seconds) Combo3.AddItem(std::to_string(seconds));
  // 16.
  Hide();
  // 17.
  FillLanguageList();
  // 18. The skin list comes with the skins; the name is kept for saving.
  storage_.emplace(platform_.settings, platform_.crypto, SettingsEnvironmentNow());
  settings_ = storage_->Defaults();
  storage_->Load(SettingsProcedure::LoadSequence, settings_);
  // 19.
  Frame1.ForEach([](ui::Frame& page) { page.SetBackColor(ui::kButtonFace); });
  // 21.
  SelectLanguage(settings_.language);
  // 24, 26.
  LoadSettings();
  SetOptimizerRanges();
  LoadOptimizerSettings();
  RefreshOptimizerCaptions();
  // 27, 28.
  UpdateScaleLabels();
  vkBar1[1].SetMin(0);
  vkBar1[1].SetMax(static_cast<double>(TotalMemoryMB));
  vkBar1[2].SetMin(0);
  // 29. Sampling may start.
  Timer1.Tag.clear();
  Timer1_Timer();
  // 30. Windows 2000 has no owner information in its TCP table.
  if (platform::IsWindows2000(platform_.os.Version())) ButtonsLbl[10].SetEnabled(false);
  // 31.
  if (!settings_.startMinimized) Show();
  // 32.
  LoadComplete = true;
}

void Form5::SetUpdatePeriod(double seconds) {
  const int index = seconds == 0.5 ? 0 : static_cast<int>(seconds);
  if (index >= 0 && index < Combo3.ListCount()) {
    Combo3.SetListIndex(index);
  }
}

void Form5::Combo3_Click() {
  const int index = Combo3.ListIndex();
  if (index < 0) return;
  Timer1.SetEnabled(false);
  SecondsForUpdate = index == 0 ? 0.5 : index;
  const int interval = static_cast<int>(SecondsForUpdate * 1000);
  for (ui::Timer* timer : {&Timer1, &Timer2, &Timer3}) timer->SetInterval(interval);
  Timer1.SetEnabled(true);
  Timer1_Timer();
}

void Form5::ExitProgram() {
  ExitRequested = true;
  Hide();
  ui::DoEvents();
  Unload();
  ui::EndProgram();
}

void Form5::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
  if (startRefused_) return;
  if (!ExitRequested && mode != ui::UnloadMode::SessionEnd) {
    // The close box only hides the window; the program keeps watching.
    cancel = true;
    UiUpdatesEnabled = false;
    Hide();
    return;
  }
  for (ui::Timer* timer : {&Timer1, &Timer2, &Timer5, &Timer4}) timer->SetEnabled(false);
  if (storage_) {
    SaveSettings();
    SaveOptimizerSettings();
    settings_.language = Combo1.Text();
    storage_->Save(SettingsProcedure::QueryUnload, settings_);
  }
  if (form1_) form1_->Unload();
  if (form2_) form2_->Unload();
}

void Form5::Form_Unload() {
  platform_.keyboard.Unhook();
  DeleteTrayIcons();
  if (form6_) form6_->Unload();
  // The process ends with its last window.
  ui::EndProgram();
}

void Form5::UpdateTotalMemory() {
  TotalMemoryMB = monitor::TotalPhysicalKB(platform_.system) / 1024;
  Label15[0].SetCaption(std::to_string(TotalMemoryMB) + " MB");
}

void Form5::UpdateScaleLabels() {
  if (ExitRequested) return;
  Label21[0].SetCaption(std::to_string(TotalMemoryMB));
  const std::int64_t swapMB = memory_.totalSwapKB / 1024;
  Label21[5].SetCaption(swapMB < 1 ? "0" : std::to_string(swapMB));
}

}  // namespace app
