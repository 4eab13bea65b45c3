#pragma once
// The options page, Frame2: the general options group Frame3 (language,
// skin, update period, graph style, tray icons and their colours, start-up,
// the run's pop-up and sound, action keys) and the memory optimizer's tab,
// switched by the tab strip TarvelTab4 below them.
#include <functional>

#include "controls/tarvel_tab.h"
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

  platform::Os& os_;
};

}  // namespace app
