#pragma once
// The main window: the section buttons, the pages, the timers that drive the
// program, and its life from start to exit.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window/form1.h"
#include "tray/form6.h"
#include "app/settings.h"
#include "controls/tarvel_button.h"
#include "controls/tarvel_tab.h"
#include "controls/vk_bar.h"
#include "i18n/language_targets.h"
#include "i18n/language_texts.h"
#include "monitor/cpu_counters.h"
#include "monitor/cpu_usage.h"
#include "monitor/disk_activity.h"
#include "monitor/history.h"
#include "monitor/memory.h"
#include "optimizer/form2.h"
#include "optimizer/memory_optimizer.h"
#include "optimizer/rules.h"
#include "platform/platform.h"
#include "platform/wmi.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"

namespace app {

class Form5 : public ui::Form {
 public:
  explicit Form5(platform::Platform& platform);
  ~Form5() override;

  // --- application-wide state, read by every other window ---
  bool ExitRequested = false;
  bool LoadComplete = false;
  bool WindowShownOnce = false;
  bool UiUpdatesEnabled = false;
  bool DialogOpen = false;
  int CpuCount = 1;
  std::int64_t TotalMemoryMB = 0;
  double SecondsForUpdate = 2;
  int CpuUsage = 0;
  bool GraphStyleBars = true;
  // The graphs' grid; a skin may change it.
  ui::Color GridColor = 0x008000;

  // The start ended early (another instance, no administrator rights).
  bool StartRefused() const { return startRefused_; }

  // The sampling tick; also run directly by the handlers that need fresh figures.
  void Timer1_Timer();
  // The exit commands of the File menu and the tray menu.
  void ExitProgram();

  // Frees `amountMB` of physical memory now (see optimizer::MemoryOptimizer).
  optimizer::RunOutcome DefragMemoryNow(std::int64_t amountMB, optimizer::RunOrigin origin);
  const optimizer::MemoryOptimizer& Optimizer() const { return optimizer_; }
  // Automatic optimization on or off; the tray's "Disable"/"Enable" entry runs the toggle.
  bool OptimizationEnabled() const { return optimizationEnabled_; }
  void ToggleOptimization();
  // The caption the tray's switch entry shows now, and the main tray icon's
  // tooltip after the last run (empty before the first).
  const std::string& SwitchEntryCaption() const { return switchEntryCaption_; }
  const std::string& RunCountTip() const { return runCountTip_; }
  // Shows the page of a section button (its index); see the section column.
  void ShowSection(int index);

  // The text of a language key, as the current language file has it.
  const std::string& LanguageText(std::string_view key) const;

  monitor::Histories Histories;

  const monitor::MemoryState& Memory() const { return memory_; }
  const Settings& CurrentSettings() const { return settings_; }
  const i18n::LanguageTexts& LanguageTexts() const { return languageTexts_; }
  const monitor::DiskActivitySampler& Disks() const { return disks_; }
  platform::WmiConnection* WmiService() const { return wmi_.get(); }

  // --- the section column and the page area ---
  ui::ControlArray<controls::TarvelButton> ButtonsLbl{*this, "ButtonsLbl", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  ui::Label Image3{*this, "Image3"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::Frame> Frame1{Picture1, "Frame1", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  ui::Frame Frame2{Picture1, "Frame2"};

  // --- the performance page, Frame1(0) ---
  ui::Label Label3{Frame1[0], "Label3"};
  ui::ControlArray<ui::Label> Label30{Frame1[0], "Label30", {0, 1, 6, 7}};
  ui::ControlArray<controls::vkBar> vkBar1{Frame1[0], "vkBar1", {0, 1, 2, 4, 5, 6, 7}};
  ui::Label Label29{Frame1[0], "Label29"};
  ui::Label Label4{Frame1[0], "Label4"};
  ui::Label Label5{Frame1[0], "Label5"};
  ui::Label Label6{Frame1[0], "Label6"};
  ui::Label Label7{Frame1[0], "Label7"};
  ui::ControlArray<ui::Label> Label15{Frame1[0], "Label15", {0, 1}};
  ui::ControlArray<ui::Label> Label16{Frame1[0], "Label16", {0, 1}};
  ui::ControlArray<ui::PictureBox> Picture2{Frame1[0], "Picture2", {0, 1, 2, 3}};
  ui::ControlArray<ui::Label> Label21{Frame1[0], "Label21", {0, 2, 3, 5, 6, 7, 8, 9}};
  ui::Label Label8{Frame1[0], "Label8"};
  ui::ControlArray<ui::Label> Label55{Frame1[2], "Label55", {0, 1}};

  // --- the options page ---
  ui::Frame Frame3{Frame2, "Frame3"};
  ui::Label Label18{Frame3, "Label18"};
  ui::ComboBox Combo1{Frame3, "Combo1"};
  ui::Label Label22{Frame3, "Label22"};
  ui::ComboBox Combo2{Frame3, "Combo2"};
  ui::Label Label20{Frame3, "Label20"};
  ui::ComboBox Combo3{Frame3, "Combo3"};
  ui::Label Label23{Frame3, "Label23"};
  ui::Label Label26{Frame3, "Label26"};
  ui::ComboBox Combo4{Frame3, "Combo4"};
  // Check boxes carry no caption; the label beside each names it and toggles it.
  ui::ControlArray<ui::CheckBox> Check1{Frame3, "Check1", {0, 1, 2, 3}};
  ui::ControlArray<ui::Label> Label27{Frame3, "Label27", {0, 1, 2, 3}};
  // The tray icons' colours: CPU back and fore, free-memory back and fore.
  ui::ControlArray<ui::Label> Label28{Frame3, "Label28", {0, 1, 2, 3}};
  ui::ControlArray<ui::CheckBox> Check4{Frame3, "Check4", {0, 1, 2, 3, 4}};
  ui::ControlArray<ui::Label> Label25{Frame3, "Label25", {0, 1, 2, 3, 4}};
  ui::ControlArray<ui::Label> Label350{Frame3, "Label350", {0, 1}};
  ui::Label Label250{Frame3, "Label250"};
  ui::TextBox Text5{Frame3, "Text5"};
  ui::Label Label9{Frame3, "Label9"};
  ui::TextBox Text9{Frame3, "Text9"};
  ui::TextBox Text6{Frame3, "Text6"};
  ui::CommandButton Command2{Frame3, "Command2"};
  // Tab 1 the general options (Frame3), tab 2 the memory optimizer (Frame4).
  controls::TarvelTab TarvelTab4{Frame2, "TarvelTab4"};

  // --- the options page, memory optimizer tab: Frame4, the group Frame5 ---
  ui::Frame Frame4{Frame2, "Frame4"};
  ui::Frame Frame5{Frame4, "Frame5"};
  ui::CheckBox Check2{Frame5, "Check2"};  // the master switch
  ui::CheckBox Check7{Frame5, "Check7"};  // only while the CPU is quiet
  ui::CheckBox Check3{Frame5, "Check3"};  // periodic freeing
  ui::ControlArray<ui::Label> Label24{Frame5, "Label24", {0, 1, 2}};
  ui::ControlArray<ui::Label> Label11{Frame5, "Label11", {0, 1}};
  ui::ControlArray<ui::TextBox> Text2{Frame5, "Text2", {3, 4, 7}};
  ui::ScrollBar VScroll4{Frame5, "VScroll4"};
  ui::ScrollBar VScroll5{Frame5, "VScroll5"};
  ui::ScrollBar VScroll10{Frame5, "VScroll10"};
  ui::Label Label12{Frame5, "Label12"};
  ui::TextBox Text3{Frame5, "Text3"};
  ui::ScrollBar VScroll6{Frame5, "VScroll6"};
  ui::Label Label13{Frame5, "Label13"};
  ui::TextBox Text4{Frame5, "Text4"};
  ui::ScrollBar VScroll9{Frame5, "VScroll9"};
  ui::Label Label14{Frame5, "Label14"};

  // --- the status bar and the tray icon pictures ---
  ui::PictureBox Picture5{*this, "Picture5"};
  ui::ControlArray<ui::Label> StatusLbl{Picture5, "StatusLbl", {0, 1, 2}};
  ui::PictureBox myoP{*this, "myoP"};
  ui::PictureBox myoP2{*this, "myoP2"};
  // The live tray icons, named after the pictures they show.
  ui::TrayIcon CpuTrayIcon{"myoP"};
  ui::TrayIcon RamTrayIcon{"myoP2"};
  // The hidden tray form with the main icon; there from the settings' load on.
  Form6* TrayForm() const { return form6_.get(); }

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
  ui::MenuItem translate_kalvoro_menu{help_menu, "translate_kalvoro_menu", "Translate Kalvoro"};
  ui::MenuItem about_menu{help_menu, "about_menu", "About"};
  ui::MenuItem HiddenMenuTaskManager{*this, "HiddenMenuTaskManager", "TaskManager"};

 private:
  void PlaceControls();
  void PlaceOptionControls();
  void Form_Initialize();
  void Form_Load();
  void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);
  void Form_Unload();
  void Combo3_Click();
  void Combo4_Click();
  void Command2_Click();
  // The tray icons: the check boxes that switch them, the tick's drawing and
  // the tips.
  void Check1_Click(int index);
  // The tray menu (on the tray form): loading it, opening it, its captions.
  void LoadTrayForm();
  void OpenTrayMenu();
  void DefragMemoryOf(const std::string& amountMB);
  void extras_menu_Click();
  std::string ActionKeyHint(const std::string& key) const;
  void RefreshFreeUpCaption();
  void RefreshOptimizerCaptions();
  void RestoreWindow();
  void BringToFront();
  // Action keys.
  void SwitchActionKeys();
  void EnableActionKeyControls(bool enabled);
  void ActionLetterTyped(ui::TextBox& box, int& keyAscii);
  void ActionKeyEvent(int virtualKey);
  void Label28_Click(int index);
  void AddMainTrayIcon();
  void DrawTrayIcons(int cpuPercent, std::int64_t freeMB);
  void DrawTextIcons(int cpuPercent, std::int64_t freeMB);
  void DrawGraphIcons();
  std::string CpuIconTip() const;
  std::string RamIconTip() const;
  void SetTrayTip(const std::string& icon, const std::string& text);
  void DeleteTrayIcons();
  void TarvelTab4_Click(int tab);
  void DrawGraphs();
  void hide_menu_Click() { Hide(); }
  void about_menu_Click();
  void translate_kalvoro_menu_Click();

  void FillLanguageList();
  void SelectLanguage(std::string_view setting);
  void Combo1_Click();
  void LoadLanguage(const std::string& path);
  void ApplyLanguageTexts();
  // What a language text adds at run time (the user, the last shutdown, ...).
  std::string TargetValueText(i18n::TargetValue value);

  SettingsEnvironment SettingsEnvironmentNow();
  void LoadSettings();
  void LoadOptimizerSettings();
  void SaveSettings();
  void SaveOptimizerSettings();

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
  struct NumberField {
    ui::TextBox& box;
    ui::ScrollBar& spin;
  };
  std::array<NumberField, 5> NumberFields();
  void PlaceOptimizerControls();
  void WireOptimizerControls();
  void SetOptimizerRanges();
  void NumberBoxLeft(const NumberField& field);
  void Check7_Click();
  void Check3_Click();
  void EnablePeriodicControls(bool on);
  void Check2_Click();
  void SetOptimizerGroupEnabled(bool enabled);
  void Timer5_Timer();
  optimizer::OptimizerValues OptimizerValuesNow() const;
  // The rule at the end of a sampling tick.
  void CheckFreeMemoryThreshold(int cpuUsage, std::int64_t freeMB);

  void ArrangeCpuBars();
  void UpdateScaleLabels();
  // TotalMemoryMB and the total-memory figure beside its caption.
  void UpdateTotalMemory();
  void SetUpdatePeriod(double seconds);

  platform::Platform& platform_;
  std::unique_ptr<platform::WmiConnection> wmi_;
  monitor::CpuCounters cpuCounters_;
  std::optional<monitor::clsCPUUsage> cpuUsage_;  // made by the first tick
  monitor::MemoryState memory_;
  monitor::DiskActivitySampler disks_;
  bool startRefused_ = false;
  std::optional<SettingsStorage> storage_;  // made once the memory size is known
  Settings settings_;
  i18n::LanguageTexts languageTexts_;
  std::unique_ptr<Form1> form1_;  // the about box, made on first use
  std::unique_ptr<Form6> form6_;

  // The memory optimizer: working copies of the threshold and the amount, the
  // switch, the periodic rule and the run with its progress window.
  std::int64_t thresholdMB_ = 0;
  std::int64_t amountMB_ = 0;
  bool optimizationEnabled_ = true;
  bool actionKeysActive_ = false;  // the keyboard hook is installed
  bool actionKeyPending_ = false;  // an action key's action waits or runs
  std::string switchEntryCaption_;
  std::string runCountTip_;
  optimizer::PeriodicRule periodicRule_;
  OptimizerHost optimizerHost_{*this};
  optimizer::MemoryOptimizer optimizer_{platform_.memory, optimizerHost_};
  std::unique_ptr<optimizer::Form2> form2_;  // made on first use
};

}  // namespace app
