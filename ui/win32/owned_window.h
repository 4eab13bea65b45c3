#pragma once
// One window owned by one C++ object, which receives its messages. Windows of
// our own classes find their object through GWLP_USERDATA (stored at
// WM_NCCREATE); system controls (STATIC, BUTTON, EDIT, ...) are subclassed
// and name their object in a window property.
// The window procedures are noexcept thunks: no exception crosses into
// Windows, and a message runs as one event handler, so an object released by
// a handler (an unloaded form) lives until its own message has returned.
#include <windows.h>

#include <string>

namespace ui::win32 {

class OwnedWindow {
 public:
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

  HWND Handle() const { return handle_; }

  // The object that owns `window`, or null for a window that is not ours.
  static OwnedWindow* FromHandle(HWND window);

  // Registers a window class whose windows route their messages to their
  // owners. Registering the same name twice is harmless.
  static void RegisterOwnClass(const wchar_t* className, UINT classStyle, const wchar_t* cursor);

  // A notification a child window sent to this window (WM_COMMAND,
  // WM_CTLCOLOR*, WM_NOTIFY, ...), handed to the child's owner.
  virtual bool OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

 protected:
  struct Creation {
    const wchar_t* className = nullptr;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT bounds{};  // pixels, in the parent's client area (the screen for top-level windows)
    HWND parent = nullptr;
    UINT_PTR childId = 0;
  };

  OwnedWindow() = default;
  // Destroys the window if it is still there; it no longer calls back.
  virtual ~OwnedWindow();

  // Creates the window of a class registered with RegisterOwnClass.
  bool CreateOwnClass(const Creation& creation);
  // Creates a window of a system class and subclasses it.
  bool CreateSubclassed(const Creation& creation);

  // True when the message was handled and `result` is its answer; false lets
  // the class's own procedure run.
  virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) = 0;
  // The window is going away without us (its parent is being destroyed);
  // Handle() is still valid here, for the last clean-up.
  virtual void OnDestroyed() {}

  // The class's own procedure, for a handler that changes a message on its way.
  LRESULT CallDefault(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self) noexcept;
  LRESULT Route(UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  void Detach();

  HWND handle_ = nullptr;
  bool subclassed_ = false;
};

}  // namespace ui::win32
