// The options page's part of the stored preferences, and the clicks of its
// choices that the window acts on.
#include <cctype>
#include <initializer_list>
#include <string>

#include "app/options/options_page.h"
#include "pages/append_step.h"

namespace app {
namespace {

// An action key's letter is stored as its key code.
std::string LetterOf(int code) { return code >= 'A' && code <= 'Z' ? std::string(1, static_cast<char>(code)) : ""; }

int CodeOf(const std::string& letter, int previous) {
  if (letter.size() != 1) return previous;
  const int code = std::toupper(static_cast<unsigned char>(letter[0]));
  return code >= 'A' && code <= 'Z' ? code : previous;
}

}  // namespace

void OptionsPage::WireChoices() {
  Combo1.OnClick = [this] {
    if (OnLanguageChosen) OnLanguageChosen(Combo1.Text());
  };
  for (TrayChoice choice : {TrayChoice::CpuIcon, TrayChoice::RamIcon, TrayChoice::GraphicalIcons}) {
    TrayBox(choice).OnClick = [this, choice] {
      if (OnTrayChoiceClick) OnTrayChoiceClick(choice);
    };
  }
  Check4[4].OnClick = [this] {
    if (OnActionKeysClick) OnActionKeysClick();
  };
  Check4[3].OnClick = [this] {
    if (OnPlaySoundClick) OnPlaySoundClick();
  };
  for (ActionLetter which : {ActionLetter::Restore, ActionLetter::FreeUp}) {
    LetterBox(which).OnKeyPress = [this, which](int& keyAscii) { LetterTyped(which, keyAscii); };
  }
  Combo3.OnClick = [this] {
    if (Combo3.ListIndex() >= 0 && OnUpdatePeriodChosen) OnUpdatePeriodChosen(UpdatePeriod());
  };
  Combo4.OnClick = [this] {
    if (OnGraphStyleChosen) OnGraphStyleChosen(GraphStyleBars());
  };
  for (IconColour colour : {IconColour::CpuBack, IconColour::CpuFore, IconColour::RamBack, IconColour::RamFore}) {
    Label28[static_cast<int>(colour)].OnClick = [this, colour] {
      if (OnIconColourClick) OnIconColourClick(colour);
    };
  }
  Command7.OnClick = [this] {
    if (OnChangePasswordClick) OnChangePasswordClick();
  };
}

// A box holds nothing but its letter: the typed character is always dropped,
// and a letter becomes the key unless the other box has it.
void OptionsPage::LetterTyped(ActionLetter which, int& keyAscii) {
  const int code = keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - ('a' - 'A') : keyAscii;
  keyAscii = 0;
  const ActionLetter other = which == ActionLetter::Restore ? ActionLetter::FreeUp : ActionLetter::Restore;
  if (code < 'A' || code > 'Z' || LetterOf(code) == Letter(other)) return;
  LetterBox(which).SetText(LetterOf(code));
  if (OnLetterChanged) OnLetterChanged();
}

optimizer::ActionLetters OptionsPage::LetterCodes() const {
  const optimizer::ActionLetters defaults;
  return {CodeOf(Text5.Text(), defaults.restore), CodeOf(Text9.Text(), defaults.defrag)};
}

// The list's entry index is the period's whole seconds; entry 0 is the half.
// Until a period is chosen the program's default holds.
double OptionsPage::UpdatePeriod() const {
  const int index = Combo3.ListIndex();
  if (index < 0) return kDefaultUpdatePeriod;
  return index == 0 ? 0.5 : index;
}

void OptionsPage::SetUpdatePeriod(double seconds) {
  const int index = seconds == 0.5 ? 0 : static_cast<int>(seconds);
  if (index >= 0 && index < Combo3.ListCount()) Combo3.SetListIndex(index);
}

void OptionsPage::LoadSettings(const settings::Settings& stored) {
  // The graph style's and the period's handlers pass the choice on.
  if (Combo4.ListCount() == 2) Combo4.SetListIndex(stored.graphStyleBars ? 0 : 1);
  SetUpdatePeriod(stored.secondsForUpdate);
  Text5.SetText(LetterOf(stored.keyHookForRestore));
  Text9.SetText(LetterOf(stored.keyHookForDefrag));
  Text6.SetText(stored.soundFile);
  const bool checks[] = {stored.startOnWindowsStartUp, stored.startMinimized, stored.showPopUp, stored.playSound,
                         stored.actionKeys};
  for (int i = 0; i < 5; ++i) Check4[i].SetValue(checks[i] ? 1 : 0);
  // Switched on, the box's click enabled the letters; off, nothing ran.
  if (!stored.actionKeys) EnableActionKeyControls(false);
  EnableSoundFile(stored.playSound);
  Check1[3].SetValue(stored.checkForUpdates ? 1 : 0);
}

void OptionsPage::LoadOptimizerSettings(const settings::Settings& stored) {
  OptimizerTab.SetValues(
      optimizer::OptimizerValues{
          .thresholdMB = stored.limitFreeMemory,
          .amountMB = stored.freeUpMemory,
          .cpuCondition = stored.defragIfCpuLess,
          .cpuLimit = stored.cpuLessValue,
          .periodicAmountMB = stored.freeUpEveryMinutes,
          .intervalMinutes = stored.everyMinutes,
      },
      stored.enableEveryMinutes);
  OptimizerTab.SetRulesAction(static_cast<optimizer::RuleAction>(stored.trimForRules));
  // Checking the switch's box runs the switch, which also greys the values
  // of a box above that stayed unchecked and so raised no click.
  OptimizerTab.Check2.SetValue(1);
}

void OptionsPage::SaveSettings(settings::Settings& into) const {
  into.language = Combo1.Text();
  into.showCpuIcon = TrayChoiceOn(TrayChoice::CpuIcon);
  into.showRamIcon = TrayChoiceOn(TrayChoice::RamIcon);
  into.showGraphicalIcons = TrayChoiceOn(TrayChoice::GraphicalIcons);
  into.checkForUpdates = Check1[3].Value() == 1;
  into.secondsForUpdate = UpdatePeriod();
  bool* checks[] = {&into.startOnWindowsStartUp, &into.startMinimized, &into.showPopUp, &into.playSound,
                    &into.actionKeys};
  for (int i = 0; i < 5; ++i) *checks[i] = Check4[i].Value() == 1;
  into.keyHookForRestore = CodeOf(Text5.Text(), into.keyHookForRestore);
  into.keyHookForDefrag = CodeOf(Text9.Text(), into.keyHookForDefrag);
  into.soundFile = Text6.Text();
  const optimizer::OptimizerTab& tab = OptimizerTab;
  into.limitFreeMemory = static_cast<int>(tab.VScroll4.Value());
  into.freeUpMemory = static_cast<int>(tab.VScroll5.Value());
  into.everyMinutes = static_cast<int>(tab.VScroll9.Value());
  into.freeUpEveryMinutes = static_cast<int>(tab.VScroll6.Value());
  into.enableEveryMinutes = tab.Check3.Value() == 1;
  into.defragIfCpuLess = tab.Check7.Value() == 1;
  into.cpuLessValue = static_cast<int>(tab.VScroll10.Value());
  into.trimForRules = static_cast<int>(tab.RulesAction());
}

void OptionsPage::AfterEachChoice(const std::function<void()>& step) {
  for (int index : {0, 1, 2, 3}) {
    pages::AppendStep(Check1[index].OnClick, step);
    pages::AppendStep(Label28[index].OnClick, step);
  }
  for (int index : {0, 1, 2, 3, 4}) pages::AppendStep(Check4[index].OnClick, step);
  for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3, &Combo4, &OptimizerTab.ComboTrimRules})
    pages::AppendStep(combo->OnClick, step);
  for (ui::TextBox* box : {&Text5, &Text9, &Text6}) pages::AppendStep(box->OnChange, step);
  optimizer::OptimizerTab& tab = OptimizerTab;
  for (ui::CheckBox* box : {&tab.Check3, &tab.Check7}) pages::AppendStep(box->OnClick, step);
  for (ui::ScrollBar* spin : {&tab.VScroll4, &tab.VScroll5, &tab.VScroll6, &tab.VScroll9, &tab.VScroll10}) {
    pages::AppendStep(spin->OnChange, step);
    pages::AppendStep(spin->OnScroll, step);
  }
}

void OptionsPage::EnableActionKeyControls(bool enabled) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Text5, &Text9, &Label250, &Label9, &Label350[0],
                                                                  &Label350[1]}) {
    control->SetEnabled(enabled);
  }
}

}  // namespace app
