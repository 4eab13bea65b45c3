#include "ui/win32/owned_window.h"

#include <commctrl.h>

#include <exception>
#include <unordered_map>

#include "common/debug_log.h"
#include "common/utf.h"
#include "ui/widget.h"

namespace ui::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The owners of the subclassed system controls, so notifications find them.
// Kept here rather than in a window property: under Wine every property
// lookup is a round trip to the window server, and one is made for every
// message the message loop dispatches. Windows live on the interface thread.
std::unordered_map<HWND, OwnedWindow*>& SubclassOwners() {
  static std::unordered_map<HWND, OwnedWindow*> owners;
  return owners;
}

// The child window a notification comes from, or null for other messages.
HWND NotifyingChild(UINT message, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lparam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lparam)->hwndFrom;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    default:
      return nullptr;
  }
}

}  // namespace

OwnedWindow::~OwnedWindow() {
  if (!handle_) return;
  const HWND window = handle_;
  Detach();
  DestroyWindow(window);
}

OwnedWindow* OwnedWindow::FromHandle(HWND window) {
  if (!window) return nullptr;
  if (GetClassLongPtrW(window, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(&ClassProc)) {
    return reinterpret_cast<OwnedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  const auto owner = SubclassOwners().find(window);
  return owner != SubclassOwners().end() ? owner->second : nullptr;
}

void OwnedWindow::RegisterOwnClass(const wchar_t* className, UINT classStyle, const wchar_t* cursor) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = ClassProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, cursor);
  // The program's icon (resource 1) in title bars and the task bar.
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = className;
  // A class registered before (another window of it) is what every window
  // after the first finds; any other refusal leaves its windows uncreated.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    common::DebugLog("the window class " + common::Narrow(className) + " could not be registered");
}

bool OwnedWindow::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

bool OwnedWindow::CreateOwnClass(const Creation& c) {
  CreateWindowExW(c.exStyle, c.className, c.text.c_str(), c.style, c.bounds.left, c.bounds.top,
                  c.bounds.right - c.bounds.left, c.bounds.bottom - c.bounds.top, c.parent,
                  reinterpret_cast<HMENU>(c.childId), GetModuleHandleW(nullptr), this);
  return handle_ != nullptr;  // set at WM_NCCREATE
}

bool OwnedWindow::CreateSubclassed(const Creation& c) {
  const HWND window = CreateWindowExW(c.exStyle, c.className, c.text.c_str(), c.style, c.bounds.left, c.bounds.top,
                                      c.bounds.right - c.bounds.left, c.bounds.bottom - c.bounds.top, c.parent,
                                      reinterpret_cast<HMENU>(c.childId), GetModuleHandleW(nullptr), nullptr);
  if (!window) return false;
  if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    DestroyWindow(window);
    return false;
  }
  SubclassOwners()[window] = this;
  handle_ = window;
  subclassed_ = true;
  return true;
}

LRESULT OwnedWindow::CallDefault(UINT message, WPARAM wparam, LPARAM lparam) {
  return subclassed_ ? DefSubclassProc(handle_, message, wparam, lparam)
                     : DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT CALLBACK OwnedWindow::ClassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<OwnedWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<OwnedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->Route(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK OwnedWindow::SubclassProc(HWND, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                           DWORD_PTR self) noexcept {
  return reinterpret_cast<OwnedWindow*>(self)->Route(message, wparam, lparam);
}

LRESULT OwnedWindow::Route(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  // The message is one event handler: whatever a handler defers (releasing
  // the windows of a form it unloaded, this one included) runs when this
  // scope closes, after the last use of `this`.
  EventScope scope;
  if (message == WM_NCDESTROY) {
    OnDestroyed();
    const LRESULT result = CallDefault(message, wparam, lparam);
    Detach();
    return result;
  }
  try {
    LRESULT result = 0;
    if (Reflect(message, wparam, lparam, result) || OnMessage(message, wparam, lparam, result)) return result;
  } catch (const std::exception& failure) {
    // A failing handler is skipped and the window goes on, as every step of
    // the programs does; a debugger (or Wine's debug output) still hears of
    // it, so a fault never hides completely.
    common::DebugLog(std::string("an event handler failed and was skipped: ") + failure.what());
  } catch (...) {
    common::DebugLog("an event handler failed with an exception of an unknown type and was skipped");
  }
  return CallDefault(message, wparam, lparam);
}

bool OwnedWindow::Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  const HWND child = NotifyingChild(message, lparam);
  if (!child || child == handle_) return false;
  OwnedWindow* target = FromHandle(child);
  // The edit field inside a combo box speaks for the combo box.
  if (!target && GetParent(child) != handle_) target = FromHandle(GetParent(child));
  return target && target != this && target->OnReflected(message, wparam, lparam, result);
}

void OwnedWindow::Detach() {
  if (subclassed_) {
    RemoveWindowSubclass(handle_, SubclassProc, kSubclassId);
    SubclassOwners().erase(handle_);
  } else {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  }
  handle_ = nullptr;
  subclassed_ = false;
}

}  // namespace ui::win32
