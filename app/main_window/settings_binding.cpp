// The main window's preferences: the stored model into the controls at start,
// and the controls back into the store at exit.
#include <array>
#include <cctype>

#include "app/main_window/form5.h"
#include "app/main_window/logon_task.h"
#include "settings/settings_columns.h"
#include "ui/app.h"

namespace app {
namespace {

std::string LetterOf(int code) { return code >= 'A' && code <= 'Z' ? std::string(1, static_cast<char>(code)) : ""; }

int CodeOf(const std::string& letter, int previous) {
  if (letter.size() != 1) return previous;
  const int code = std::toupper(static_cast<unsigned char>(letter[0]));
  return code >= 'A' && code <= 'Z' ? code : previous;
}

// The lists whose column widths are kept between runs.
std::array<ui::ListView*, 4> KeptColumnLists(Form5& form) {
  return {&form.TaskManager.ListView1, &form.Services.ListView4, &form.Startup.ListView5,
          &form.Connections.ListView20};
}

}  // namespace

settings::SettingsEnvironment Form5::SettingsEnvironmentNow() {
  settings::SettingsEnvironment environment;
  environment.totalMemoryMB = state_.TotalMemoryMB;
  environment.appFolder = platform_.os.AppFolder();
  environment.exeName = platform_.os.ExeName();
  environment.separators = separators_;
  // A window saved on any monitor comes back there; the primary comes first.
  for (const ui::Monitor& monitor : ui::Monitors()) {
    environment.screens.push_back(settings::ScreenRect{static_cast<double>(monitor.workArea.left),
                                             static_cast<double>(monitor.workArea.top),
                                             static_cast<double>(monitor.workArea.right),
                                             static_cast<double>(monitor.workArea.bottom)});
  }
  environment.mainWindow = settings::WindowSize{static_cast<double>(Width()), static_cast<double>(Height())};
  environment.monitorWindow = settings::WindowSize{monitor_window::Form13::kWidth, monitor_window::Form13::kHeight};
  return environment;
}

void Form5::LoadSettings() {
  // A column without a stored width keeps its own and fits its content.
  settings_.columnWidths.clear();
  for (const ui::ListView* list : KeptColumnLists(*this)) settings_.columnWidths.push_back(settings::UnstoredWidthsOf(*list));
  storage_->LoadSettings(settings_);
  for (const settings::ListColumnWidths& widths : settings_.columnWidths)
    for (ui::ListView* list : KeptColumnLists(*this))
      if (list->Name() == widths.list) settings::ApplyColumnWidths(widths, *list);
  // 1. Icon colours (the icons themselves belong to the tray).
  TrayIcons.myoP.SetBackColor(settings_.cpuIconBack);
  TrayIcons.myoP.SetForeColor(settings_.cpuIconFore);
  TrayIcons.myoP2.SetBackColor(settings_.ramIconBack);
  TrayIcons.myoP2.SetForeColor(settings_.ramIconFore);
  // 2.
  ShowMainTrayIcon();
  // 3. Switching a box on adds its icon.
  Options.Check1[0].SetValue(settings_.showCpuIcon ? 1 : 0);
  Options.Check1[1].SetValue(settings_.showRamIcon ? 1 : 0);
  // The monitor window open at the last exit opens again.
  if (settings_.showMonitor && monitor_ && !monitor_->IsOpen()) monitor_->show_monitor_menu_Click();
  // 6, 7. Graph style and update period; the combos' handlers do the rest.
  if (Options.Combo4.ListCount() == 2) Options.Combo4.SetListIndex(settings_.graphStyleBars ? 0 : 1);
  Performance.SetGraphStyleBars(settings_.graphStyleBars);
  Network.SetGraphStyleBars(settings_.graphStyleBars);
  SetUpdatePeriod(settings_.secondsForUpdate);
  // 13. The chosen interface; the list is filled after the settings.
  Network.SetChosen(monitor::ChosenAdapter{settings_.curIndexAdapter, settings_.curAdapterIdentity});
  // 8, 9.
  Options.Text5.SetText(LetterOf(settings_.keyHookForRestore));
  Options.Text9.SetText(LetterOf(settings_.keyHookForDefrag));
  Options.Text6.SetText(settings_.soundFile);
  const bool checks[] = {settings_.startOnWindowsStartUp, settings_.startMinimized, settings_.showPopUp,
                         settings_.playSound, settings_.actionKeys};
  for (int i = 0; i < 5; ++i) Options.Check4[i].SetValue(checks[i] ? 1 : 0);
  Options.OfferStartWithWindows(platform_.settings.RegistersOnMachine());
  // Switched on, the box's click installed the hook; off, nothing ran.
  if (!settings_.actionKeys) EnableActionKeyControls(false);
  Options.EnableSoundFile(settings_.playSound);
  // 10.
  Move(static_cast<int>(settings_.left), static_cast<int>(settings_.top), Width(), Height());
  // 11, 14.
  Options.Check1[2].SetValue(settings_.showGraphicalIcons ? 1 : 0);
  Options.Check1[3].SetValue(settings_.checkForUpdates ? 1 : 0);
  updateCheck_.SetWebSite(settings::UpdateSite(platform_.settings));
  if (settings_.checkForUpdates) updateCheck_.CheckAtStart();
  // The window comes back in the layout it had. Started in the tray, a
  // maximized window is laid out by the first restore.
  if (settings_.formStateMax) {
    state_.WindowShownOnce = !settings_.startMinimized;
    if (state_.WindowShownOnce) {
      Show();
      SetWindowState(ui::WindowState::Maximized);
    }
  } else {
    if (settings_.startMinimized) Hide();
    state_.WindowShownOnce = true;
  }
  ApplyLayout();
}

void Form5::LoadOptimizerSettings() {
  storage_->LoadOptimizerSettings(settings_);
  Options.OptimizerTab.SetValues(
      optimizer::OptimizerValues{
          .thresholdMB = settings_.limitFreeMemory,
          .amountMB = settings_.freeUpMemory,
          .cpuCondition = settings_.defragIfCpuLess,
          .cpuLimit = settings_.cpuLessValue,
          .periodicAmountMB = settings_.freeUpEveryMinutes,
          .intervalMinutes = settings_.everyMinutes,
      },
      settings_.enableEveryMinutes);
  Options.OptimizerTab.SetRulesAction(static_cast<optimizer::RuleAction>(settings_.trimForRules));
  // Checking the switch's box runs the switch, which also greys the values
  // of a box above that stayed unchecked and so raised no click.
  Options.OptimizerTab.Check2.SetValue(1);
  // Off only now, so that the periodic timer started above stops again.
  if (!settings_.enableRam) ToggleOptimization();
}

void Form5::CollectOptions(settings::Settings& into) {
  into.skinName = skinList_.SkinName();
  into.language = Options.Combo1.Text();
  into.showCpuIcon = Options.Check1[0].Value() == 1;
  into.showRamIcon = Options.Check1[1].Value() == 1;
  into.showGraphicalIcons = Options.Check1[2].Value() == 1;
  into.checkForUpdates = Options.Check1[3].Value() == 1;
  into.cpuIconBack = TrayIcons.myoP.BackColor();
  into.cpuIconFore = TrayIcons.myoP.ForeColor();
  into.ramIconBack = TrayIcons.myoP2.BackColor();
  into.ramIconFore = TrayIcons.myoP2.ForeColor();
  into.graphStyleBars = Performance.GraphStyleBars();
  into.showMonitor = monitor_ && monitor_->IsOpen();
  into.secondsForUpdate = SecondsForUpdate;
  into.curIndexAdapter = Network.Chosen().index;
  into.curAdapterIdentity = Network.Chosen().identity;
  bool* checks[] = {&into.startOnWindowsStartUp, &into.startMinimized, &into.showPopUp, &into.playSound,
                    &into.actionKeys};
  for (int i = 0; i < 5; ++i) *checks[i] = Options.Check4[i].Value() == 1;
  into.keyHookForRestore = CodeOf(Options.Text5.Text(), into.keyHookForRestore);
  into.keyHookForDefrag = CodeOf(Options.Text9.Text(), into.keyHookForDefrag);
  into.soundFile = Options.Text6.Text();
  into.enableRam = OptimizationEnabled();
  const optimizer::OptimizerTab& tab = Options.OptimizerTab;
  into.limitFreeMemory = static_cast<int>(tab.VScroll4.Value());
  into.freeUpMemory = static_cast<int>(tab.VScroll5.Value());
  into.everyMinutes = static_cast<int>(tab.VScroll9.Value());
  into.freeUpEveryMinutes = static_cast<int>(tab.VScroll6.Value());
  into.enableEveryMinutes = tab.Check3.Value() == 1;
  into.defragIfCpuLess = tab.Check7.Value() == 1;
  into.cpuLessValue = static_cast<int>(tab.VScroll10.Value());
  into.trimForRules = static_cast<int>(tab.RulesAction());
}

void Form5::SaveSettings() {
  CollectOptions(settings_);
  settings_.formStateMax = layout_ == Layout::Maximized;
  settings_.left = Left();
  settings_.top = Top();
  settings_.columnWidths.clear();
  for (const ui::ListView* list : KeptColumnLists(*this)) settings_.columnWidths.push_back(settings::ColumnWidthsOf(*list));
  storage_->SaveSettings(settings_);
  // The log-on task goes with the Run value, which a portable copy leaves alone.
  if (platform_.settings.RegistersOnMachine()) logonTask_.SettleAtExit(settings_.startOnWindowsStartUp);
}

// Runs after SaveSettings, which collected the optimizer's values too.
void Form5::SaveOptimizerSettings() { storage_->SaveOptimizerSettings(settings_); }

}  // namespace app
