#include "app/main_window/form5.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "common/product.h"
#include "pages/append_step.h"
#include "ui/app.h"

namespace app {
namespace {

constexpr std::string_view kInstanceName = "Tarvel.QuillonManager";

}  // namespace

Form5::Form5(platform::Platform& platform)
    : ui::Form("Form5"),
      listTools_(*this, platform, languageTexts_,
                 [this] {
                   const PageRow* shown = RowOf(shownSection_);
                   return shown ? shown->list : nullptr;
                 }),
      Options(Picture1, platform.os),
      Drives(Frame1[1], languageTexts_, platform.drives, Timer2, separators_),
      Network(Frame1[6], state_, platform.network, platform.system, Histories, Timer3, separators_),
      IconCache(platform.icons),
      TaskManager(Frame1[2], state_, languageTexts_, platform, IconCache, listTools_.Menu(), Timer4, Timer1, separators_),
      Services(Frame1[7], languageTexts_, platform),
      Startup(Frame1[5], languageTexts_, platform, IconCache),
      SpecialFolders(Frame1[3], languageTexts_, platform.shellFolders, platform.launcher, IconCache.Images()),
      Shortcuts(Frame1[4], languageTexts_, platform, IconCache),
      Connections(Frame1[8], languageTexts_, platform, IconCache, listTools_.Menu(), Timer4, Timer1),
      platform_(platform),
      sampler_(platform),
      skin_(*this, Frame1, Options.Label1, [&os = platform.os](std::string_view bytes) { return os.AnsiToUtf8(bytes); }),
      skinList_({Options.Combo2, Options.Command13, Options.Command14}, skin_, platform.os) {
  DescribePages();
  // Each page brings its own language rows, in the order of the table of pages.
  std::vector<const pages::Page*> pagesInOrder;
  ForEachPage([&pagesInOrder](pages::Page& page) { pagesInOrder.push_back(&page); });
  language_.AssembleRows(pagesInOrder);
  PlaceSectionColumn();
  OnLoad = [this] { Form_Load(); };
  OnResize = [this] { Form_Resize(); };
  OnDpiChanged = [this] { Form_DpiChanged(); };
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  OnUnload = [this] { Form_Unload(); };
  Timer1.OnTimer = [this] {
    if (!sampling_) Timer1_Timer();
  };
  // The drive page's refresh is the last moment to leave when an exit
  // came while it ran.
  pages::AppendStep(Timer2.OnTimer, [this] {
    if (state_.ExitRequested) Unload();
  });
  Options.OnTrayChoiceClick = [this](OptionsPage::TrayChoice choice) { Check1_Click(choice); };
  Options.OnIconColourClick = [this](OptionsPage::IconColour colour) { ChooseIconColour(colour); };
  Options.OnLanguageChosen = [this](const std::string& language) { language_.Choose(language); };
  Options.OnUpdatePeriodChosen = [this](double seconds) { SetSamplingPeriod(seconds); };
  Options.OnGraphStyleChosen = [this](bool bars) {
    // The drawing routines pick the pen for the style; the next tick shows it.
    Performance.SetGraphStyleBars(bars);
    Network.SetGraphStyleBars(bars);
  };
  Options.OnActionKeysClick = [this] { SwitchActionKeys(); };
  Options.OnPlaySoundClick = [this] { Options.EnableSoundFile(optimization_.Enabled() && Options.PlaySound()); };
  Options.OnLetterChanged = [this] { RefreshOptimizerCaptions(); };
  actionKeys_.Letters = [this] { return Options.LetterCodes(); };
  actionKeys_.OnAction = [this](optimizer::ActionKey key) { ActionKeyPressed(key); };
  actionKeys_.OnActiveChanged = [this] { RefreshOptimizerCaptions(); };
  hide_menu.OnClick = [this] { hide_menu_Click(); };
  exit_menu.OnClick = [this] { ExitProgram(); };
  extras_menu.OnClick = [this] { extras_menu_Click(); };
  Options.OnChangePasswordClick = [this] { ChangeLockPassword(); };
  listTools_.OnColumnsChanged = [this] { StoreChangedOptions(); };
  optimization_.OnFreeUpAmountChange = [this] { RefreshFreeUpCaption(); };
  pages::AppendStep(Timer5.OnTimer, [this] {
    if (!state_.ExitRequested) return;
    Unload();
    ui::EndProgram();
  });
  WireSkins();
  StoreOptionsOnChange();
  Form_Initialize();
}

Form5::~Form5() = default;

void Form5::PlaceSectionColumn() {
  // The normal layout has a fixed page size: the window is maximized or
  // restored, never dragged to another size.
  SetStyle({.border = ui::BorderStyle::FixedSingle});
  // The section column: drawn buttons in the gradient look.
  ButtonsLbl.ForEach([](controls::TarvelButton& button) { button.SetButtonStyle(3); });
  ButtonsLbl[5].SetVisible(false);
  ButtonsLbl[5].SetEnabled(false);
  Image3.SetCaption(">>");
  Image3.SetTransparent(true);
  Picture1.SetBorder(false);
  Frame1.ForEach([](ui::Frame& page) { page.SetBorder(false); });
  Picture5.SetBorder(false);
  // The strip is one solid colour, so its labels paint their own background:
  // the uptime changes every tick, and under a transparent label the strip
  // would be repainted each time.
  for (int index = 0; index < 3; ++index) StatusLbl[index].SetBackColor(ui::kButtonFace);
  // The normal layout until the settings say otherwise.
  SetControls(kNormalPageWidth, kNormalPageHeight);
  PlacePages();
}

const std::string& Form5::LanguageText(std::string_view key) const { return languageTexts_.Text(key); }

void Form5::Form_Initialize() {
  if (!platform_.os.ClaimSingleInstance(kInstanceName)) startRefused_ = true;
}

void Form5::Form_Load() {
  // Another instance runs: leave without a word.
  state_.WindowShownOnce = false;
  state_.LoadComplete = false;
  if (startRefused_) {
    Unload();
    ui::EndProgram();
    return;
  }
  // Without administrator rights most of the program cannot work. When the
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
  // The section marker beside the first button.
  Image3.Move(ButtonsLbl[0].Left() + ButtonsLbl[0].Width(), ButtonsLbl[0].Top() + 50, 300, 255);
  // The tray form with its menu, which the language and the settings fill in.
  LoadTrayForm();
  Options.AddTabs();
  for (pages::TabbedPage* page : std::initializer_list<pages::TabbedPage*>{&TaskManager, &Startup, &Connections}) page->AddTabs();
  // One sample every 30 twips of graph width.
  Histories.Dimension(Performance.Picture2[0].Width(), Network.Picture_Net.Width());
  state_.DialogOpen = false;
  state_.CpuCount = sampler_.Open();
  Performance.Open();
  // The memory size is known from here on: the memory bar, the score and
  // the optimizer's defaults need it even without a language file.
  UpdateTotalMemory();
  sampler_.ReadMemory(state_.TotalMemoryMB);
  // The tick stays blocked until the settings are in.
  state_.UiUpdatesEnabled = true;
  samplingBlocked_ = true;
  TrayIcons.Prepare();
  const std::string caption = " Quillon Manager  v" + std::to_string(common::kVersionMajor) + "." +
                              std::to_string(common::kVersionMinor);
  SetCaption(caption);
  ui::SetAppTitle(caption);
  Hide();
  language_.FillList();
  separators_ = platform_.os.UserNumberSeparators();
  optimization_.Trimming().separators = separators_;
  storage_.emplace(platform_.settings, platform_.crypto, SettingsEnvironmentNow());
  settings_ = storage_->Defaults();
  storage_->Load(settings::SettingsProcedure::LoadSequence, settings_);
  Frame1.ForEach([](ui::Frame& page) { page.SetBackColor(ui::kButtonFace); });
  language_.Select(settings_.language);
  skinList_.FillAtStart(settings_.skinName);
  Shortcuts.LoadShortcuts();
  LoadSettings();
  // A lock that ended without unlocking gives the desktop back now.
  screenLock_.RestoreLeftovers(settings_.lockPassword);
  Drives.FillDriveList();
  Network.FillAdapterList();
  optimization_.SetMemorySize(state_.TotalMemoryMB);
  LoadOptimizerSettings();
  RefreshOptimizerCaptions();
  // Sampling may start.
  samplingBlocked_ = false;
  SampleNow();
  // Windows 2000 has no owner information in its TCP table.
  if (platform::IsWindows2000(platform_.os.Version())) ButtonsLbl[static_cast<int>(Section::Connections)].SetEnabled(false);
  if (!settings_.startMinimized) Show();
  BeginStoringOptions();
  state_.LoadComplete = true;
}

void Form5::SetSamplingPeriod(double seconds) {
  Timer1.SetEnabled(false);
  const int interval = static_cast<int>(seconds * 1000);
  for (ui::Timer* timer : {&Timer1, &Timer2, &Timer3}) timer->SetInterval(interval);
  Timer1.SetEnabled(true);
  SampleNow();
}

void Form5::ExitProgram() {
  state_.ExitRequested = true;
  Hide();
  ui::DoEvents();
  Unload();
  ui::EndProgram();
}

void Form5::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
  if (startRefused_) return;
  if (!state_.ExitRequested && mode != ui::UnloadMode::SessionEnd) {
    // The close box only hides the window; the program keeps watching.
    cancel = true;
    state_.UiUpdatesEnabled = false;
    Hide();
    return;
  }
  Timer1.SetEnabled(false);
  optimization_.Stop();
  // The page shown stops what it runs, its timers among it, as when another
  // page takes its place.
  if (const PageRow* shown = RowOf(shownSection_); shown && shown->page) shown->page->Hidden();
  StopStoringOptions();
  // No action key may start anything while the settings are written.
  actionKeys_.Close();
  Shortcuts.SaveShortcuts();
  if (storage_) {
    SaveSettings();
    SaveOptimizerSettings();
    storage_->Save(settings::SettingsProcedure::QueryUnload, settings_);
  }
  help_.CloseAbout();
  optimization_.CloseProgress();
  // "SHOW_MONITOR" is saved above: a monitor open now opens at the next start.
  if (monitor_) monitor_->Close();
  // Nobody is left without a task bar or a Start button.
  if (extras_) extras_->Close();
}

void Form5::Form_Unload() {
  DeleteTrayIcons();
  if (form6_) form6_->Unload();
  // The process ends with its last window.
  ui::EndProgram();
}

void Form5::UpdateTotalMemory() {
  state_.TotalMemoryMB = monitor::TotalPhysicalKB(platform_.system) / 1024;
  Performance.ShowTotals(state_.TotalMemoryMB, Memory().totalSwapKB / 1024);
}

}  // namespace app
