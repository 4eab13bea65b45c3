#pragma once
// The name dialog of the shortcuts page: a shortcut's name and its note.
#include "pages/name_dialog.h"

namespace tray {

class Description_form final : public pages::NameDialog {
 public:
  Description_form()
      : NameDialog("Description_form", {"251", "250", "252", "Shortcut", "Enter a name for shortcut", "Parameters"}) {}
};

}  // namespace tray
