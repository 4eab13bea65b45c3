/*
 * Builds menu entries. A top-level entry registers with its form, and a nested one appends itself
 * to its parent's item list and shares the parent's form. The destructor undoes whichever of the
 * two the constructor did.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

MenuItem::MenuItem(Form& owner, std::string name, std::string caption, int index)
    : Widget(std::move(name), index), owner_(owner) {
  SetCaption(std::move(caption));
  owner_.Register(*this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption, int index)
    : Widget(std::move(name), index), owner_(parent.owner_), parent_(&parent) {
  SetCaption(std::move(caption));
  parent_->items_.push_back(this);
}

MenuItem::~MenuItem() {
  if (parent_) {
    auto& siblings = parent_->items_;
    // Erases every copy of this pointer, so the parent's list keeps no pointer to a destroyed
    // child.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    owner_.Unregister(*this);
  }
}

void MenuItem::SetChecked(bool checked) {
  // Only a real change reaches Changed(Prop::Value).
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Prop::Value);
}

}  // namespace ui
