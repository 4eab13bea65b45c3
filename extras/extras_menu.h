#pragma once
// The tray menu's Windows extras: the tips, the cleaning entries, minimize
// all, the screen savers, the screen modes and the shut-down entries, with
// the lists of modes and savers filled once when the tray form loads.
#include <memory>
#include <string>
#include <string_view>

#include "extras/form4.h"
#include "extras/windows_extras.h"
#include "platform/platform.h"
#include "tray/form6.h"

namespace extras {

// What the extras need from the main window.
class ExtrasHost {
 public:
  virtual ~ExtrasHost() = default;
  // Windows is ending the session: the main window goes out of the way.
  virtual void HideForSessionEnd() = 0;
  // The screen has a new size; a maximized main window is laid out again.
  virtual void ScreenModeChanged() = 0;
  // The text of a language key.
  virtual std::string Text(std::string_view key) = 0;
};

class ExtrasMenu {
 public:
  ExtrasMenu(tray::Form6& tray, platform::Platform& platform, ExtrasHost& host);
  ~ExtrasMenu();
  ExtrasMenu(const ExtrasMenu&) = delete;
  ExtrasMenu& operator=(const ExtrasMenu&) = delete;

  // Lists the screen modes and the screen savers in the menu.
  void FillLists();
  // At exit: the task-bar popup goes, and every shell window this program
  // hid or disabled comes back.
  void Close();

  // The task-bar popup while the task bar is hidden through the menu.
  Form4* TaskbarPopup() const { return form4_.get(); }

 private:
  void WireEntries();
  void FillScreenModes();
  void FillScreenSavers();
  void SwitchMode(ui::MenuItem& entry);
  void HideTaskbar();
  void ShowTaskbar();
  void EndSession(SessionEntry entry);

  tray::Form6& tray_;
  platform::Platform& platform_;
  ExtrasHost& host_;
  WindowsExtras extras_;
  std::unique_ptr<Form4> form4_;
};

}  // namespace extras
