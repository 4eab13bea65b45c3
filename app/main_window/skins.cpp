// The skin list on the options page; a chosen skin's kept colours go to
// every page of the table, which takes what it draws with.
#include "app/main_window/form5.h"

namespace app {

void Form5::WireSkins() {
  skin_.OnKeptColours = [this](const skins::KeptColours& kept) {
    ForEachPage([&kept](pages::Page& page) { page.TakeSkinColours(kept); });
  };
  const auto dialogColours = [this] { return DialogColours(); };
  Startup.DialogColours = dialogColours;
  Shortcuts.DialogColours = dialogColours;
  skin_.OnApplied = [this] {
    if (monitor_) {
      monitor_->SetSkinPicture(skin_.PagePicture());
      monitor_->RefreshLook();
    }
    SampleNow();
  };
}

ui::DialogColours Form5::DialogColours() {
  return ui::DialogColours{TaskManager.ListView1.BackColor(), TaskManager.Text1.ForeColor(),
                           Drives.Label10[0].ForeColor()};
}

}  // namespace app
