// The screen lock from the main window: the hand-over, the start of the lock
// program, the watch that starts a killed lock again and gives the desktop
// back only at unlock or when the lock cannot be kept running, and the
// action keys and the monitor window standing back while it runs.
#include <gtest/gtest.h>

#include <span>

#include "lock/form3.h"
#include "lock/handover.h"
#include "lock/lockdown.h"
#include "password/password_hash.h"
#include "tests/main_window/fixture.h"

namespace {

using platform::ShellWindow;

// Shares the lock flow's setup: the English texts are shipped for every test, and the helpers act
// for the lock program and move the watch's clock.
class Form5ScreenLockTest : public Form5Fixture {
 protected:
  Form5ScreenLockTest() { ShipEnglish(); }
  // The settings section through which the main window hands the lock program the password hash,
  // the prompt texts and the Open flag.
  platform::SettingsSection HandOver() { return lock::HandOverSection(machine.settings); }
  // Reads from the main window's own settings section, where the password hash is stored between
  // runs.
  std::optional<std::string> Stored(std::string_view key) {
    return machine.settings.Read("Tarvel", "Quillon Manager", key);
  }
  // What the lock program does when it comes up.
  void LockProgramLocksDown() {
    // Applies the lockdown through the same shell, policy and hand-over the window uses, so the
    // window's restore paths have something to undo.
    lock::Lockdown(machine.shell, machine.policy, HandOver()).Apply();
  }
  // One watch interval on the clock, enough for the watch to see that the lock program has ended.
  void WatchTick() { backend.Advance(lock::ScreenLock::kWatchIntervalMs); }
  // The password typed: the lock marks the hand-over and ends.
  void UnlockAndEnd() {
    // Open is cleared before the program ends; that order lets the watch tell an unlock from a
    // kill.
    HandOver().Write(lock::key::Open, "0");
    machine.programs.EndLast();
    WatchTick();
  }
  // The lock ends without unlocking, `afterMs` after the last one did.
  void KillLockAfter(std::uint64_t afterMs) {
    // The tick count moves before the end so the watch dates each end by it; the give-up rule
    // counts ends by this clock.
    machine.system.tickCount += afterMs;
    machine.programs.EndLast();
    WatchTick();
  }
};

// Stores a hash made with 10 iterations. Locking must hand over a value that is a hash and still
// verifies "Secret", the four English texts and Open set to "1", and run the lock program from the
// app folder with "/start".
TEST_F(Form5ScreenLockTest, LockComputerHandsOverTheHashAndStartsTheLockByItsFullPath) {
  machine.settings.Write("Tarvel", "Quillon Manager", "VesrinPassword", *password::HashPassword(machine.crypto, "Secret", 10));
  app::Form5& f = Start();
  f.TrayForm()->lock_computer_menu.RaiseClick();

  ASSERT_EQ(machine.programs.runs.size(), 1u);
  EXPECT_EQ(machine.programs.runs[0].exePath, machine.os.appFolder + "\\Vesrin.exe");
  EXPECT_EQ(machine.programs.runs[0].arguments, "/start");
  EXPECT_EQ(HandOver().Read(lock::key::Open), "1");
  EXPECT_EQ(HandOver().Read(lock::key::Prompt), "Enter Password to Unlock");
  EXPECT_EQ(HandOver().Read(lock::key::WrongPassword), "Wrong Password");
  EXPECT_EQ(HandOver().Read(lock::key::LockedAt), "Locked at:");
  EXPECT_EQ(HandOver().Read(lock::key::LockedFor), "Locked for:");
  const std::string handed = HandOver().Read(lock::key::Password).value_or("");
  EXPECT_TRUE(password::IsPasswordHash(handed)) << "never the clear text: " << handed;
  EXPECT_TRUE(password::VerifyPassword(machine.crypto, handed, "Secret"));
  EXPECT_TRUE(f.ScreenLock().Locked());

  // A second click while the lock runs starts nothing more.
  f.ButtonsLbl[4].RaiseClick();
  EXPECT_EQ(machine.programs.runs.size(), 1u);
}

// Locking from the section button leaves the shown page as it was.
TEST_F(Form5ScreenLockTest, TheSectionButtonLocksWithoutChangingThePage) {
  app::Form5& f = Start();
  const bool performanceShown = f.Frame1[0].Visible();
  f.ButtonsLbl[4].RaiseClick();
  EXPECT_EQ(machine.programs.runs.size(), 1u);
  EXPECT_EQ(f.Frame1[0].Visible(), performanceShown);
}

// When the program cannot be started, the window does not count as locked, the keyboard hook stays
// and no message appears.
TEST_F(Form5ScreenLockTest, AMissingLockProgramChangesNothing) {
  machine.programs.refuse = true;
  app::Form5& f = Start();
  f.ButtonsLbl[4].RaiseClick();
  EXPECT_FALSE(f.ScreenLock().Locked());
  EXPECT_TRUE(machine.keyboard.Hooked()) << "the action keys stay";
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);
}

// DisableTaskMgr starts at 0 so the restore can be checked against it. A tick while the lock runs
// changes nothing; after a kill the program is run again at once and the lockdown stays, with no
// message.
TEST_F(Form5ScreenLockTest, ALockKilledWhileLockedIsStartedAgainLockedAtOnce) {
  machine.policy.values["DisableTaskMgr"] = 0;
  app::Form5& f = Start();
  f.ButtonsLbl[4].RaiseClick();
  LockProgramLocksDown();
  WatchTick();
  EXPECT_FALSE(machine.shell.IsVisible(ShellWindow::TaskBar)) << "nothing happens while the lock runs";
  ASSERT_EQ(machine.programs.runs.size(), 1u);

  KillLockAfter(1000);
  ASSERT_EQ(machine.programs.runs.size(), 2u) << "started again within one watch tick";
  EXPECT_EQ(machine.programs.runs[1].exePath, machine.os.appFolder + "\\Vesrin.exe");
  EXPECT_EQ(machine.programs.runs[1].arguments, "/start");
  EXPECT_TRUE(f.ScreenLock().Locked());
  EXPECT_FALSE(machine.shell.IsVisible(ShellWindow::TaskBar)) << "the desktop stays locked";
  EXPECT_EQ(machine.policy.values["DisableTaskMgr"], 1u);
  EXPECT_FALSE(machine.keyboard.Hooked()) << "the action keys stay off";
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);

  // The lock started again unlocks as the first would have.
  LockProgramLocksDown();
  UnlockAndEnd();
  EXPECT_FALSE(f.ScreenLock().Locked());
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_EQ(machine.policy.values["DisableTaskMgr"], 0u) << "as it was before the first lock";
  EXPECT_EQ(machine.programs.runs.size(), 2u);
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);
}

TEST_F(Form5ScreenLockTest, ALockThatKeepsEndingGivesTheDesktopBackAndSaysWhy) {
  machine.policy.values["DisableTaskMgr"] = 0;
  app::Form5& f = Start();
  f.ButtonsLbl[4].RaiseClick();
  LockProgramLocksDown();
  // Ends 31 s apart: only those within the last minute count, so the third
  // end still restarts and the fourth, a second later, does not.
  for (std::uint64_t afterMs : {1000, 31000, 31000}) {
    KillLockAfter(afterMs);
    EXPECT_TRUE(f.ScreenLock().Locked()) << afterMs;
  }
  EXPECT_EQ(machine.programs.runs.size(), 4u);
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);

  // Giving up undoes the lockdown: taskbar shown, Start button enabled, DisableTaskMgr back at 0,
  // Open cleared, keys hooked again, and one box with kLockGaveUpText.
  KillLockAfter(1000);
  EXPECT_EQ(machine.programs.runs.size(), 4u) << "not started a fifth time";
  EXPECT_FALSE(f.ScreenLock().Locked());
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_TRUE(machine.shell.IsEnabled(ShellWindow::StartButton));
  EXPECT_EQ(machine.policy.values["DisableTaskMgr"], 0u);
  EXPECT_EQ(HandOver().Read(lock::key::Open), "0");
  EXPECT_TRUE(machine.keyboard.Hooked()) << "the action keys are back";
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, lock::kLockGaveUpText);

  // A new lock starts with a clean slate.
  f.ButtonsLbl[4].RaiseClick();
  // This kill comes within a minute of the last ends, yet the lock restarts: runs go from 4 to 6
  // (the new start and its restart), so the earlier ends no longer count.
  KillLockAfter(1000);
  EXPECT_TRUE(f.ScreenLock().Locked());
  EXPECT_EQ(machine.programs.runs.size(), 6u);
}

// Here the restart itself fails, and the watch gives up at once. The policy value is absent again
// because none was set before the lock.
TEST_F(Form5ScreenLockTest, ALockThatCannotBeStartedAgainGivesTheDesktopBack) {
  app::Form5& f = Start();
  f.ButtonsLbl[4].RaiseClick();
  LockProgramLocksDown();
  machine.programs.refuse = true;
  KillLockAfter(1000);
  EXPECT_FALSE(f.ScreenLock().Locked());
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_EQ(machine.policy.Read("DisableTaskMgr"), std::nullopt);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, lock::kLockGaveUpText);
}

// Sampling ticks for 5000 ms and a restarted lock both leave the monitor hidden; only the unlock
// shows it again.
TEST_F(Form5ScreenLockTest, TheMonitorWindowStaysHiddenWhileLockedAndReturnsAtUnlock) {
  app::Form5& f = Start();
  f.TrayForm()->show_monitor_menu.RaiseClick();
  monitor_window::Form13* monitor = f.Monitor()->Window();
  ASSERT_NE(monitor, nullptr);
  ASSERT_TRUE(monitor->Visible());
  f.ButtonsLbl[4].RaiseClick();
  EXPECT_FALSE(monitor->Visible());
  backend.Advance(5000);
  EXPECT_FALSE(monitor->Visible()) << "the sampling ticks draw on it, hidden";
  KillLockAfter(1000);
  EXPECT_FALSE(monitor->Visible()) << "a lock started again is still a lock";
  UnlockAndEnd();
  EXPECT_TRUE(monitor->Visible());
}

// A clear-text password and a lockdown left by an earlier lock are both undone when the window
// starts, before any lock of its own.
TEST_F(Form5ScreenLockTest, WhatALockLeftBehindIsRestoredAtStart) {
  HandOver().Write(lock::key::Password, "older clear text");
  LockProgramLocksDown();
  Start();
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_TRUE(machine.shell.IsEnabled(ShellWindow::StartButton));
  EXPECT_EQ(machine.policy.Read("DisableTaskMgr"), std::nullopt);
  EXPECT_NE(HandOver().Read(lock::key::Password), "older clear text") << "no clear text stays in the store";
}

// With the window hidden and the keyboard unhooked, an action key chord pressed during the lock
// opens no window. The keys are released in reverse order so none stays held for later checks.
TEST_F(Form5ScreenLockTest, ActionKeysStandBackWhileLocked) {
  app::Form5& f = Start();
  ASSERT_TRUE(machine.keyboard.Hooked());
  f.Hide();
  f.ButtonsLbl[4].RaiseClick();
  EXPECT_FALSE(machine.keyboard.Hooked());
  machine.keyboard.Press(platform::vk::LeftControl);
  machine.keyboard.Press(platform::vk::LeftAlt);
  machine.keyboard.Press('R');
  backend.DoEvents();
  EXPECT_FALSE(f.Visible()) << "no window of ours opens over the lock";
  for (int key : {int{'R'}, platform::vk::LeftAlt, platform::vk::LeftControl}) machine.keyboard.Release(key);

  UnlockAndEnd();
  EXPECT_TRUE(machine.keyboard.Hooked()) << "back at unlock";
}

// Setting Check4[4] to 0 switches the action keys off, and the unlock does not hook them again.
TEST_F(Form5ScreenLockTest, ActionKeysSwitchedOffStayOffAfterTheLock) {
  app::Form5& f = Start();
  f.Options.Check4[4].SetValue(0);
  f.ButtonsLbl[4].RaiseClick();
  UnlockAndEnd();
  EXPECT_FALSE(machine.keyboard.Hooked());
}

// The password dialog on its own: only the hash is kept, and kept at once.
class Form3Test : public ::testing::Test {
 protected:
  // A fresh dialog for each call, hashing with 10 iterations; the callback records the hash it
  // would store. saved is reset first so a case never sees the previous case's hash.
  lock::Form3& Open(const std::string& storedHash) {
    saved.reset();
    form = std::make_unique<lock::Form3>(crypto, storedHash, 10, [this](const std::string& hash) { saved = hash; });
    form->Show();
    return *form;
  }
  // The dialog unloads only when a change is accepted, so the return value tells whether it was.
  bool Change(const char* oldPassword, const char* newPassword, const char* repeated) {
    form->Text1.SetText(oldPassword);
    form->Text2.SetText(newPassword);
    form->Text3.SetText(repeated);
    backend.Click(form->cmdOK);
    return !form->IsLoaded();
  }

  ui::headless::HeadlessBackend backend;
  platform::portable::PortableCrypto crypto;
  std::optional<std::string> saved;
  std::unique_ptr<lock::Form3> form;
};

// Covered rules: the old password is compared case-sensitively; typing the stored hash is refused;
// an empty stored value accepts only an empty old password; an empty new password is accepted; a
// stored clear text "Old" still counts as the old password.
TEST_F(Form3Test, AcceptsOnlyTheRightOldPasswordAndAMatchingRepetition) {
  const std::string current = *password::HashPassword(crypto, "Old", 10);
  const struct {
    const char* what;
    std::string stored;
    const char* oldPassword;
    const char* newPassword;
    const char* repeated;
    bool accepted;
  } cases[] = {
      {"right", current, "Old", "New", "New", true},
      {"old in other case", current, "old", "New", "New", false},
      {"repetition differs", current, "Old", "New", "new", false},
      {"hash typed as old", current, current.c_str(), "New", "New", false},
      {"first password, old left empty", "", "", "First", "First", true},
      {"first password, old typed", "", "x", "First", "First", false},
      {"empty new password", current, "Old", "", "", true},
      {"older clear text", "Old", "Old", "New", "New", true},
  };
  for (const auto& c : cases) {
    Open(c.stored);
    EXPECT_EQ(Change(c.oldPassword, c.newPassword, c.repeated), c.accepted) << c.what;
    if (c.accepted) {
      ASSERT_TRUE(saved) << c.what;
      EXPECT_TRUE(password::VerifyPassword(crypto, *saved, c.newPassword)) << c.what;
      // Only an accepted empty password may be saved as something other than a hash.
      EXPECT_TRUE(std::string(c.newPassword).empty() || password::IsPasswordHash(*saved)) << c.what;
    } else {
      // A refused change saves nothing and clears all three boxes.
      EXPECT_FALSE(saved) << c.what;
      for (const ui::TextBox* box : {&form->Text1, &form->Text2, &form->Text3})
        EXPECT_EQ(box->Text(), "") << c.what;
    }
  }
}

TEST_F(Form3Test, APasswordThatCannotBeHashedIsRefusedWithAWord) {
  // A system whose random source fails: no salt, so no hash.
  struct NoRandom final : platform::portable::PortableCrypto {
    // Always fails, so hashing the new password cannot get a salt.
    bool RandomBytes(std::span<std::uint8_t>) override { return false; }
  } noRandom;
  const std::string current = *password::HashPassword(crypto, "Old", 10);
  form = std::make_unique<lock::Form3>(noRandom, current, 10, [this](const std::string& hash) { saved = hash; });
  form->Show();
  EXPECT_FALSE(Change("Old", "New", "New"));
  EXPECT_FALSE(saved) << "the old password stays";
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find("not changed"), std::string::npos) << backend.ShownBoxes()[0].text;

  // A wrong old password is still just cleared, without a word.
  backend.ClearShownBoxes();
  // A wrong old password is refused before any hashing, so no box appears even with the failing
  // random source.
  EXPECT_FALSE(Change("old", "New", "New"));
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);
}

// All three boxes mask with '*', and Enter moves the focus from Text1 to Text2, to Text3, then to
// OK.
TEST_F(Form3Test, EveryBoxIsMaskedAndEnterMovesOn) {
  lock::Form3& f = Open("");
  for (const ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3}) EXPECT_EQ(box->PasswordChar(), '*');
  backend.Type(f.Text1, "\r");
  EXPECT_EQ(backend.Focused(), &f.Text2);
  backend.Type(f.Text2, "\r");
  EXPECT_EQ(backend.Focused(), &f.Text3);
  backend.Type(f.Text3, "\r");
  EXPECT_EQ(backend.Focused(), &f.cmdOK);
}

// The dialog and its boxes take the process list's back colour, the boxes take Text1's fore
// colour, and the captions take the fore colour of the drives page's Label10[0].
TEST_F(Form5ScreenLockTest, ThePasswordDialogTakesTheMainWindowsColours) {
  app::Form5& f = Start();
  const ui::Color list = ui::Rgb(10, 20, 30), text = ui::Rgb(200, 210, 220), label = ui::Rgb(250, 128, 5);
  f.TaskManager.ListView1.SetBackColor(list);
  f.TaskManager.Text1.SetForeColor(text);
  f.Drives.Label10[0].SetForeColor(label);
  f.Options.Command7.RaiseClick();
  lock::Form3* dialog = f.PasswordDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->BackColor(), list);
  for (const ui::TextBox* box : {&dialog->Text1, &dialog->Text2, &dialog->Text3}) {
    EXPECT_EQ(box->BackColor(), list) << box->Name();
    EXPECT_EQ(box->ForeColor(), text) << box->Name();
  }
  for (const ui::Label* caption : {&dialog->Label1, &dialog->Label2, &dialog->Label3}) {
    EXPECT_EQ(caption->ForeColor(), label) << caption->Name();
    EXPECT_EQ(caption->BackColor(), list) << caption->Name();
  }
}

TEST_F(Form5ScreenLockTest, ANewPasswordIsStoredAtOnceAndHandedToTheNextLock) {
  app::Form5& f = Start();
  // Ten iterations keep the hashing quick in the test.
  f.PasswordIterations = 10;
  f.Options.Command7.RaiseClick();
  lock::Form3* dialog = f.PasswordDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Caption(), "Change Password for Vesrin");
  EXPECT_EQ(dialog->Label1.Caption(), "Old Password:");
  EXPECT_EQ(dialog->Label3.Caption(), "Repeat New Password:");
  // Old is left empty because no password is stored yet.
  dialog->Text2.SetText("Fresh");
  dialog->Text3.SetText("Fresh");
  backend.Click(dialog->cmdOK);
  EXPECT_FALSE(dialog->IsLoaded());

  // In the store before any exit, and only as a hash.
  const std::string stored = Stored("VesrinPassword").value_or("");
  EXPECT_TRUE(password::IsPasswordHash(stored)) << stored;
  EXPECT_TRUE(password::VerifyPassword(machine.crypto, stored, "Fresh"));

  f.ButtonsLbl[4].RaiseClick();
  EXPECT_EQ(HandOver().Read(lock::key::Password), stored);

  // The next change asks for the new password as the old one.
  f.Options.Command7.RaiseClick();
  dialog = f.PasswordDialog();
  dialog->Text1.SetText("");
  dialog->Text2.SetText("x");
  dialog->Text3.SetText("x");
  backend.Click(dialog->cmdOK);
  EXPECT_TRUE(dialog->IsLoaded());
}

}  // namespace
