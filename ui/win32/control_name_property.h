#pragma once
// The "ControlName" window property: a global atom holding the control's name
// with its index ("Label21(7)"), so UI automation and screen readers can find
// a control by the name the program gives it.
#include <windows.h>

#include <string>

namespace ui::win32 {

class ControlNameProperty {
 public:
  static constexpr wchar_t kPropertyName[] = L"ControlName";

  ControlNameProperty() = default;
  ControlNameProperty(const ControlNameProperty&) = delete;
  ControlNameProperty& operator=(const ControlNameProperty&) = delete;
  ~ControlNameProperty() { Reset(); }

  void Attach(HWND window, const std::string& name);
  // Removes the property and gives the atom back, while the window still exists.
  void Reset();

 private:
  HWND window_ = nullptr;
  ATOM atom_ = 0;
};

}  // namespace ui::win32
