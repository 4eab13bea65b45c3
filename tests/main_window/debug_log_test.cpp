// The debug log: a step that is skipped when the system refuses it leaves
// exactly one line, whichever path it is on, and a start and an exit where
// nothing fails leave none.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/debug_log.h"
#include "extras/windows_extras.h"
#include "listutil/list_tools.h"
#include "lock/form7.h"
#include "lock/handover.h"
#include "lock/lockdown.h"
#include "monitor/disk_activity.h"
#include "password/password_hash.h"
#include "settings/settings.h"
#include "tasks/opened_handles.h"
#include "tasks/process_actions.h"
#include "tests/main_window/fixture.h"

namespace {

// The lines written while it lives, from any thread.
class CapturedLog {
 public:
  // The store is cleared under the lock before Keep becomes the sink. All instances share the
  // static store, and the destructor removes the sink, so only one should live at a time.
  CapturedLog() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    common::SetDebugSink(&Keep);
  }
  // Removing the sink stops lines from later tests landing in the store.
  ~CapturedLog() { common::SetDebugSink(nullptr); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // Returns a copy made under the lock, so a thread still logging cannot change it while the test
  // compares.
  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  static void Keep(std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  }
  // Static because Keep is a plain function handed to SetDebugSink and has no object to write
  // into.
  static inline std::mutex mutex_;
  static inline std::vector<std::string> lines_;
};

// Declared ahead so LoggedPath can hold a callable that takes the fixture.
class DebugLogTest;

// One case: its test name, the expected line without the prefix, and the action that makes the
// step fail.
struct LoggedPath {
  const char* name;
  const char* line;  // what the failure leaves
  std::function<void(DebugLogTest&)> fail;  // makes the step fail and takes it
};
// gtest finds this PrintTo by argument lookup and prints the case's name in failure messages
// instead of the struct's bytes.
void PrintTo(const LoggedPath& path, std::ostream* out) { *out << path.name; }

// The using-declarations make the fixture's protected members public, so the lambdas in kPaths can
// reach them through a DebugLogTest&.
class DebugLogTest : public Form5Fixture, public ::testing::WithParamInterface<LoggedPath> {
 public:
  using Form5Fixture::appFolder;
  using Form5Fixture::backend;
  using Form5Fixture::form;
  using Form5Fixture::machine;
  using Form5Fixture::platformBundle;
  using Form5Fixture::RunPostedWhile;
  using Form5Fixture::SetMemoryMB;
  using Form5Fixture::Start;

  void Write(std::string_view key, std::string_view value) {
    machine.settings.Write(common::kSettingsApplication, settings::kSettingsSection, key, value);
  }
  // A run of the memory optimizer asked for from the tray: less free than
  // its amount (a quarter), more than the rules' threshold (a sixteenth).
  void FreeUpNow() {
    // 8192 MB total gives a quarter of 2048 and a sixteenth of 512; 1000 MB free lies between
    // them, so the run goes ahead.
    SetMemoryMB(8192, 1000);
    app::Form5& f = Start();
    backend.Choose(f.TrayForm()->free_up_menu);
  }
  // Builds storage directly, without a window, on the fake's settings and crypto: 4096 MB of
  // memory, the fake's folder and exe name, and 1000 password iterations.
  settings::SettingsStorage Storage() {
    settings::SettingsEnvironment environment;
    environment.totalMemoryMB = 4096;
    environment.appFolder = machine.os.appFolder;
    environment.exeName = machine.os.exeName;
    environment.passwordIterations = 1000;
    return settings::SettingsStorage(machine.settings, machine.crypto, environment);
  }
};

// Refuses one named power step, then runs the entry that reaches it; each of the three end-session
// cases meets a different step.
void EndSessionStep(DebugLogTest& t, const char* refused, extras::SessionEntry entry) {
  t.machine.power.refused.insert(refused);
  extras::WindowsExtras(t.platformBundle).Run(entry);
}

// Three cases expect the same debug-privilege line but reach it from different callers.
const LoggedPath kPaths[] = {
    {"ShutdownPrivilege", "enabling the shutdown privilege failed",
     [](DebugLogTest& t) { EndSessionStep(t, "Privilege", extras::SessionEntry::ShutDown); }},
    {"Suspend", "suspending failed",
     [](DebugLogTest& t) { EndSessionStep(t, "Suspend", extras::SessionEntry::StandBy); }},
    {"EndSession", "ending the session failed",
     [](DebugLogTest& t) { EndSessionStep(t, "EndSession", extras::SessionEntry::LogOff); }},
    {"ScreenSaver", "starting a screen saver failed",
     [](DebugLogTest& t) {
       // One saver file in the system folder, so install_screen_savers[0] is a real entry and not
       // the greyed dash.
       t.machine.extras.folders[t.machine.os.systemFolder] = {"bubbles.scr"};
       t.machine.extras.screenSaverFails = true;
       app::Form5& f = t.Start();
       t.backend.Choose(*f.TrayForm()->install_screen_savers[0]);
     }},
    {"TaskManagerPolicy", "switching the task manager off while locked failed",
     [](DebugLogTest& t) {
       t.machine.policy.refuseWrites = true;
       // The lockdown is applied on its own, with every policy write refused.
       lock::Lockdown(t.machine.shell, t.machine.policy, lock::HandOverSection(t.machine.settings)).Apply();
     }},
    {"LockKeys", "filtering the keys while locked failed",
     [](DebugLogTest& t) {
       t.machine.keyFilter.refuse = true;
       lock::HandOverSection(t.machine.settings)
           .Write(lock::key::Password, *password::HashPassword(t.machine.crypto, "secret", 10));
       lock::Form7 vesrin(t.platformBundle, "\"C:\\Vesrin.exe\" /start");
       vesrin.Show();
     }},
    {"KillPrivilege", "enabling the debug privilege failed",
     [](DebugLogTest& t) {
       t.machine.processes.debugPrivilegeRefused = true;
       t.machine.processes.Add(100, "a.exe");
       // The result is discarded; only the log line counts.
       static_cast<void>(tasks::KillProcess(t.machine.processes, 100));
     }},
    {"ProcessListPrivilege", "enabling the debug privilege failed",
     [](DebugLogTest& t) {
       t.machine.processes.debugPrivilegeRefused = true;
       // Showing the task manager section builds the process list, which asks for the privilege.
       t.Start().ShowSection(static_cast<int>(app::Section::TaskManager));
     }},
    {"OpenedHandlesPrivilege", "enabling the debug privilege failed",
     [](DebugLogTest& t) {
       t.machine.processes.debugPrivilegeRefused = true;
       // Constructing the object is enough to reach the refused privilege.
       tasks::clsOpenedHandles handles(t.machine.processes, t.machine.processObjects);
     }},
    {"HelpIndex", "opening the help index failed",
     [](DebugLogTest& t) {
       t.machine.os.shellOpenFails = true;
       t.backend.Choose(t.Start().help_file_menu);
     }},
    {"DownloadPage", "opening the download page failed",
     [](DebugLogTest& t) {
       t.machine.os.shellOpenFails = true;
       // The answer ends in the version text 99.0, so the check finds an update and asks; the
       // scripted Yes then tries to open the page.
       t.machine.web.answers["https://www.tarvel-soft.com/quillon.dat"] = std::string("\x08\x00\x04\x00", 4) + "99.0";
       app::Form5& f = t.Start();
       t.backend.ScriptAnswer(ui::MsgBoxResult::Yes);
       t.backend.Choose(f.Find_update_menu);
       // The check runs off the window thread; messages are run until its box appears.
       t.RunPostedWhile([&t] { return t.backend.ShownBoxes().empty(); });
     }},
    {"SkinEditor", "starting the skin editor failed",
     [](DebugLogTest& t) {
       // A file of that name beside the program, so Command14 gets as far as the shell open that
       // fails.
       std::ofstream(t.appFolder / "Huevane.exe") << "MZ";
       t.machine.os.shellOpenFails = true;
       t.backend.Click(t.Start().Options.Command14);
     }},
    {"MemoryRunException", "the memory run stopped: no room",
     [](DebugLogTest& t) {
       // The exception stops the run, and its what() text ends the logged line.
       t.machine.memory.onCommit = [] { throw std::runtime_error("no room"); };
       t.FreeUpNow();
     }},
    {"MemoryRunUnknownException", "the memory run stopped on an exception of an unknown type",
     [](DebugLogTest& t) {
       // An int is not a std::exception, so the line can carry no message.
       t.machine.memory.onCommit = [] { throw 42; };
       t.FreeUpNow();
     }},
    {"RunSound", "playing the run's sound failed",
     [](DebugLogTest& t) {
       // The sound is played only when this setting is "1".
       t.Write("PlaySound", "1");
       t.machine.os.soundFails = true;
       t.FreeUpNow();
     }},
    {"WebSearch", "opening a web search failed",
     [](DebugLogTest& t) {
       t.machine.os.shellOpenFails = true;
       ui::Form owner("Form5");
       // ListTools is built on a bare owner form, without the main window.
       listutil::ListTools(owner, t.machine.os, t.machine.clock, t.machine.shellFolders)
           .SearchWeb(listutil::SearchEngine::Google, {"notepad.exe", {}});
     }},
    {"RunValueWrite", "writing the Run value failed",
     [](DebugLogTest& t) {
       // Writes fail from the start, so turning start-up on fails when it writes the Run value.
       t.machine.settings.writesFail = true;
       settings::SettingsStorage storage = t.Storage();
       settings::Settings wanted = storage.Defaults();
       wanted.startOnWindowsStartUp = true;
       storage.SaveSettings(wanted);
     }},
    {"RunValueDelete", "deleting the Run value failed",
     [](DebugLogTest& t) {
       // The first save goes through with writes working; only the second, which turns start-up
       // off, meets the failure.
       settings::SettingsStorage storage = t.Storage();
       settings::Settings wanted = storage.Defaults();
       storage.SaveSettings(wanted);
       t.machine.settings.writesFail = true;
       wanted.startOnWindowsStartUp = false;
       storage.SaveSettings(wanted);
     }},
    {"DiskCounters", "switching the disk counters on failed",
     [](DebugLogTest& t) {
       t.machine.drives.drives = {{"C:\\", platform::fake::FakeDrives::Drive{}}};
       // One drive whose query fails, and a run that fails, so switching the counters on fails;
       // one sample follows the init.
       t.machine.drives.drives["C:\\"].status = platform::DiskQueryStatus::RequestFailed;
       t.machine.os.runSucceeds = false;
       monitor::DiskActivitySampler sampler(t.machine.drives, t.machine.os);
       sampler.InitDiskCounters();
       sampler.DiskActivity(0);
     }},
    {"Shortcuts", "saving the shortcuts failed",
     [](DebugLogTest& t) {
       const std::string file = t.machine.os.appFolder + "\\shortcuts.srt";
       // The shortcuts file exists but cannot be written; the save happens when the session ends.
       t.machine.launcher.files[file] = "";
       t.machine.launcher.unwritable = {file};
       t.Start();
       // The session still ends despite the failed save.
       EXPECT_TRUE(t.backend.EndSession(*t.form));
     }},
};

TEST_P(DebugLogTest, AFailureOnTheStepLeavesOneLine) {
  const CapturedLog log;
  GetParam().fail(*this);
  // The whole log is compared, so a second line or a missing prefix fails the case.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Quillon: " + std::string(GetParam().line)});
}

// Each case is named after its path's name.
INSTANTIATE_TEST_SUITE_P(Paths, DebugLogTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<LoggedPath>& info) { return std::string(info.param.name); });

using QuietStartTest = Form5Fixture;

// Every page shown, a few ticks, the exit: on a machine where nothing fails
// there is nothing to trace.
TEST_F(QuietStartTest, ANormalStartAndExitLeaveNoLine) {
  // Created before Start, so lines written while loading are caught too.
  const CapturedLog log;
  ShipEnglish();
  app::Form5& f = Start();
  f.Show();
  using app::Section;
  for (const Section section :
       {Section::Performance, Section::Drives, Section::TaskManager, Section::SpecialFolders, Section::Options,
        Section::Startup, Section::AddOns, Section::Drivers, Section::Shortcuts, Section::Services,
        Section::Connections, Section::Network}) {
    f.ShowSection(static_cast<int>(section));
    // 2000 ms on each section lets its timers tick at least once.
    backend.Advance(2000);
  }
  EXPECT_TRUE(backend.EndSession(f));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

}  // namespace
