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

#include "app/main_window/help_menu.h"
#include "app/main_window/language_switch.h"
#include "app/main_window/list_page_tools.h"
#include "app/main_window/logon_task.h"
#include "app/main_window/page_table.h"
#include "app/options/options_page.h"
#include "common/debug_log.h"
#include "common/product.h"
#include "connections/connection_page.h"
#include "controls/tarvel_button.h"
#include "extras/extras_menu.h"
#include "i18n/language_texts.h"
#include "listutil/icon_cache.h"
#include "listutil/special_folders_page.h"
#include "lock/form3.h"
#include "lock/screen_lock.h"
#include "monitor/drives/drive_page.h"
#include "monitor/history.h"
#include "monitor/live_tray_icons.h"
#include "monitor/network/network_page.h"
#include "monitor/performance/performance_page.h"
#include "monitor/sampler.h"
#include "monitor_window/monitor_window.h"
#include "optimizer/action_key_watch.h"
#include "optimizer/optimizer_control.h"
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
  // Made before the pages, which take its list menu.
  ListPageTools listTools_;

 public:
  explicit Form5(platform::Platform& platform);
  ~Form5() override;

  // The run's shared state; pages read it, only the window and its tests change it.
  const pages::RunState& State() const { return state_; }
  pages::RunState& State() { return state_; }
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

  // The memory optimizer: runs, trims, the switch and the rules.
  optimizer::OptimizerControl& Optimization() { return optimization_; }
  const optimizer::OptimizerControl& Optimization() const { return optimization_; }

  // Shows the page of a section button (its index); see Section.
  void ShowSection(int index);
  // A page joins the window: its button shows it, the layout places it and
  // the list tools and the list menu serve its lists. The window's own pages
  // are the rows of pages.cpp, in the order their buttons stand.
  void AddPage(PageRow row);
  // The list menu, the column chooser and the tools every list page shares.
  ListPageTools& ListTools() { return listTools_; }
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
  // The language list, its loading and the rows of every window and page.
  const LanguageSwitch& Language() const { return language_; }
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

  // --- timers; before the pages, which drive some of them ---
  ui::Timer Timer1{*this, "Timer1", 1000, true};
  ui::Timer Timer2{*this, "Timer2", 2000, false};
  ui::Timer Timer3{*this, "Timer3", 500, true};
  ui::Timer Timer4{*this, "Timer4", 1000, false};
  ui::Timer Timer5{*this, "Timer5", 1000, false};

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
  // The sampling timers' period, chosen on the options page.
  void SetSamplingPeriod(double seconds);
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
  // The lists whose columns (shown, order, widths) are kept between runs.
  std::vector<listutil::ColumnList> KeptColumnLists() const;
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
  // Action keys: the options page's box switches them, a chord acts
  // through the tray menu's entries.
  void SwitchActionKeys();
  void ActionKeyPressed(optimizer::ActionKey key);
  void ChooseIconColour(OptionsPage::IconColour colour);
  void ShowMainTrayIcon();
  void DrawTrayIcons(const monitor::Sample& sample);
  void SetTrayTip(const std::string& icon, const std::string& text);
  void DeleteTrayIcons();
  void hide_menu_Click() { Hide(); }
  // The options page's password dialog.
  void ChangeLockPassword();
  // The tray's control-panel entries and the shortcut entries that follow the shortcuts page.
  void WireTrayShortcuts();
  void ShowShortcutEntries();

  settings::SettingsEnvironment SettingsEnvironmentNow();
  void LoadSettings();
  void LoadOptimizerSettings();
  void SaveSettings();
  void SaveOptimizerSettings();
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

  // What the memory optimizer needs from this window.
  class OptimizationHost final : public optimizer::OptimizerControlHost {
   public:
    explicit OptimizationHost(Form5& form) : form_(form) {}
    std::int64_t FreeMemoryKB() override;
    int ReadCpuUsage() override;
    void SetSampling(bool on) override;
    optimizer::RunChoices Choices() override;
    optimizer::ProgressLook Look() override;
    bool PlaySound(const std::string& file) override;
    void SwitchChanged(bool on, const std::string& caption) override;
    void Report(const std::string& tip) override;

   private:
    Form5& form_;
  };

  // TotalMemoryMB and the total-memory figure beside its caption.
  void UpdateTotalMemory();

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

  optimizer::ActionKeyWatch actionKeys_{platform_.keyboard};
  // The tray's quick entries: shares of the memory.
  std::array<std::int64_t, tray::Form6::kQuickEntries> quickAmountsMB_{};
  OptimizationHost optimizationHost_{*this};
  optimizer::OptimizerControl optimization_{{platform_.memory, platform_.system, platform_.trim},
                                            Options.OptimizerTab, Timer5, languageTexts_, optimizationHost_};
  std::unique_ptr<lock::Form3> form3_;
  lock::ScreenLock screenLock_{*this, platform_, [this](bool locked) { LockStateChanged(locked); }};
  LanguageSwitch language_{*this,
                           form6_,
                           Options.Combo1,
                           platform_.os,
                           TrayIcons,
                           optimization_.Optimizer(),
                           languageTexts_,
                           {.trayTip = [this](const std::string& icon, const std::string& tip) { SetTrayTip(icon, tip); },
                            .mainWindowApplied = [this] { UpdateTotalMemory(); },
                            .applied =
                                [this] {
                                  RefreshOptimizerCaptions();
                                  if (monitor_) monitor_->RefreshCaption();
                                  // Every per-tick text shows the new language at once.
                                  SampleNow();
                                }}};

  HelpMenu help_{{help_file_menu, Find_update_menu, get_more_slins_menu, home_page_menu, translate_kalvoro_menu,
                  about_menu},
                 platform_,
                 state_.DialogOpen,
                 languageTexts_,
                 [this] { return Options.Combo1.Text(); }};

  skins::SkinApplier skin_;
  skins::SkinChooser skinList_;
  void WireSkins();
  // The skin's colours every small dialog takes when it opens.
  ui::DialogColours DialogColours();
};

}  // namespace app
