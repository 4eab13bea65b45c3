#pragma once
// The hidden tray form: it owns the main notification-area icon, whose
// picture is the program's own icon.
#include "ui/form.h"
#include "ui/tray_icon.h"

namespace app {

class Form6 : public ui::Form {
 public:
  Form6() : ui::Form("Form6") {}

  ui::TrayIcon Picture521{"Picture521"};
};

}  // namespace app
