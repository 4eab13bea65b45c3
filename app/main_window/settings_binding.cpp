// The main window's preferences: the stored model into the controls at start,
// and the controls back into the store at exit.
#include <algorithm>
#include <vector>

#include "app/main_window/form5.h"
#include "app/main_window/logon_task.h"
#include "settings/settings_columns.h"
#include "ui/app.h"

namespace app {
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

// Every list page's, as the page names them; a page with several views is
// several rows of the table and is asked once.
std::vector<listutil::ColumnList> Form5::KeptColumnLists() const {
  std::vector<listutil::ColumnList> kept;
  std::vector<const listutil::ListPage*> asked;
  for (const PageRow& row : pages_) {
    if (!row.list || std::find(asked.begin(), asked.end(), row.list) != asked.end()) continue;
    asked.push_back(row.list);
    const std::vector<listutil::ColumnList> lists = row.list->ColumnLists();
    kept.insert(kept.end(), lists.begin(), lists.end());
  }
  return kept;
}

void Form5::LoadSettings() {
  // A column without a stored width keeps its own and fits its content.
  const std::vector<listutil::ColumnList> kept = KeptColumnLists();
  settings_.columnWidths.clear();
  for (const listutil::ColumnList& list : kept)
    settings_.columnWidths.push_back(settings::UnstoredWidthsOf(*list.list, list.settingsName));
  storage_->LoadSettings(settings_);
  for (const settings::ListColumnWidths& widths : settings_.columnWidths)
    for (const listutil::ColumnList& list : kept)
      if (list.settingsName == widths.list) settings::ApplyColumnWidths(widths, *list.list);
  // 1. Icon colours (the icons themselves belong to the tray).
  TrayIcons.myoP.SetBackColor(settings_.cpuIconBack);
  TrayIcons.myoP.SetForeColor(settings_.cpuIconFore);
  TrayIcons.myoP2.SetBackColor(settings_.ramIconBack);
  TrayIcons.myoP2.SetForeColor(settings_.ramIconFore);
  // 2.
  ShowMainTrayIcon();
  // 3. Switching a box on adds its icon.
  Options.SetTrayChoice(OptionsPage::TrayChoice::CpuIcon, settings_.showCpuIcon);
  Options.SetTrayChoice(OptionsPage::TrayChoice::RamIcon, settings_.showRamIcon);
  // The monitor window open at the last exit opens again.
  if (settings_.showMonitor && monitor_ && !monitor_->IsOpen()) monitor_->show_monitor_menu_Click();
  // 6. Graph style.
  Performance.LoadSettings(settings_);
  // 13. The graph style and the chosen interface; the list is filled after
  // the settings.
  Network.LoadSettings(settings_);
  // 8, 9. Switched on, the action keys' box installs the hook.
  Options.LoadSettings(settings_);
  Options.OfferStartWithWindows(platform_.settings.RegistersOnMachine());
  // 10.
  Move(static_cast<int>(settings_.left), static_cast<int>(settings_.top), Width(), Height());
  // 11, 14.
  Options.SetTrayChoice(OptionsPage::TrayChoice::GraphicalIcons, settings_.showGraphicalIcons);
  help_.StartUpdateCheck(settings::UpdateSite(platform_.settings), settings_.checkForUpdates);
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
  Options.LoadOptimizerSettings(settings_);
  // Off only now, so that the periodic timer started above stops again.
  if (!settings_.enableRam) optimization_.Toggle();
}

void Form5::CollectOptions(settings::Settings& into) {
  into.skinName = skinList_.SkinName();
  ForEachPage([&into](const pages::Page& page) { page.SaveSettings(into); });
  into.cpuIconBack = TrayIcons.myoP.BackColor();
  into.cpuIconFore = TrayIcons.myoP.ForeColor();
  into.ramIconBack = TrayIcons.myoP2.BackColor();
  into.ramIconFore = TrayIcons.myoP2.ForeColor();
  into.showMonitor = monitor_ && monitor_->IsOpen();
  into.enableRam = optimization_.Enabled();
  into.columnWidths.clear();
  for (const listutil::ColumnList& list : KeptColumnLists())
    into.columnWidths.push_back(settings::ColumnWidthsOf(*list.list, list.settingsName));
}

void Form5::SaveSettings() {
  CollectOptions(settings_);
  settings_.formStateMax = layout_ == Layout::Maximized;
  settings_.left = Left();
  settings_.top = Top();
  storage_->SaveSettings(settings_);
  // The log-on task goes with the Run value, which a portable copy leaves alone.
  if (platform_.settings.RegistersOnMachine()) logonTask_.SettleAtExit(settings_.startOnWindowsStartUp);
}

// Runs after SaveSettings, which collected the optimizer's values too.
void Form5::SaveOptimizerSettings() { storage_->SaveOptimizerSettings(settings_); }

}  // namespace app
