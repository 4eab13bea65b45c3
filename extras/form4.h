#pragma once
// The small popup that stays while the task bar is hidden: its one button
// brings the task bar back.
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace extras {

class Form4 : public ui::Form {
 public:
  // `caption` is the button's text ("Show Taskbar" in the user's language).
  explicit Form4(std::string caption);

  ui::CommandButton Check1{*this, "Check1"};
};

}  // namespace extras
