#pragma once
// Vesrin's lock window. For now it only shows itself and ends the program
// when it is closed; the lock itself comes with its password hand-over.
#include "ui/form.h"

namespace lock {

class Form7 final : public ui::Form {
 public:
  Form7();
};

}  // namespace lock
