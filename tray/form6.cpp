#include "tray/form6.h"

namespace tray {

Form6::Form6() : ui::Form("Form6") {
  // Never shown: it only owns the tray icon and its menu.
  SetStyle({.border = ui::BorderStyle::None,
            .controlBox = false,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .moveable = false});
  file_menu.SetVisible(false);
}

}  // namespace tray
