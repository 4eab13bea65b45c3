// The main window's preferences: the stored model into the controls at start,
// and the controls back into the store at exit.
#include <cctype>

#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

std::string LetterOf(int code) { return code >= 'A' && code <= 'Z' ? std::string(1, static_cast<char>(code)) : ""; }

int CodeOf(const std::string& letter, int previous) {
  if (letter.size() != 1) return previous;
  const int code = std::toupper(static_cast<unsigned char>(letter[0]));
  return code >= 'A' && code <= 'Z' ? code : previous;
}

}  // namespace

SettingsEnvironment Form5::SettingsEnvironmentNow() {
  SettingsEnvironment environment;
  environment.totalMemoryMB = TotalMemoryMB;
  environment.appFolder = platform_.os.AppFolder();
  environment.exeName = "QuillonManager";
  ui::Backend& backend = ui::CurrentBackend();
  environment.screens.push_back(
      ScreenRect{0, 0, static_cast<double>(backend.ScreenWidth()), static_cast<double>(backend.ScreenHeight())});
  environment.mainWindow = WindowSize{static_cast<double>(Width()), static_cast<double>(Height())};
  return environment;
}

void Form5::LoadSettings() {
  storage_->LoadSettings(settings_);
  // 1. Icon colours (the icons themselves belong to the tray).
  myoP.SetBackColor(settings_.cpuIconBack);
  myoP.SetForeColor(settings_.cpuIconFore);
  myoP2.SetBackColor(settings_.ramIconBack);
  myoP2.SetForeColor(settings_.ramIconFore);
  // 2.
  AddMainTrayIcon();
  // 3. Switching a box on adds its icon.
  Check1[0].SetValue(settings_.showCpuIcon ? 1 : 0);
  Check1[1].SetValue(settings_.showRamIcon ? 1 : 0);
  // 6, 7. Graph style and update period; the combos' handlers do the rest.
  if (Combo4.ListCount() == 2) Combo4.SetListIndex(settings_.graphStyleBars ? 0 : 1);
  GraphStyleBars = settings_.graphStyleBars;
  SetUpdatePeriod(settings_.secondsForUpdate);
  // 8, 9.
  Text5.SetText(LetterOf(settings_.keyHookForRestore));
  Text9.SetText(LetterOf(settings_.keyHookForDefrag));
  Text6.SetText(settings_.soundFile);
  const bool checks[] = {settings_.startOnWindowsStartUp, settings_.startMinimized, settings_.showPopUp,
                         settings_.playSound, settings_.actionKeys};
  for (int i = 0; i < 5; ++i) Check4[i].SetValue(checks[i] ? 1 : 0);
  // Switched on, the box's click installed the hook; off, nothing ran.
  if (!settings_.actionKeys) EnableActionKeyControls(false);
  Text6.SetEnabled(settings_.playSound);
  Command2.SetEnabled(settings_.playSound);
  // 10.
  Move(static_cast<int>(settings_.left), static_cast<int>(settings_.top), Width(), Height());
  // 11, 14.
  Check1[2].SetValue(settings_.showGraphicalIcons ? 1 : 0);
  Check1[3].SetValue(settings_.checkForUpdates ? 1 : 0);
  // 15.
  Frame2.SetVisible(false);
  Frame2.Tag.clear();
  // 17, 19. The maximized layout comes with the layouts; until then the
  // normal one is the one applied.
  WindowShownOnce = !settings_.startMinimized || !settings_.formStateMax;
  Picture5.Tag = settings_.formStateMax ? "MAX" : "";
  if (settings_.startMinimized) Hide();
}

void Form5::LoadOptimizerSettings() {
  storage_->LoadOptimizerSettings(settings_);
  const std::int64_t stored[] = {settings_.limitFreeMemory, settings_.freeUpMemory, settings_.cpuLessValue,
                                 settings_.freeUpEveryMinutes, settings_.everyMinutes};
  std::size_t i = 0;
  for (const NumberField& field : NumberFields()) {
    field.spin.SetValue(stored[i++]);
    field.box.SetText(std::to_string(field.spin.Value()));
  }
  thresholdMB_ = VScroll4.Value();
  amountMB_ = VScroll5.Value();
  Check3.SetValue(settings_.enableEveryMinutes ? 1 : 0);
  Check7.SetValue(settings_.defragIfCpuLess ? 1 : 0);
  // Checking the switch's box runs the switch, which also greys the values
  // of a box above that stayed unchecked and so raised no click.
  Check2.SetValue(1);
  // Off only now, so that the periodic timer started above stops again.
  if (!settings_.enableRam) ToggleOptimization();
}

void Form5::SaveSettings() {
  settings_.formStateMax = Picture5.Tag == "MAX";
  settings_.showCpuIcon = Check1[0].Value() == 1;
  settings_.showRamIcon = Check1[1].Value() == 1;
  settings_.showGraphicalIcons = Check1[2].Value() == 1;
  settings_.checkForUpdates = Check1[3].Value() == 1;
  settings_.cpuIconBack = myoP.BackColor();
  settings_.cpuIconFore = myoP.ForeColor();
  settings_.ramIconBack = myoP2.BackColor();
  settings_.ramIconFore = myoP2.ForeColor();
  settings_.graphStyleBars = GraphStyleBars;
  settings_.secondsForUpdate = SecondsForUpdate;
  bool* checks[] = {&settings_.startOnWindowsStartUp, &settings_.startMinimized, &settings_.showPopUp,
                    &settings_.playSound, &settings_.actionKeys};
  for (int i = 0; i < 5; ++i) *checks[i] = Check4[i].Value() == 1;
  settings_.keyHookForRestore = CodeOf(Text5.Text(), settings_.keyHookForRestore);
  settings_.keyHookForDefrag = CodeOf(Text9.Text(), settings_.keyHookForDefrag);
  settings_.soundFile = Text6.Text();
  settings_.enableRam = OptimizationEnabled();
  settings_.left = Left();
  settings_.top = Top();
  storage_->SaveSettings(settings_);
}

void Form5::SaveOptimizerSettings() {
  settings_.limitFreeMemory = static_cast<int>(VScroll4.Value());
  settings_.freeUpMemory = static_cast<int>(VScroll5.Value());
  settings_.everyMinutes = static_cast<int>(VScroll9.Value());
  settings_.freeUpEveryMinutes = static_cast<int>(VScroll6.Value());
  settings_.enableEveryMinutes = Check3.Value() == 1;
  settings_.defragIfCpuLess = Check7.Value() == 1;
  settings_.cpuLessValue = static_cast<int>(VScroll10.Value());
  storage_->SaveOptimizerSettings(settings_);
}

}  // namespace app
