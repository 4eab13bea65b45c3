#pragma once
// Vesrin's lock window: it covers every monitor, stays above every other
// window, keeps the keys that would switch away, and goes only when the lock
// password is typed. While it is up the task bar is hidden, the Start button
// and the Task Manager are off; at unlock they are as they were.
#include <optional>
#include <string>

#include "lock/lock_layout.h"
#include "lock/lockdown.h"
#include "lock/password_gate.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace lock {

inline constexpr std::string_view kLockTitle = "Vesrin_Quillon_Manager";

class Form7 final : public ui::Form {
 public:
  // `commandLine` as the program got it; without "start" at its end the
  // window unloads at once and nothing is locked.
  Form7(platform::Platform& platform, std::string commandLine);

  // The lock is up: the hook in, the shell windows and the policy changed.
  bool Locked() const { return locked_; }
  const LockGeometry& Geometry() const { return geometry_; }
  // The password area's layout frame, in the window's twips.
  const ui::TwipsRect& PasswordArea() const { return passwordArea_; }

  // The wrong-password message, the texts and the password entry come before
  // the pictures they stand on.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label3{Frame1, "Label3"};
  ui::CommandButton Command1{Frame1, "Command1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label8{*this, "Label8"};
  ui::ControlArray<ui::Label> Label9{*this, "Label9", {0, 1, 2, 3}};
  ui::ControlArray<ui::PictureBox> Image1{*this, "Image1", {4, 5, 6, 7}};
  ui::PictureBox Image2{*this, "Image2"};

  ui::Timer Timer1{*this, "Timer1", 50, true};    // keeps the window in front
  ui::Timer Timer2{*this, "Timer2", 1024, true};  // date, time and time locked
  ui::Timer Timer3{*this, "Timer3", 1000, false};  // the wait after a wrong password

 private:
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Timer2_Timer();
  void CheckPassword();
  void Command1_Click();
  void WaitOver();
  void SessionEnding(bool ending);
  // Where the window belongs now, at the scale it is shown at.
  LockGeometry WantedGeometry() const;
  // The window over the virtual screen, everything else on the primary monitor.
  void PlaceWindow();
  void PlaceTexts();
  void PlacePasswordArea();
  void PaintPictures();

  platform::Platform& platform_;
  std::string commandLine_;
  platform::SettingsSection handOver_;
  Lockdown lockdown_;
  std::optional<PasswordGate> gate_;
  bool unlockAllowed_ = true;
  bool locked_ = false;
  std::uint64_t lockedAtMs_ = 0;
  LockGeometry geometry_;
  ui::TwipsRect passwordArea_;
};

}  // namespace lock
