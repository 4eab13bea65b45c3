#pragma once
// The options page, Frame2: the general options group Frame3 (language,
// skin, update period, graph style, tray icons and their colours, start-up,
// the run's pop-up and sound, action keys) and the memory optimizer's tab,
// switched by the tab strip TarvelTab4 below them.
#include <functional>
#include <string>

#include "controls/tarvel_tab.h"
#include "optimizer/action_keys.h"
#include "optimizer/optimizer_tab.h"
#include "pages/page.h"
#include "platform/os.h"
#include "ui/controls.h"

namespace app {

class OptionsPage final : public pages::Page {
 public:
  OptionsPage(ui::Container& pageArea, platform::Os& os);

  // The options page's tabs: the general options and the memory optimizer.
  enum class Tab { General = 1, Optimizer = 2 };
  void ShowTab(Tab tab);
  // The tab strip's captions; they are not in the language files.
  void AddTabs();

  void Shown() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // The general options without the tray icons' boxes, which the window
  // switches itself since each adds or removes an icon (SetTrayChoice).
  void LoadSettings(const settings::Settings& stored) override;
  void SaveSettings(settings::Settings& into) const override;
  // The memory optimizer's values, which are stored apart and loaded later.
  void LoadOptimizerSettings(const settings::Settings& stored);
  void AfterEachChoice(const std::function<void()>& step) override;

  // The choices by name.
  enum class TrayChoice { CpuIcon = 0, RamIcon = 1, GraphicalIcons = 2 };
  bool TrayChoiceOn(TrayChoice choice) const { return TrayBox(choice).Value() == 1; }
  // Switching a box runs its click, as the user's own would.
  void SetTrayChoice(TrayChoice choice, bool on) { TrayBox(choice).SetValue(on ? 1 : 0); }
  bool StartWithWindows() const { return Check4[0].Value() == 1; }
  bool ShowProgress() const { return Check4[2].Value() == 1; }
  bool PlaySound() const { return Check4[3].Value() == 1; }
  bool ActionKeysOn() const { return Check4[4].Value() == 1; }
  const std::string& SoundFile() const { return Text6.Text(); }
  // The letters of the action keys: Ctrl+Alt with it restores the window, or
  // frees memory now.
  enum class ActionLetter { Restore, FreeUp };
  const std::string& Letter(ActionLetter which) const { return LetterBox(which).Text(); }
  // Both letters as the key codes the action keys compare.
  optimizer::ActionLetters LetterCodes() const;
  // The letters' boxes and captions are usable while the action keys are on.
  void EnableActionKeyControls(bool enabled);
  // How often the figures are taken: half a second, or 1 to 60 seconds.
  static constexpr double kDefaultUpdatePeriod = 2;
  double UpdatePeriod() const;
  // Choosing a period runs its click, as the user's own would; a period the
  // list does not offer leaves the choice as it is.
  void SetUpdatePeriod(double seconds);
  // The graphs draw bars, or lines.
  bool GraphStyleBars() const { return Combo4.ListIndex() != 1; }
  // A tray icon's two colours, each chosen by a click on its label.
  enum class IconColour { CpuBack = 0, CpuFore = 1, RamBack = 2, RamFore = 3 };

  // The user's clicks that the window acts on.
  std::function<void(TrayChoice)> OnTrayChoiceClick;
  std::function<void()> OnActionKeysClick;
  std::function<void()> OnPlaySoundClick;
  // The user chose a language in the list (by its name).
  std::function<void(const std::string& language)> OnLanguageChosen;
  // A letter's box took a new letter.
  std::function<void()> OnLetterChanged;
  std::function<void(double seconds)> OnUpdatePeriodChosen;
  std::function<void(bool bars)> OnGraphStyleChosen;
  std::function<void(IconColour)> OnIconColourClick;
  std::function<void()> OnChangePasswordClick;

  ui::Frame Frame2;
  ui::Frame Frame3;
  ui::Label Label18;
  ui::ComboBox Combo1;
  ui::Label Label22;
  ui::ComboBox Combo2;
  // The skin's author, and the buttons that refresh the skin list and start
  // the skin editor.
  ui::Label Label1;
  ui::CommandButton Command13;
  ui::CommandButton Command14;
  ui::Label Label20;
  ui::ComboBox Combo3;
  ui::Label Label23;
  ui::Label Label26;
  ui::ComboBox Combo4;
  // Check boxes carry no caption; the label beside each names it and toggles it.
  ui::ControlArray<ui::CheckBox> Check1;
  ui::ControlArray<ui::Label> Label27;
  // The tray icons' colours: CPU back and fore, free-memory back and fore.
  ui::ControlArray<ui::Label> Label28;
  ui::ControlArray<ui::CheckBox> Check4;
  ui::ControlArray<ui::Label> Label25;
  ui::ControlArray<ui::Label> Label350;
  ui::Label Label250;
  ui::TextBox Text5;
  ui::Label Label9;
  ui::TextBox Text9;
  ui::TextBox Text6;
  ui::CommandButton Command2;
  // The lock password's change dialog opens from the button beside its label.
  ui::ControlArray<ui::Label> Label11;
  ui::CommandButton Command7;
  controls::TarvelTab TarvelTab4;
  optimizer::OptimizerTab OptimizerTab;

  // The sound file's box and button follow the sound option.
  void EnableSoundFile(bool enabled);
  // A copy that keeps its settings beside itself does not register with
  // Windows; the option then stays off and says why.
  void OfferStartWithWindows(bool offered);

 private:
  void Command2_Click();
  void LetterTyped(ActionLetter which, int& keyAscii);
  void WireChoices();
  ui::CheckBox& TrayBox(TrayChoice choice) { return Check1[static_cast<int>(choice)]; }
  const ui::CheckBox& TrayBox(TrayChoice choice) const { return Check1[static_cast<int>(choice)]; }
  ui::TextBox& LetterBox(ActionLetter which) { return which == ActionLetter::Restore ? Text5 : Text9; }
  const ui::TextBox& LetterBox(ActionLetter which) const { return which == ActionLetter::Restore ? Text5 : Text9; }

  platform::Os& os_;
};

}  // namespace app
