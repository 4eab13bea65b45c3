#include "tray/form6.h"

namespace tray {

Form6::Form6() : ui::Form("Form6") {
  file_menu.SetVisible(false);
}

}  // namespace tray
