// Vesrin's lock window on the headless kit and a scripted machine: what it
// takes away, what it shows, and that only the password brings it all back.
#include "lock/form7.h"

#include <gtest/gtest.h>

#include <memory>

#include "lock/handover.h"
#include "lock/lockdown.h"
#include "password/password_hash.h"
#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace {

using platform::ShellWindow;
constexpr const char* kStart = "\"C:\\Program Files\\Quillon Manager\\Vesrin.exe\" /start";

class Form7Test : public ::testing::Test {
 protected:
  Form7Test() {
    HandOver().Write(lock::key::Prompt, "Enter Password to Unlock");
    HandOver().Write(lock::key::LockedAt, "Locked at:");
    HandOver().Write(lock::key::LockedFor, "Locked for:");
    HandOver().Write(lock::key::Password, *password::HashPassword(machine.crypto, "Open Sesame", 10));
  }
  platform::SettingsSection HandOver() { return lock::HandOverSection(machine.settings); }
  lock::Form7& Start(const char* commandLine = kStart) {
    form = std::make_unique<lock::Form7>(bundle, commandLine);
    form->Show();
    return *form;
  }
  bool Unlocks(const std::string& typed) {
    form->Text2.SetText(typed);
    backend.Click(form->cmdOK);
    return !form->IsLoaded();
  }
  // Lets the wait after a wrong guess pass and answers the message.
  void AfterTheWait() {
    backend.Advance(30000);
    if (form->Frame1.Visible()) backend.Click(form->Command1);
  }
  std::optional<std::uint32_t> Policy() { return machine.policy.Read(lock::kTaskManagerPolicy); }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform bundle = machine.AsPlatform();
  std::unique_ptr<lock::Form7> form;
};

TEST_F(Form7Test, WithoutTheStartArgumentNothingIsTouched) {
  for (const char* commandLine : {"\"C:\\Vesrin.exe\"", "\"C:\\Vesrin.exe\" /Start", "\"C:\\Vesrin.exe\" /start "}) {
    lock::Form7& f = Start(commandLine);
    EXPECT_FALSE(f.IsLoaded()) << commandLine;
    EXPECT_FALSE(machine.keyFilter.Installed()) << commandLine;
    EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar)) << commandLine;
    EXPECT_EQ(HandOver().Read(lock::key::Open), std::nullopt) << commandLine;
    EXPECT_EQ(Policy(), std::nullopt) << commandLine;
  }
  EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(Form7Test, LocksDownAndOnlyTheRightPasswordGivesEverythingBack) {
  machine.policy.values["DisableTaskMgr"] = 0;
  lock::Form7& f = Start();
  ASSERT_TRUE(f.Locked());
  EXPECT_EQ(HandOver().Read(lock::key::Open), "1");
  EXPECT_FALSE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_FALSE(machine.shell.IsEnabled(ShellWindow::StartButton));
  EXPECT_EQ(Policy(), 1u);
  EXPECT_FALSE(machine.keyFilter.Passes({9, false, false, true})) << "Alt+Tab";
  EXPECT_TRUE(f.TopMost());

  // No close request gets past it; the end of the session is no request.
  for (ui::UnloadMode mode : {ui::UnloadMode::CloseBox, ui::UnloadMode::TaskManager, ui::UnloadMode::Code})
    EXPECT_FALSE(f.Unload(mode));

  EXPECT_FALSE(Unlocks("open sesame")) << "letter case counts";
  EXPECT_TRUE(f.Frame1.Visible());
  EXPECT_EQ(f.Label3.Caption(), "Wrong Password !!!.\rThe PC will not unlock.");
  AfterTheWait();
  EXPECT_FALSE(f.Frame1.Visible());
  EXPECT_EQ(f.Text2.Text(), "");

  EXPECT_TRUE(Unlocks("Open Sesame"));
  EXPECT_EQ(HandOver().Read(lock::key::Open), "0");
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_TRUE(machine.shell.IsEnabled(ShellWindow::StartButton));
  EXPECT_EQ(Policy(), 0u);
  EXPECT_FALSE(machine.keyFilter.Installed());
  EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(Form7Test, TheEndOfTheSessionGivesEverythingBackAsItWas) {
  for (std::optional<std::uint32_t> before : {std::optional<std::uint32_t>{}, {0u}, {1u}}) {
    machine.policy.values.erase("DisableTaskMgr");
    if (before) machine.policy.values["DisableTaskMgr"] = *before;
    lock::Form7& f = Start();
    ASSERT_TRUE(f.Locked());
    EXPECT_TRUE(backend.EndSession(f)) << "the session's end is not refused";
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Policy(), before);
    EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
    EXPECT_TRUE(machine.shell.IsEnabled(ShellWindow::StartButton));
    EXPECT_FALSE(machine.keyFilter.Installed());
    EXPECT_EQ(HandOver().Read(lock::key::Open), "0") << "nobody starts the lock again";
  }
}

TEST_F(Form7Test, AskedAboutTheSessionsEndItGivesBackAtOnceAndTakesAgainWhenCalledOff) {
  machine.policy.values["DisableTaskMgr"] = 0;
  lock::Form7& f = Start();
  // Between the question and the end the process may be ended any time.
  f.RaiseSessionEnding(true);
  EXPECT_EQ(Policy(), 0u);
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_TRUE(machine.shell.IsEnabled(ShellWindow::StartButton));

  f.RaiseSessionEnding(false);
  EXPECT_TRUE(f.Locked());
  EXPECT_EQ(Policy(), 1u);
  EXPECT_FALSE(machine.shell.IsVisible(ShellWindow::TaskBar));
  EXPECT_FALSE(machine.shell.IsEnabled(ShellWindow::StartButton));
  EXPECT_FALSE(f.Unload(ui::UnloadMode::CloseBox));
  EXPECT_TRUE(Unlocks("Open Sesame"));
  EXPECT_EQ(Policy(), 0u) << "as it was before the lock";
  EXPECT_TRUE(machine.shell.IsVisible(ShellWindow::TaskBar));
}

TEST_F(Form7Test, EachWrongGuessLocksTheEntryLonger) {
  lock::Form7& f = Start();
  for (int wait : {1000, 2000, 4000}) {
    EXPECT_FALSE(Unlocks("guess"));
    EXPECT_FALSE(f.Text2.Enabled());
    EXPECT_FALSE(f.cmdOK.Enabled());
    // Typing Enter while the entry waits checks nothing.
    f.Text2.SetText("Open Sesame");
    backend.Click(f.cmdOK);
    EXPECT_TRUE(f.IsLoaded());
    backend.Advance(wait - 1);
    EXPECT_FALSE(f.Text2.Enabled()) << wait;
    backend.Advance(1);
    EXPECT_TRUE(f.Text2.Enabled()) << wait;
    backend.Click(f.Command1);
  }
  EXPECT_TRUE(Unlocks("Open Sesame"));
}

TEST_F(Form7Test, AnOlderClearTextHandOverAndAnEmptyPasswordStillUnlock) {
  HandOver().Write(lock::key::Password, "plain");
  Start();
  EXPECT_FALSE(Unlocks("Plain"));
  AfterTheWait();
  EXPECT_TRUE(Unlocks("plain"));

  HandOver().Write(lock::key::Password, "");
  Start();
  EXPECT_TRUE(Unlocks("")) << "no password: Enter at once unlocks";
}

TEST_F(Form7Test, EnterInTheEntryChecksThePassword) {
  lock::Form7& f = Start();
  backend.Type(f.Text2, "Open Sesame\r");
  EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Form7Test, ShowsTheHandOverTextsAndTheTimeLockedFromTheMonotonicClock) {
  HandOver().Write(lock::key::Prompt, "Passwort");
  machine.system.tickCount = 4'000'000'000ull;  // far past any 16- or 32-bit count of seconds
  lock::Form7& f = Start();
  EXPECT_EQ(f.Label2.Caption(), "Passwort:");
  EXPECT_EQ(f.Label9[0].Caption(), "Locked at:");
  EXPECT_EQ(f.Label9[1].Caption(), machine.clock.time);
  EXPECT_EQ(f.Label9[2].Caption(), "Locked for:");
  EXPECT_EQ(f.Label9[3].Caption(), "00:00:00");
  EXPECT_EQ(f.Label1.Caption(), machine.clock.date);

  // The timer's own rhythm does not matter, only the clock.
  machine.system.tickCount += 3'661'500;
  backend.Advance(1024);
  EXPECT_EQ(f.Label9[3].Caption(), "01:01:01");
  machine.system.tickCount += 40'000'000;
  backend.Advance(1024);
  EXPECT_EQ(f.Label9[3].Caption(), "12:07:41");
}

TEST_F(Form7Test, MissingHandOverTextsReadZero) {
  machine.settings.DeleteSection("Tarvel", "Vesrin_Quillon_Manager");
  lock::Form7& f = Start();
  EXPECT_EQ(f.Label2.Caption(), "0:");
  EXPECT_EQ(f.Label9[0].Caption(), "0");
  EXPECT_EQ(f.Label9[2].Caption(), "0");
  EXPECT_TRUE(Unlocks("")) << "no password handed over";
}

TEST_F(Form7Test, CoversEveryMonitorWithThePasswordAreaOnThePrimaryOne) {
  constexpr int kT = 15;
  // A second monitor left of the primary one, and a third below it.
  backend.monitors = {
      {{0, 0, 1920 * kT, 1080 * kT}, {0, 0, 1920 * kT, 1040 * kT}, true},
      {{-1280 * kT, 0, 0, 1024 * kT}, {-1280 * kT, 0, 0, 1024 * kT}, false},
      {{0, 1080 * kT, 1920 * kT, 2160 * kT}, {0, 1080 * kT, 1920 * kT, 2160 * kT}, false},
  };
  lock::Form7& f = Start();
  EXPECT_EQ(f.Left(), -1280 * kT);
  EXPECT_EQ(f.Top(), 0);
  EXPECT_EQ(f.Width(), 3200 * kT);
  EXPECT_EQ(f.Height(), 2160 * kT);
  // The password area's centre is the primary monitor's centre, in the window.
  const ui::TwipsRect area = f.PasswordArea();
  EXPECT_NEAR((area.left + area.right) / 2, 1280 * kT + 960 * kT, 1);
  EXPECT_NEAR((area.top + area.bottom) / 2, 540 * kT, 1);
  EXPECT_LT(f.Label1.Left() + f.Label1.Width(), 3200 * kT) << "the clock stands on the primary monitor";
  EXPECT_GT(f.Label1.Left(), 1280 * kT);

  // The second monitor is unplugged: the window follows at the next tick.
  backend.monitors.erase(backend.monitors.begin() + 1);
  backend.Advance(1024);
  EXPECT_EQ(f.Left(), 0);
  EXPECT_EQ(f.Width(), 1920 * kT);
  EXPECT_EQ(f.PasswordArea().left + f.PasswordArea().right, 1920 * kT);
}

TEST_F(Form7Test, AMonitorPluggedInIsCoveredAtOnce) {
  constexpr int kT = 15;
  const ui::Monitor primary{{0, 0, 1920 * kT, 1080 * kT}, {0, 0, 1920 * kT, 1040 * kT}, true};
  backend.monitors = {primary};
  lock::Form7& f = Start();
  ASSERT_EQ(f.Width(), 1920 * kT);
  backend.ChangeDisplays({primary, {{1920 * kT, 0, 3200 * kT, 1024 * kT}, {1920 * kT, 0, 3200 * kT, 1024 * kT}}});
  EXPECT_EQ(f.Left(), 0);
  EXPECT_EQ(f.Width(), 3200 * kT) << "without waiting for a tick";
  EXPECT_EQ(f.Height(), 1080 * kT);
}

// Monitors of different scales: the window stands on the desktop's pixels
// and takes the scale of the monitor that holds most of it, and must still
// end exactly at the screen's edges, with the password area in the middle
// of the primary monitor.
TEST_F(Form7Test, CoversEveryPixelOfMonitorsOfDifferentScales) {
  struct Screen {
    int left, top, width, height, dpi;  // pixels
  };
  const struct {
    const char* what;
    int desktopDpi;
    Screen primary, other;
  } cases[] = {
      {"a larger screen at 100 % beside a panel at 150 %", 144, {0, 0, 1920, 1080, 144}, {1920, -200, 2560, 1440, 96}},
      {"a larger screen at 175 % left of one at 100 %", 96, {0, 0, 1280, 1024, 96}, {-3840, 0, 3840, 2160, 168}},
  };
  for (const auto& c : cases) {
    backend.dpi = c.desktopDpi;
    const ui::DpiScale desktop{c.desktopDpi};
    const auto monitor = [&desktop](const Screen& s, bool primary) {
      const ui::TwipsRect bounds{desktop.Twips(s.left), desktop.Twips(s.top), desktop.Twips(s.left + s.width),
                                 desktop.Twips(s.top + s.height)};
      return ui::Monitor{bounds, bounds, primary, s.dpi};
    };
    backend.monitors = {monitor(c.primary, true), monitor(c.other, false)};
    lock::Form7& f = Start();
    backend.DoEvents();  // what the window does once Windows gave it the other scale

    const ui::DpiScale own = ui::ScaleOf(f);
    EXPECT_EQ(own.dpi, c.other.dpi) << c.what << ": the larger monitor holds the window";
    const int left = std::min(c.primary.left, c.other.left), top = std::min(c.primary.top, c.other.top);
    const int right = std::max(c.primary.left + c.primary.width, c.other.left + c.other.width);
    const int bottom = std::max(c.primary.top + c.primary.height, c.other.top + c.other.height);
    EXPECT_EQ(desktop.Pixels(f.Left()), left) << c.what;
    EXPECT_EQ(desktop.Pixels(f.Top()), top) << c.what;
    EXPECT_EQ(own.Pixels(f.Width()), right - left) << c.what;
    EXPECT_EQ(own.Pixels(f.Height()), bottom - top) << c.what;

    const ui::TwipsRect area = f.PasswordArea();
    EXPECT_NEAR(own.Pixels((area.left + area.right) / 2), c.primary.left - left + c.primary.width / 2, 1) << c.what;
    EXPECT_NEAR(own.Pixels((area.top + area.bottom) / 2), c.primary.top - top + c.primary.height / 2, 1) << c.what;
    EXPECT_LE(own.Pixels(f.Label1.Left() + f.Label1.Width()), c.primary.left - left + c.primary.width)
        << c.what << ": the clock stands on the primary monitor";
    form.reset();
  }
}

TEST_F(Form7Test, KeepsComingToTheFront) {
  lock::Form7& f = Start();
  const int before = backend.SyncCount(f, ui::Prop::Front);
  backend.Advance(500);
  EXPECT_GE(backend.SyncCount(f, ui::Prop::Front) - before, 9);
}

}  // namespace
