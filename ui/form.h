#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/widget.h"

namespace ui {

class CommandButton;
class MenuItem;
class Timer;

// Why a form is being unloaded.
enum class UnloadMode {
  CloseBox,    // the user closed it from its title bar
  Code,        // the program unloads it
  SessionEnd,  // Windows is shutting down or logging the user off
  TaskManager,
};

enum class WindowState { Normal, Minimized, Maximized };

enum class BorderStyle {
  None,               // no frame and no title bar
  FixedSingle,        // a title bar and a thin frame
  Sizable,            // a title bar and a frame that resizes the window
  FixedDialog,        // a dialog's frame
  FixedToolWindow,    // a tool window's small title bar, a thin frame
  SizableToolWindow,  // the same with a frame that resizes
};

// How a form's window looks and behaves as a window; the defaults are an
// ordinary main window.
struct WindowStyle {
  ui::BorderStyle border = ui::BorderStyle::Sizable;
  bool controlBox = true;  // the system menu and the close box
  bool minButton = true;
  bool maxButton = true;
  bool showInTaskbar = true;
  bool moveable = true;  // the user may move it (the program always may)
  // Shown without taking the keyboard from the window that has it: for a
  // window that only reports, such as a progress window.
  bool activateOnShow = true;
  bool operator==(const WindowStyle&) const = default;
};

class Form : public Widget, public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;

  Form& OwnerForm() override { return *this; }

  // Creates the windows of the form and its controls, then raises the load
  // event. Does nothing when already loaded.
  void Load();
  bool IsLoaded() const { return loaded_; }
  // Loads the form when needed, then shows it.
  void Show();
  void Hide();
  // Shows the form as a dialog and returns when it is closed.
  void ShowModal();
  // Puts the form in the middle of the screen; at 120, 120 twips when it is
  // larger than the screen.
  void CenterOnScreen();
  // Query-unload, then unload. False when a handler cancelled it. The windows
  // go away once no event handler runs any more, so a handler may unload its
  // own form safely.
  bool Unload(UnloadMode mode = UnloadMode::Code);

  ui::WindowState WindowState() const { return windowState_; }
  void SetWindowState(ui::WindowState state);
  bool TopMost() const { return topMost_; }
  void SetTopMost(bool topMost);
  // Puts the shown form above every other window again (above the other
  // topmost ones too when it is topmost) and gives it the keyboard back when
  // another window took it.
  void TakeFront() { Changed(Prop::Front); }
  // Puts a topmost form above the other topmost windows again, without
  // taking the keyboard: one made topmost later may have covered it.
  void RestackTopMost() {
    if (topMost_) Changed(Prop::Style);
  }
  const ui::WindowStyle& Style() const { return style_; }
  void SetStyle(const ui::WindowStyle& style);
  // The button that Enter presses, or null.
  CommandButton* DefaultButton() const;
  // The button that Escape presses, or null.
  CommandButton* CancelButton() const;

  std::function<void()> OnLoad;
  std::function<void()> OnActivate;
  std::function<void()> OnResize;
  // The window moved to a screen of another DPI; its controls already have
  // their new pixels, and whatever the form lays out from pixels (measured
  // texts, pictures) is laid out again here.
  std::function<void()> OnDpiChanged;
  // A monitor was plugged in or taken away, or a screen changed its size.
  std::function<void()> OnDisplayChanged;
  // Windows asks whether the session may end (true), or it calls off an end
  // it asked about (false). Once it asked, the process may be gone before
  // any other word: what must not outlive the session is put right here.
  // The session's end itself comes as an unload for UnloadMode::SessionEnd.
  std::function<void(bool ending)> OnSessionEnding;
  std::function<void(bool& cancel, UnloadMode mode)> OnQueryUnload;
  std::function<void()> OnUnload;

  // For backends: every control, timer and top-level menu entry in the order
  // they were made (containers before what they hold).
  const std::vector<Control*>& AllControls() const { return controls_; }
  const std::vector<Timer*>& Timers() const { return timers_; }
  const std::vector<MenuItem*>& MenuBar() const { return menuBar_; }

  // Backends report what the user did to the window.
  void ReportMoved(int left, int top, int width, int height);
  void ReportWindowState(ui::WindowState state);
  void ReportDpiChanged();
  void RaiseActivate() { Raise(OnActivate); }
  void RaiseDisplayChanged() { Raise(OnDisplayChanged); }
  void RaiseSessionEnding(bool ending) { Raise(OnSessionEnding, ending); }

 private:
  CommandButton* ButtonWith(bool (CommandButton::*role)() const) const;
  friend class Control;
  friend class Timer;
  friend class MenuItem;
  void Register(Control& control) { controls_.push_back(&control); }
  void Unregister(Control& control);
  void Register(Timer& timer) { timers_.push_back(&timer); }
  void Unregister(Timer& timer);
  void Register(MenuItem& item) { menuBar_.push_back(&item); }
  void Unregister(MenuItem& item);
  void ReleaseWindows();
  // Makes the windows of the controls whose containers are all visible and
  // that have none yet. What a hidden page or frame holds gets its windows
  // when the page is first shown: a window costs the program memory, and
  // most pages of a window are never opened in a run.
  void AttachDuePeers();

  bool loaded_ = false;
  // The scale the controls last took their pixels at.
  DpiScale scale_;
  ui::WindowState windowState_ = ui::WindowState::Normal;
  bool topMost_ = false;
  ui::WindowStyle style_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  std::vector<MenuItem*> menuBar_;
};

}  // namespace ui
