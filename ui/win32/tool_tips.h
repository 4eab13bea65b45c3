#pragma once
// The tooltip window that every control's tooltip text goes through.
#include <windows.h>

#include <string>

namespace ui::win32 {

class ToolTips {
 public:
  ToolTips() = default;
  ~ToolTips();
  ToolTips(const ToolTips&) = delete;
  ToolTips& operator=(const ToolTips&) = delete;

  // Shows `text` while the mouse rests on `tool` (a child window); an empty
  // text removes the tip.
  void Set(HWND tool, const std::string& text);
  void Remove(HWND tool);

 private:
  HWND Window();  // made on first use

  HWND window_ = nullptr;
};

}  // namespace ui::win32
