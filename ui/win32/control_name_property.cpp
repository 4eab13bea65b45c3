/*
 * Keeps a control's name as a global atom stored in a window property, and Reset removes both.
 */
#include "ui/win32/control_name_property.h"

#include "common/utf.h"

namespace ui::win32 {

void ControlNameProperty::Attach(HWND window, const std::string& name) {
  // Attaching again first gives back the previous atom and property.
  Reset();
  atom_ = GlobalAddAtomW(common::Widen(name).c_str());
  if (!atom_) return;
  if (!SetPropW(window, kPropertyName, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom_)))) {
    GlobalDeleteAtom(atom_);
    atom_ = 0;
    return;
  }
  window_ = window;
}

void ControlNameProperty::Reset() {
  if (!atom_) return;
  RemovePropW(window_, kPropertyName);
  GlobalDeleteAtom(atom_);
  window_ = nullptr;
  atom_ = 0;
}

}  // namespace ui::win32
