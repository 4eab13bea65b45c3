#pragma once
// The name dialog of the startup editor: an entry's name and its command.
// Cancel leaves both results empty.
#include "pages/name_dialog.h"

namespace startup {

class Description_form2 final : public pages::NameDialog {
 public:
  Description_form2()
      : NameDialog("Description_form2", {"303", "304", "305", "Description", "Name", "Command"}) {}
};

}  // namespace startup
