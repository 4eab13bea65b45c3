#include "lock/form7.h"

#include "ui/app.h"

namespace lock {

Form7::Form7() : ui::Form("Form7") {
  SetCaption("Vesrin");
  OnUnload = [] { ui::EndProgram(); };
}

}  // namespace lock
