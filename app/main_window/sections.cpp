// The section column: each button shows its page in the page area.
#include "app/main_window/form5.h"

#include <string>

#include "ui/app.h"

namespace app {

void Form5::ShowSection(int index) {
  // The screen lock starts from its button; no page changes.
  if (index == 4) return;
  // Only the pages that are shown keep refreshing.
  Timer2.SetEnabled(false);
  Timer4.SetEnabled(false);
  Frame2.SetVisible(false);
  Frame2.Tag.clear();
  Frame1.ForEach([](ui::Frame& page) { page.SetVisible(false); });
  // The startup page's extra views (700, 701) keep the marker beside its button.
  if (index != 700 && index != 701) {
    const controls::TarvelButton& pressed = ButtonsLbl[index];
    Image3.Move(pressed.Left() + pressed.Width(), pressed.Top() + 50, Image3.Width(), Image3.Height());
  }
  switch (index) {
    case 0:
      Frame1[0].SetVisible(true);
      Timer1_Timer();
      break;
    case 6:
      for (const NumberField& field : NumberFields()) field.box.SetText(std::to_string(field.spin.Value()));
      TarvelTab4.SetActiveTab(1);
      TarvelTab4_Click(1);
      Frame2.SetVisible(true);
      break;
    default:
      break;
  }
  ui::DoEvents();
}

void Form5::TarvelTab4_Click(int tab) {
  Frame3.SetVisible(tab == 1);
  Frame4.SetVisible(tab == 2);
}

}  // namespace app
