#pragma once
// The main window: the section column, the page area with its pages, the
// status bar, the menus, the timers that drive the program, and its life
// from start to exit. What each page shows lives in the page's own class.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/form1.h"
#include "app/main_window/logon_task.h"
#include "app/main_window/page_table.h"
#include "app/options/options_page.h"
#include "common/debug_log.h"
#include "common/product.h"
#include "connections/connection_page.h"
#include "controls/tarvel_button.h"
#include "extras/extras_menu.h"
#include "i18n/language_targets.h"
#include "i18n/language_texts.h"
#include "listutil/column_chooser.h"
#include "listutil/icon_cache.h"
#include "listutil/list_tools.h"
#include "listutil/special_folders_page.h"
#include "listutil/task_menu.h"
#include "listutil/tool_pictures.h"
#include "listutil/update/update_check.h"
#include "lock/form3.h"
#include "lock/screen_lock.h"
#include "monitor/drives/drive_page.h"
#include "monitor/history.h"
#include "monitor/live_tray_icons.h"
#include "monitor/network/network_page.h"
#include "monitor/performance/performance_page.h"
#include "monitor/sampler.h"
#include "monitor_window/monitor_window.h"
#include "optimizer/action_keys.h"
#include "optimizer/form2.h"
#include "optimizer/memory_optimizer.h"
#include "optimizer/rules.h"
#include "optimizer/trim_command.h"
#include "pages/page.h"
#include "pages/run_state.h"
#include "pages/tabbed_page.h"
#include "platform/platform.h"
#include "platform/wmi.h"
#include "services/services_page.h"
#include "settings/settings.h"
#include "skins/skin_applier.h"
#include "skins/skin_chooser.h"
#include "startup/startup_page.h"
#include "tasks/process_page.h"
#include "tray/form6.h"
#include "tray/shortcuts/shortcuts_page.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace app {

// The section buttons by index, as ShowSection takes them. The startup
// page's add-ons and drivers views are pseudo-sections of its button.
enum class Section {
  Performance = 0,
  Drives = 1,
  TaskManager = 2,
  SpecialFolders = 3,
  Lock = 4,
  Hidden = 5,
  Options = 6,
  Startup = 7,
  Shortcuts = 8,
  Services = 9,
  Connections = 10,
  Network = 11,
  AddOns = 700,
  Drivers = 701,
};

// The two layouts of the window.
enum class Layout { None, Normal, Maximized };

class Form5 : public ui::Form {
 public:
  explicit Form5(platform::Platform& platform);
  ~Form5() override;

  // The run's shared state; pages read it, only the window and its tests change it.
  const pages::RunState& State() const { return state_; }
  pages::RunState& State() { return state_; }
  double SecondsForUpdate = 2;
  int CpuUsage = 0;

  // The start ended early (another instance, no administrator rights).
  bool StartRefused() const { return startRefused_; }

  // The sampling tick; also run directly by the handlers that need fresh figures.
  void Timer1_Timer();
  // One sample now, outside the timer's rhythm.
  void SampleNow() { Timer1_Timer(); }
  // The exit commands of the File menu and the tray menu.
  void ExitProgram();

  // "Lock Computer": hands the lock password over and starts the screen lock.
  void LockComputer();
  // The screen lock came up (true) or went (false).
  void LockStateChanged(bool locked);
  const lock::ScreenLock& ScreenLock() const { return screenLock_; }
  // The lock password's dialog, from its first opening on.
  lock::Form3* PasswordDialog() const { return form3_.get(); }
  // How slow the hash of a new lock password is made.
  std::uint32_t PasswordIterations = password::kPasswordIterations;

  // Frees `amountMB` of physical memory now (see optimizer::MemoryOptimizer).
  optimizer::RunOutcome DefragMemoryNow(std::int64_t amountMB, optimizer::RunOrigin origin);
  const optimizer::MemoryOptimizer& Optimizer() const { return optimizer_; }
  optimizer::TrimCommand& Trim() { return trim_; }
  // Automatic optimization on or off; the tray's "Disable"/"Enable" entry runs the toggle.
  bool OptimizationEnabled() const { return optimizationEnabled_; }
  void ToggleOptimization();
  // What a rule runs when it fires: the memory run, or the trim chosen for it.
  void RunRule(std::int64_t amountMB);
  // The caption the tray's switch entry shows now, and the main tray icon's
  // tooltip after the last run (empty before the first).
  const std::string& SwitchEntryCaption() const { return switchEntryCaption_; }
  const std::string& RunCountTip() const { return runCountTip_; }

  // Shows the page of a section button (its index); see Section.
  void ShowSection(int index);
  // A page joins the window: its button shows it, the layout places it and
  // the list tools and the list menu serve its lists. The window's own pages
  // are the rows of pages.cpp, in the order their buttons stand.
  void AddPage(PageRow row);
  // The layout that belongs to the window's state now: the handler of the
  // layout button, and what the callers mean by it.
  void ImgMAX_Click();
  void ApplyLayout() { ImgMAX_Click(); }
  Layout AppliedLayout() const { return layout_; }
  // The page area's size in the layout applied now.
  pages::PageLayout PageArea() const { return pageArea_; }

  // The text of a language key, as the current language file has it.
  const std::string& LanguageText(std::string_view key) const;

  monitor::Histories Histories;

  const monitor::MemoryState& Memory() const { return sampler_.Memory(); }
  const settings::Settings& CurrentSettings() const { return settings_; }
  const i18n::LanguageTexts& LanguageTexts() const { return languageTexts_; }
  const monitor::DiskActivitySampler& Disks() const { return sampler_.Disks(); }
  // Connected at the first use, for the rest of the window's life.
  platform::WmiConnection* WmiService() { return wmi_.Get(); }
  // The skin in force: its colours, its picture (SkinPicturePath) and the
  // list that chooses it.
  const skins::SkinApplier& Skin() const { return skin_; }
  skins::SkinChooser& SkinList() { return skinList_; }

  // --- the section column and the page area ---
  ui::ControlArray<controls::TarvelButton> ButtonsLbl{*this, "ButtonsLbl", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  ui::Label Image3{*this, "Image3"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::Frame> Frame1{Picture1, "Frame1", {0, 1, 2, 3, 4, 5, 6, 7, 8}};

  // --- the pages ---
  monitor::PerformancePage Performance{Frame1[0], state_, languageTexts_, Histories};
  OptionsPage Options;
  monitor::DrivePage Drives;
  monitor::NetworkPage Network;
  // The list pages; the small icons every list shares come first.
  tasks::IconCache IconCache;
  tasks::ProcessPage TaskManager;
  services::ServicesPage Services;
  startup::StartupPage Startup;
  listutil::SpecialFoldersPage SpecialFolders;
  tray::ShortcutsPage Shortcuts;
  connections::ConnectionPage Connections;

  // --- the status bar and the tray icon pictures ---
  ui::PictureBox Picture5{*this, "Picture5"};
  ui::ControlArray<ui::Label> StatusLbl{Picture5, "StatusLbl", {0, 1, 2}};
  // The live CPU and free-memory icons with their pictures.
  monitor::LiveTrayIcons TrayIcons{*this};
  // The hidden tray form with the main icon; there from the settings' load on.
  tray::Form6* TrayForm() const { return form6_.get(); }
  // The tray menu's Windows extras; there with the tray form.
  extras::ExtrasMenu* Extras() const { return extras_.get(); }
  // The monitor window and its tray entry; there with the tray form.
  monitor_window::MonitorWindow* Monitor() const { return monitor_.get(); }

  // --- timers ---
  ui::Timer Timer1{*this, "Timer1", 1000, true};
  ui::Timer Timer2{*this, "Timer2", 2000, false};
  ui::Timer Timer3{*this, "Timer3", 500, true};
  ui::Timer Timer4{*this, "Timer4", 1000, false};
  ui::Timer Timer5{*this, "Timer5", 1000, false};

  // --- menus ---
  ui::MenuItem file_menu{*this, "file_menu", "Αρχείο"};
  ui::MenuItem hide_menu{file_menu, "hide_menu", "Απόκρυψη"};
  ui::MenuItem exit_menu{file_menu, "exit_menu", "Έξοδος"};
  ui::MenuItem extras_menu{*this, "extras_menu", "Extras"};
  ui::MenuItem help_menu{*this, "help_menu", "Βοήθεια"};
  ui::MenuItem help_file_menu{help_menu, "help_file_menu", "Index"};
  ui::MenuItem Find_update_menu{help_menu, "Find_update_menu", "Check for Update"};
  ui::MenuItem get_more_slins_menu{help_menu, "get_more_slins_menu", "Get More Skins"};
  ui::MenuItem home_page_menu{help_menu, "home_page_menu", "Home Page"};
  ui::MenuItem translate_kalvoro_menu{help_menu, "translate_kalvoro_menu", "Translate Kalvoro"};
  ui::MenuItem about_menu{help_menu, "about_menu", "About"};
  ui::MenuItem HiddenMenuTaskManager{*this, "HiddenMenuTaskManager", "TaskManager"};
  // The list context menu's entries.
  tasks::TaskManagerMenu TaskMenu{HiddenMenuTaskManager};
  // The columns of a list, offered by a right click on its headers.
  listutil::ColumnChooser ColumnMenu{*this};
  // Export, web search and file properties for every list page.
  listutil::ListTools ListTools;

 private:
  // The page area of the normal layout, in twips.
  static constexpr int kNormalPageWidth = 7440, kNormalPageHeight = 6180;

  void PlaceSectionColumn();
  void Form_Initialize();
  void Form_Load();
  void Form_Resize();
  void Form_DpiChanged();
  void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);
  void Form_Unload();
  void Combo3_Click();
  void Combo4_Click();
  // Layout: the button column, the page area and the pages for a page size,
  // then the controls inside every page.
  void SetControls(int pageWidth, int pageHeight);
  void PlacePages();
  // The table of pages (pages.cpp) and its rows.
  void DescribePages();
  const PageRow* RowOf(int section) const;
  // Each page of the table once, in the table's order.
  void ForEachPage(const std::function<void(pages::Page&)>& action) const;
  // Shows the frame of a section's page and hides the others; the page shown
  // before hears that it is hidden.
  void ShowOnlyPageOf(int section);
  // The two halves of ShowOnlyPageOf, for a page that fills itself between them.
  void HidePages(int next);
  void RevealPage();
  // The list page shown; none on the other pages.
  listutil::ListPage* ShownListPage() const;
  // Every list page, each once.
  std::vector<listutil::ListPage*> ListPages() const;
  // The list menu's entries that every list has: export, file properties,
  // copy, web search, a module's folder, a registry key in the editor.
  void WireListTools();
  // Column sorting, the list menu and the tool buttons of a list page.
  void WireListPage(listutil::ListPage& page);
  // The list menu over a page's list, with the entries that act on its rows.
  void OpenListMenu(listutil::ListPage& page);
  void ExportListOf(listutil::ListPage& page);
  // The file behind a row: a path as it is, the program of a command line.
  std::string FileOf(const listutil::RowFile& file);
  void CopySelectedRow();
  void OpenModuleFolder();
  void ShowInRegistry();
  // The search popup of a page's search button.
  void OpenSearchMenu(listutil::ListPage& page);
  void SearchFromMenu(listutil::SearchEngine engine);
  // The page whose search button opened the search popup last, and what its
  // list showed then.
  listutil::ListPage* searchPage_ = nullptr;
  std::optional<listutil::SearchCategory> searchCategory_;
  listutil::ToolPictures toolPictures_ = listutil::DrawToolPictures();
  // The tray icons: the check boxes that switch them, the tick's drawing and
  // the tips.
  void Check1_Click(OptionsPage::TrayChoice choice);
  // The tray menu (on the tray form): loading it, opening it, its captions.
  void LoadTrayForm();
  void OpenTrayMenu();
  void extras_menu_Click();
  // The action keys' letters while the keys are on, for the menu's hints.
  std::optional<tray::Form6::ActionLetters> ActionKeyLetters() const;
  void RefreshFreeUpCaption();
  void RefreshOptimizerCaptions();
  void RestoreWindow();
  void BringToFront();
  // Action keys.
  void SwitchActionKeys();
  void ActionLetterTyped(OptionsPage::ActionLetter which, int& keyAscii);
  void ActionKeyEvent(const platform::KeyEvent& event);
  void Label28_Click(int index);
  void ShowMainTrayIcon();
  void DrawTrayIcons(const monitor::Sample& sample);
  void SetTrayTip(const std::string& icon, const std::string& text);
  void DeleteTrayIcons();
  void hide_menu_Click() { Hide(); }
  // The options page's password dialog.
  void ChangeLockPassword();
  void about_menu_Click();
  // The help menu: the help index, the update check and the web pages.
  void WireHelpMenu();
  // The tray's control-panel entries and the shortcut entries that follow the shortcuts page.
  void WireTrayShortcuts();
  void ShowShortcutEntries();
  void translate_kalvoro_menu_Click();

  void FillLanguageList();
  void SelectLanguage(std::string_view setting);
  void Combo1_Click();
  void LoadLanguage(const std::string& path);
  void ApplyLanguageTexts();
  // What a language text adds at run time (the user, the last shutdown, ...).
  std::string TargetValueText(i18n::TargetValue value);

  settings::SettingsEnvironment SettingsEnvironmentNow();
  void LoadSettings();
  void LoadOptimizerSettings();
  void SaveSettings();
  void SaveOptimizerSettings();
  // Opens a text file that ships with the program in the user's editor.
  void OpenTextFile(const std::string& path);
  // What the user chooses (the options, the tray's switch, the monitor, the
  // network interface) is written the moment it changes, so a killed process
  // keeps it; what the program changes itself (window place, column widths)
  // waits for the exit.
  void CollectOptions(settings::Settings& into);
  void StoreOptionsOnChange();
  void BeginStoringOptions();
  // At exit everything is saved at once; closing windows then is no choice.
  void StopStoringOptions();
  void StoreChangedOptions();

  // What a memory run needs from this window.
  class OptimizerHost final : public optimizer::RunHost {
   public:
    explicit OptimizerHost(Form5& form) : form_(form) {}
    std::int64_t FreeMemoryKB() override;
    void SetSampling(bool on) override;
    bool ProgressWanted() override;
    bool SoundWanted() override;
    void ShowProgress(std::int64_t blockCount) override;
    void SetProgress(std::int64_t block) override;
    void HideProgress() override;
    void PlaySound() override;
    void DoEvents() override;
    void ShowNothingToDo(std::int64_t amountMB) override;
    void ShowRunCount(std::int32_t runs) override;

   private:
    Form5& form_;
  };
  void WireOptimizerControls();
  void PeriodicSwitched();
  void Timer5_Timer();
  // The rule at the end of a sampling tick.
  void CheckFreeMemoryThreshold(int cpuUsage, std::int64_t freeMB);

  // TotalMemoryMB and the total-memory figure beside its caption.
  void UpdateTotalMemory();
  void SetUpdatePeriod(double seconds);

  platform::Platform& platform_;
  pages::RunState state_;
  i18n::LanguageTexts languageTexts_;
  platform::WmiOnDemand wmi_{platform_.wmi, "root\\CIMV2"};
  monitor::Sampler sampler_;
  // The tick waits until the settings are in.
  bool samplingBlocked_ = false;
  // A tick is running: its own timer's messages wait for its end.
  bool sampling_ = false;
  // One tick's work; false when an exit was asked for on the way.
  bool TakeAndShowSample();
  bool startRefused_ = false;
  std::optional<settings::SettingsStorage> storage_;  // made once the memory size is known
  settings::Settings settings_;
  // The user's choices as the store holds them; empty until the load is done,
  // since the controls pass through their first states while it runs.
  std::optional<settings::Settings> storedOptions_;
  LogonTaskFollower logonTask_{platform_.os};
  // The user's decimal and thousands separators, read at start.
  common::NumberSeparators separators_;
  std::unique_ptr<Form1> form1_;  // the about box, made on first use
  std::unique_ptr<tray::Form6> form6_;
  // What the Windows extras ask of this window.
  class ExtrasHost final : public extras::ExtrasHost {
   public:
    explicit ExtrasHost(Form5& form) : form_(form) {}
    void HideForSessionEnd() override;
    void ScreenModeChanged() override;
    std::string Text(std::string_view key) override { return form_.LanguageText(key); }

   private:
    Form5& form_;
  };
  ExtrasHost extrasHost_{*this};
  std::unique_ptr<extras::ExtrasMenu> extras_;
  // What the monitor window asks of this window.
  class MonitorHost final : public monitor_window::MonitorHost {
   public:
    explicit MonitorHost(Form5& form) : form_(form) {}
    monitor_window::MonitorPlace LoadPlace() override;
    void SavePlace(const monitor_window::MonitorPlace& place) override;
    monitor_window::MonitorLook Look() override;
    std::string AppTitle() override;
    void MonitorSwitched(bool open) override;
    void Tick() override { form_.SampleNow(); }

   private:
    Form5& form_;
  };
  MonitorHost monitorHost_{*this};
  std::unique_ptr<monitor_window::MonitorWindow> monitor_;
  // Shows the tick's figures, scales and graphs on the monitor while it is open.
  void ShowOnMonitor(const monitor::Sample& sample);

  // The table of pages, the section shown now and the layout applied.
  std::vector<PageRow> pages_;
  int shownSection_ = static_cast<int>(Section::Performance);
  Layout layout_ = Layout::None;
  pages::PageLayout pageArea_;

  // The memory optimizer: the switch, the periodic rule and the run with its
  // progress window.
  bool optimizationEnabled_ = true;
  bool actionKeysActive_ = false;  // the keyboard hook is installed
  optimizer::ActionKeys actionKeys_;
  // The tray's quick entries: shares of the memory.
  std::array<std::int64_t, tray::Form6::kQuickEntries> quickAmountsMB_{};
  // Frees memory when free memory runs low.
  optimizer::ThresholdRule thresholdRule_;
  std::string switchEntryCaption_;
  std::string runCountTip_;
  optimizer::PeriodicRule periodicRule_;
  OptimizerHost optimizerHost_{*this};
  optimizer::MemoryOptimizer optimizer_{platform_.memory, optimizerHost_};
  // Trimming, on the user's command or in place of the memory run for the rules.
  optimizer::TrimCommand trim_{platform_.system, platform_.trim, languageTexts_};
  std::unique_ptr<optimizer::Form2> form2_;  // made on first use
  std::unique_ptr<lock::Form3> form3_;
  lock::ScreenLock screenLock_{*this, platform_, [this](bool locked) { LockStateChanged(locked); }};

  listutil::UpdateCheck updateCheck_{platform_.web, std::string(common::kWebSite),
                                     {static_cast<std::uint32_t>(common::kVersionMajor),
                                      static_cast<std::uint32_t>(common::kVersionMinor)},
                                     [&os = platform_.os](const std::string& address) {
                                       common::Traced(os.ShellOpen(address), "opening the download page");
                                     }};

  skins::SkinApplier skin_;
  skins::SkinChooser skinList_;
  void WireSkins();
  // The skin's colours every small dialog takes when it opens.
  ui::DialogColours DialogColours();
};

}  // namespace app
