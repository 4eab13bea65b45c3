// Record and restore: the lock puts back exactly what it changed, whoever
// restores it and however the lock ended.
#include "lock/lockdown.h"

#include <gtest/gtest.h>

#include <optional>

#include "lock/handover.h"
#include "platform/fake/fake_platform.h"

namespace {

using platform::ShellWindow;

// Each call to Lockdown() builds a new object over the same fake shell, policy and settings. Only
// what is kept in the handover section carries from an Apply to a later Restore.
struct Machine {
  platform::fake::FakeMachine fake;
  lock::Lockdown Lockdown() {
    return lock::Lockdown(fake.shell, fake.policy, lock::HandOverSection(fake.settings));
  }
  // An absent value reads as nullopt, which lets the cases tell "no policy" apart from a policy of
  // 0.
  std::optional<std::uint32_t> Policy() { return fake.policy.Read(lock::kTaskManagerPolicy); }
  bool TaskBarShown() { return fake.shell.IsVisible(ShellWindow::TaskBar); }
  bool StartEnabled() { return fake.shell.IsEnabled(ShellWindow::StartButton); }
};

TEST(VesrinLockdown, LocksThenPutsBackExactlyWhatItFound) {
  const struct {
    const char* what;
    bool taskBarShown;
    bool startEnabled;
    std::optional<std::uint32_t> policy;
  } cases[] = {
      {"ordinary desktop, no policy", true, true, std::nullopt},
      {"policy 0", true, true, 0u},
      {"policy already 1", true, true, 1u},
      {"task bar hidden before", false, true, std::nullopt},
      {"Start button off before", true, false, 0u},
      {"another policy number", true, true, 7u},
  };
  for (const auto& c : cases) {
    // A new Machine per case keeps one case's record from leaking into the next.
    Machine machine;
    machine.fake.shell.windows[ShellWindow::TaskBar].visible = c.taskBarShown;
    machine.fake.shell.windows[ShellWindow::StartButton].enabled = c.startEnabled;
    if (c.policy) machine.fake.policy.values[std::string(lock::kTaskManagerPolicy)] = *c.policy;

    // Whatever the starting state, Apply leaves the task bar hidden, Start disabled and the policy
    // at 1.
    machine.Lockdown().Apply();
    EXPECT_FALSE(machine.TaskBarShown()) << c.what;
    EXPECT_FALSE(machine.StartEnabled()) << c.what;
    EXPECT_EQ(machine.Policy(), 1u) << c.what;

    // Restored from a fresh object, as QuillonManager does after a crash.
    machine.Lockdown().Restore();
    // Restore puts back each recorded value: a policy that was absent is removed again, and 7
    // returns as 7.
    EXPECT_EQ(machine.TaskBarShown(), c.taskBarShown) << c.what;
    EXPECT_EQ(machine.StartEnabled(), c.startEnabled) << c.what;
    EXPECT_EQ(machine.Policy(), c.policy) << c.what;
    // Nothing is left to restore a second time.
    EXPECT_FALSE(machine.Lockdown().Restore()) << c.what;
  }
}

// The second Apply must keep the first record rather than record the locked-down state. Otherwise
// Restore would bring back a hidden task bar and policy 1.
TEST(VesrinLockdown, ASecondLockKeepsTheRecordOfAFirstThatWasNeverRestored) {
  Machine machine;
  machine.fake.policy.values[std::string(lock::kTaskManagerPolicy)] = 0;
  machine.Lockdown().Apply();
  // The first lock was killed and nobody restored; a second lock starts on
  // the locked-down desktop.
  machine.Lockdown().Apply();
  EXPECT_TRUE(machine.Lockdown().Restore());
  EXPECT_TRUE(machine.TaskBarShown());
  EXPECT_TRUE(machine.StartEnabled());
  EXPECT_EQ(machine.Policy(), 0u);
}

// With settings writes failing, nothing can be recorded, so Apply changes neither the shell nor
// the policy.
TEST(VesrinLockdown, ChangesNothingItCannotRecord) {
  Machine machine;
  machine.fake.settings.writesFail = true;
  machine.Lockdown().Apply();
  EXPECT_TRUE(machine.TaskBarShown());
  EXPECT_TRUE(machine.StartEnabled());
  EXPECT_EQ(machine.Policy(), std::nullopt);
}

// A refused policy write leaves the record in place, so a later Restore can retry it and report
// success.
TEST(VesrinLockdown, APolicyThatCouldNotBePutBackStaysRecorded) {
  Machine machine;
  machine.Lockdown().Apply();
  machine.fake.policy.refuseWrites = true;
  machine.Lockdown().Restore();
  EXPECT_EQ(machine.Policy(), 1u);
  machine.fake.policy.refuseWrites = false;
  EXPECT_TRUE(machine.Lockdown().Restore());
  EXPECT_EQ(machine.Policy(), std::nullopt);
}

// Missing shell windows do not stop the policy step from being applied and restored.
TEST(VesrinLockdown, AMissingTaskBarIsNoReasonToFail) {
  Machine machine;
  machine.fake.shell.windows[ShellWindow::TaskBar].exists = false;
  machine.fake.shell.windows[ShellWindow::StartButton].exists = false;
  machine.Lockdown().Apply();
  EXPECT_EQ(machine.Policy(), 1u);
  machine.Lockdown().Restore();
  EXPECT_EQ(machine.Policy(), std::nullopt);
}

}  // namespace
