// Ending processes, changing priorities and opening the registry editor.
#include "tasks/process_actions.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace tasks {
namespace {

constexpr const char* kRegeditKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit";

class ProcessActionsTest : public ::testing::Test {
 protected:
  ProcessActionsTest() { machine.processes.Add(0, "[System Process]"); }
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
};

using Outcome = platform::Termination::Outcome;

TEST_F(ProcessActionsTest, KillProcessEndsOnlyTheProcessTheCallerSaw) {
  auto& process = machine.processes.Add(100, "a.exe");
  const std::uint64_t seen = process.times.creation;
  EXPECT_EQ(KillProcess(machine.processes, 100, 0, seen + 1).outcome, Outcome::Gone) << "another process has the ID now";
  EXPECT_NE(machine.processes.Find(100), nullptr);
  EXPECT_TRUE(KillProcess(machine.processes, 100, 0, seen).Ended());
  EXPECT_EQ(machine.processes.Find(100), nullptr);
  EXPECT_EQ(KillProcess(machine.processes, 100, 0, seen).outcome, Outcome::Gone) << "already gone";
  EXPECT_EQ(KillProcess(machine.processes, 0).outcome, Outcome::Gone);
  EXPECT_GE(machine.processes.debugPrivilegeRequests, 1);
}

TEST_F(ProcessActionsTest, KillProcessByWindowEndsTheWindowsProcess) {
  machine.processes.Add(100, "a.exe");
  machine.processes.Add(200, "b.exe");
  machine.processes.windows = {{77, 200, false, false, true, "B", "B", 0}};
  EXPECT_TRUE(KillProcess(machine.processes, 100, 77).Ended());
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{200});
  EXPECT_EQ(KillProcess(machine.processes, 100, 78).outcome, Outcome::Gone) << "a window that is gone ends nothing";
}

TEST_F(ProcessActionsTest, ARefusalNamesTheProcessAndTheSystemsReasonAndAGoneOneIsNone) {
  machine.processes.Add(100, "a.exe").terminable = false;
  machine.processes.Add(200, "b.exe").terminable = false;
  EndRefusals refusals;
  refusals.Note(KillProcess(machine.processes, 300), "gone.exe", 300);
  refusals.Tell();
  EXPECT_TRUE(backend.ShownBoxes().empty()) << "a process that was gone already is not refused";
  refusals.Note(KillProcess(machine.processes, 100), "a.exe", 100);
  refusals.Note(KillProcess(machine.processes, 200), "b.exe", 200);
  refusals.Tell();
  ASSERT_EQ(backend.ShownBoxes().size(), 1u) << "one box for all of them";
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "The process \"a.exe\" (ID 100) could not be ended:\r5 - Access is denied.\r\r"
            "The process \"b.exe\" (ID 200) could not be ended:\r5 - Access is denied.");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Exclamation);
  EXPECT_NE(machine.processes.Find(100), nullptr);
}

TEST_F(ProcessActionsTest, PriorityShowsTheClassTheProcessGot) {
  auto& process = machine.processes.Add(100, "a.exe");
  process.grantedInstead[platform::priority::RealTime] = platform::priority::High;
  const struct {
    int entry;
    const char* shown;
  } cases[] = {{0, "Idle"}, {1, "Normal"}, {2, "High"}, {3, "High"}};
  for (const auto& c : cases)
    EXPECT_EQ(SetProcessPriority(machine.processes, 100, PriorityClassOfEntry(c.entry), process.times.creation),
              c.shown)
        << c.entry;
  EXPECT_EQ(SetProcessPriority(machine.processes, 999, platform::priority::Idle, 0), "") << "no such process";
  process.readable = false;
  EXPECT_EQ(SetProcessPriority(machine.processes, 100, platform::priority::Idle, 0), "") << "cannot be opened";
  EXPECT_EQ(process.priorityClass, platform::priority::High);
}

TEST_F(ProcessActionsTest, PriorityIsSetOnlyOnTheProcessTheCallerSaw) {
  auto& process = machine.processes.Add(100, "a.exe");
  const std::uint64_t seen = process.times.creation;
  // The process the caller saw ended and its ID went to another.
  process.times.creation = seen + 1;
  EXPECT_EQ(SetProcessPriority(machine.processes, 100, platform::priority::RealTime, seen), "");
  EXPECT_EQ(process.priorityClass, platform::priority::Normal) << "the stranger keeps its class";
  EXPECT_EQ(SetProcessPriority(machine.processes, 100, platform::priority::High, seen + 1), "High");
}

TEST_F(ProcessActionsTest, EndProcessesByNameSparesOtherUsersAndSessions) {
  machine.processes.Add(100, "regedit.exe");
  machine.processes.Add(200, "REGEDIT.EXE");
  machine.processes.Add(300, "regedit.exe").ownerSid = "S-1-5-21-2000";
  machine.processes.Add(400, "regedit.exe").session = 2;
  machine.processes.Add(500, "notepad.exe");
  EndProcessesByName(machine.processes, "regedit.exe");
  EXPECT_EQ(machine.processes.terminated, (std::vector<platform::ProcessId>{100, 200}));
}

TEST_F(ProcessActionsTest, ShowInRegistryHandsTheKeyToAFreshEditor) {
  machine.registry.CreateKey(platform::registry_root::CurrentUser, kRegeditKey);
  machine.processes.Add(100, "regedit.exe");
  EXPECT_EQ(ShowInRegistry(machine.processes, machine.registry, machine.os, machine.launcher,
                           "HKEY_CLASSES_ROOT\\CLSID\\{1234}\tSome add-on"),
            RegistryShowing::Shown);
  const auto lastKey = machine.registry.Read(platform::registry_root::CurrentUser, kRegeditKey, "LastKey",
                                               platform::RegistryView::Native);
  ASSERT_TRUE(lastKey.has_value());
  EXPECT_STREQ(lastKey->text.c_str(), "\\HKEY_CLASSES_ROOT\\CLSID\\{1234}");
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{100});
  EXPECT_EQ(machine.launcher.started, (std::vector<platform::fake::FakeLauncher::Started>{{"C:\\windows\\regedit.exe", ""}}));
}

TEST_F(ProcessActionsTest, ShowInRegistryWithoutAKeyDoesNothing) {
  machine.registry.CreateKey(platform::registry_root::CurrentUser, kRegeditKey);
  machine.processes.Add(100, "regedit.exe");
  for (const char* blank : {"", "   ", "\tdescription only"})
    EXPECT_EQ(ShowInRegistry(machine.processes, machine.registry, machine.os, machine.launcher, blank), RegistryShowing::NoKey) << blank;
  EXPECT_TRUE(machine.processes.terminated.empty());
  EXPECT_TRUE(machine.launcher.started.empty());
}

TEST_F(ProcessActionsTest, ShowInRegistryMakesTheEditorsKeyWhenItHasNeverRun) {
  EXPECT_EQ(ShowInRegistry(machine.processes, machine.registry, machine.os, machine.launcher, "HKEY_LOCAL_MACHINE\\SYSTEM"),
            RegistryShowing::Shown);
  const auto lastKey = machine.registry.Read(platform::registry_root::CurrentUser, kRegeditKey, "LastKey",
                                             platform::RegistryView::Native);
  ASSERT_TRUE(lastKey.has_value());
  EXPECT_STREQ(lastKey->text.c_str(), "\\HKEY_LOCAL_MACHINE\\SYSTEM");
  EXPECT_EQ(machine.launcher.started.size(), 1u);
}

TEST_F(ProcessActionsTest, ShowInRegistrySaysSoAndSparesTheEditorsWhenTheKeyCannotBeWritten) {
  machine.processes.Add(100, "regedit.exe");
  for (const bool keyRefused : {true, false}) {
    SCOPED_TRACE(keyRefused ? "key refused" : "value refused");
    machine.registry.refusedKeys.clear();
    machine.registry.refusedWrites.clear();
    if (keyRefused)
      machine.registry.refusedKeys.insert(std::string(kRegeditKey));
    else
      machine.registry.refusedWrites.insert("LastKey");
    backend.ClearShownBoxes();
    EXPECT_EQ(ShowInRegistry(machine.processes, machine.registry, machine.os, machine.launcher, "HKEY_LOCAL_MACHINE\\SYSTEM"),
              RegistryShowing::NotHandedOver);
    ASSERT_EQ(backend.ShownBoxes().size(), 1u);
    EXPECT_NE(backend.ShownBoxes()[0].text.find("Regedit"), std::string::npos);
    EXPECT_TRUE(machine.launcher.started.empty());
  }
  EXPECT_TRUE(machine.processes.terminated.empty()) << "the user's editors are left alone";
}

TEST_F(ProcessActionsTest, AnEditorThatDoesNotStartIsReportedInTheSystemsWords) {
  machine.launcher.startFailure = platform::SystemError{2, "The system cannot find the file specified."};
  EXPECT_EQ(ShowInRegistry(machine.processes, machine.registry, machine.os, machine.launcher, "HKEY_LOCAL_MACHINE\\SYSTEM"),
            RegistryShowing::NotStarted);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "The registry editor could not be started.\r2 - The system cannot find the file specified.");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Critical);
}

TEST(EndProcessQuestionTest, AppendsTheNameAndTheClosingQuote) {
  EXPECT_EQ(EndProcessQuestion("Do you really want to end the process '", "notepad.exe"),
            "Do you really want to end the process 'notepad.exe';");
}

}  // namespace
}  // namespace tasks
