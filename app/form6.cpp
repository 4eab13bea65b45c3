/*
 * Constructs the tray form and hides its file menu at once.
 */
#include "app/form6.h"

namespace app {

Form6::Form6() : ui::Form("Form6") {
  file_menu.SetVisible(false);
}

}  // namespace app
