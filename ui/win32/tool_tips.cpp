/*
 * One tooltip window, made on first use, holds one tool per child window, keyed by the child's
 * handle with its parent as owner. Set always removes the old tool before adding the new one.
 */
#include "ui/win32/tool_tips.h"

#include <commctrl.h>

#include "common/utf.h"

namespace ui::win32 {
namespace {

// TTF_IDISHWND makes uId the child's handle, so Set and Remove name the same tool by it;
// TTF_SUBCLASS lets the tooltip watch the child's mouse messages itself.
TTTOOLINFOW DescribeTool(HWND tool) {
  TTTOOLINFOW info{};
  info.cbSize = sizeof(info);
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  return info;
}

}  // namespace

ToolTips::~ToolTips() {
  if (window_) DestroyWindow(window_);
}

HWND ToolTips::Window() {
  if (!window_) {
    window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Long tips wrap instead of running across the screen.
    if (window_) SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  return window_;
}

void ToolTips::Set(HWND tool, const std::string& text) {
  // Removing first keeps at most one tool per child when its text changes, and an empty text
  // leaves none.
  Remove(tool);
  if (text.empty() || !Window()) return;
  std::wstring wide = common::Widen(text);
  TTTOOLINFOW info = DescribeTool(tool);
  info.lpszText = wide.data();
  SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void ToolTips::Remove(HWND tool) {
  if (!window_) return;
  TTTOOLINFOW info = DescribeTool(tool);
  SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace ui::win32
