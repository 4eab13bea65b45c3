#pragma once
// In-memory doubles of every platform family. Tests script a machine by
// setting the public fields; every call is answered from them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/call_gate.h"
#include "platform/fake/fake_file_trust.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_memory.h"
#include "platform/fake/fake_memory_trim.h"
#include "platform/fake/fake_process_objects.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_scheduled_tasks.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_services.h"
#include "platform/fake/fake_settings_store.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/portable_crypto.h"
#include "platform/platform.h"

namespace platform::fake {

class FakeSystemFigures final : public SystemFigures {
 public:
  std::optional<BasicInformation> basic = BasicInformation{2};
  std::optional<TimeOfDayInformation> timeOfDay = TimeOfDayInformation{0};
  std::optional<PerformanceInformation> performance = PerformanceInformation{0};
  unsigned processorCount = 2;
  // None unless a test gives them, as on a system that does not say.
  std::optional<std::vector<ProcessorTimes>> processorTimes;
  std::optional<MemoryStatus> memory = MemoryStatus{
      50, 4ull << 30, 2ull << 30, 6ull << 30, 4ull << 30, 128ull << 40, 100ull << 40};
  std::uint64_t tickCount = 0;
  int memoryQueries = 0;

  // Moves the clock by ms and adds idle time as if the processors were busy
  // `busyPercent` of it.
  void Advance(std::int64_t ms, int busyPercent);

  std::optional<BasicInformation> QueryBasicInformation() override { return basic; }
  std::optional<TimeOfDayInformation> QueryTimeOfDay() override { return timeOfDay; }
  std::optional<PerformanceInformation> QueryPerformance() override { return performance; }
  std::optional<std::vector<ProcessorTimes>> QueryProcessorTimes() override { return processorTimes; }
  unsigned ProcessorCount() override { return processorCount; }
  std::optional<MemoryStatus> QueryMemoryStatus() override {
    ++memoryQueries;
    return memory;
  }
  std::uint64_t TickCount() override { return tickCount; }
};

class FakePerfCounters final : public PerfCounters {
 public:
  bool serviceWorks = true;
  // Localized names by index; a missing index fails the lookup.
  std::map<std::uint32_t, std::string> names{{238, "Processor"}, {6, "% Processor Time"}};
  // Paths that can be added, with the value they read.
  std::map<std::string, double> values;
  int collects = 0;
  std::vector<std::string> added;  // every path added, in order

  std::unique_ptr<CounterQuery> OpenQuery() override;
  std::optional<std::string> LookupNameByIndex(std::uint32_t index) override;
};

class FakeDrives final : public Drives {
 public:
  struct Drive {
    DriveType type = DriveType::Fixed;
    DiskQueryStatus status = DiskQueryStatus::Ok;
    DiskPerformance record;
    bool ready = true;  // a medium is in and answers
    VolumeFigures figures{VolumeSpace{100ull << 30, 40ull << 30}, VolumeLabel{"SYSTEM", "NTFS", 0x1A2B3C4D},
                          VolumeClusters{8, 512, 10485760, 26214400}};
  };
  std::map<std::string, Drive> drives{{"C:\\", Drive{}}};  // keyed by root
  int queries = 0;

  std::vector<std::string> LogicalDriveStrings() override;
  DriveType DriveTypeOf(std::string_view root) override;
  DiskPerformanceResult QueryDiskPerformance(std::string_view deviceName) override;
  VolumeFigures ReadVolume(std::string_view root) override;
  bool CanListRoot(std::string_view root) override;

  // Held, a drive's root waits at it before it answers, as a sleeping disk
  // or a far share does. Declared last, so that it outlives nothing a call
  // uses (CallGate::Call).
  CallGate gate;
};

// An interface table and adapter list the test writes.
class FakeNetwork final : public Network {
 public:
  std::optional<std::vector<InterfaceRow>> rows = std::vector<InterfaceRow>{};
  std::vector<AdapterAddresses> adapters;
  int tableReads = 0;

  std::optional<std::vector<InterfaceRow>> ReadInterfaceTable() override {
    ++tableReads;
    return rows;
  }
  std::vector<AdapterAddresses> ReadAdapters() override { return adapters; }
};

class FakeOs final : public Os {
 public:
  std::uint32_t version = 0x1DB10106;  // 6.1.7601
  std::optional<bool> admin = true;
  bool otherInstanceRunning = false;
  std::string systemFolder = "C:\\windows\\system32\\";
  std::string windowsFolder = "C:\\windows\\";
  std::string appFolder = "C:\\Program Files\\Quillon Manager";
  std::string exeName = "QuillonManager";
  bool runSucceeds = true;
  std::vector<std::string> runs;  // "path arguments" of every program run
  std::vector<std::chrono::milliseconds> runLimits;  // how long each run was waited for at most
  std::vector<std::string> opened;  // every file opened with its program
  std::vector<std::string> propertiesShown;  // every file whose properties sheet was asked for
  std::optional<SystemError> propertiesRefusal;  // the shell's answer to every such request
  std::string userName = "tester";
  std::optional<std::string> lastShutdown;
  std::vector<std::string> sounds;  // every wave file played

  std::uint32_t Version() override { return version; }
  std::optional<bool> IsUserAdmin() override { return admin; }
  bool ClaimSingleInstance(std::string_view) override { return !otherInstanceRunning; }
  std::string SystemFolder() override { return systemFolder; }
  std::string WindowsFolder() override { return windowsFolder; }
  std::string AppFolder() override { return appFolder; }
  std::string ExeName() override { return exeName; }
  common::NumberSeparators separators;  // the user's number format
  common::NumberSeparators UserNumberSeparators() override { return separators; }
  bool RunHiddenAndWait(std::string_view exePath, std::string_view arguments,
                        std::chrono::milliseconds limit) override;
  std::string UserName() override { return userName; }
  std::optional<std::string> LastShutdownText() override { return lastShutdown; }
  bool shellOpenFails = false;  // nothing opens what is asked
  bool ShellOpen(std::string_view path) override {
    opened.emplace_back(path);
    return !shellOpenFails;
  }
  std::optional<SystemError> ShowFileProperties(std::string_view path) override {
    propertiesShown.emplace_back(path);
    return propertiesRefusal;
  }
  bool soundFails = false;  // a file that cannot be played
  bool PlaySoundSync(std::string_view wavPath) override {
    sounds.emplace_back(wavPath);
    return !soundFails;
  }
  // Waits take no time; a test moves its clock or its services here.
  std::function<void(std::chrono::milliseconds)> onSleep;
  std::vector<std::chrono::milliseconds> sleeps;
  void Sleep(std::chrono::milliseconds duration) override {
    sleeps.push_back(duration);
    if (onSleep) onSleep(duration);
  }
  // The fake machine's code page is Latin-1 (every byte is its own code point).
  std::string AnsiToUtf8(std::string_view bytes) override;

  // Hidden programs (the task scheduler) wait here while a test holds it.
  // Declared last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate runGate;
};

class FakeWmi final : public Wmi {
 public:
  bool reachable = true;
  std::vector<std::string> namespacesConnected;
  // Rows answered for a query text.
  std::map<std::string, std::vector<WmiRow>, std::less<>> rows;

  std::unique_ptr<WmiConnection> Connect(std::string_view namespacePath) override;
};

// A keyboard whose key events the test makes. Events reach the owner at once,
// with the chord keys as the test holds them in `down`.
class FakeKeyboard final : public Keyboard {
 public:
  bool Watch(KeyHandler onKey, LostHandler onLost) override {
    Unhook();
    if (refuseHook) return false;
    onKey_ = std::move(onKey);
    onLost_ = std::move(onLost);
    return true;
  }
  void Unhook() override {
    onKey_ = nullptr;
    onLost_ = nullptr;
  }
  bool IsDown(int virtualKey) override { return down.contains(virtualKey); }

  bool Hooked() const { return static_cast<bool>(onKey_); }
  // A press or a release of `virtualKey`, as the hook hears it.
  void Press(int virtualKey) {
    down.insert(virtualKey);
    Send(virtualKey, true);
  }
  void Release(int virtualKey) {
    down.erase(virtualKey);
    Send(virtualKey, false);
  }
  // The system drops the hook, as Windows does with one that kept it waiting.
  void LoseHook() {
    LostHandler lost = std::move(onLost_);
    Unhook();
    if (lost) lost();
  }

  bool refuseHook = false;
  std::set<int> down;

 private:
  void Send(int virtualKey, bool pressed) {
    if (!onKey_) return;
    onKey_(KeyEvent{virtualKey, pressed, down.contains(vk::LeftControl), down.contains(vk::LeftAlt),
                    down.contains(vk::RightAlt)});
  }

  KeyHandler onKey_;
  LostHandler onLost_;
};

// Files with the details a test gives them; any other path has none.
class FakeFileVersions final : public FileVersions {
 public:
  FileInfo GetFileInfo(const std::string& path) override {
    const auto it = files.find(path);
    FileInfo info = it == files.end() ? FileInfo{} : it->second;
    info.path = path;
    return info;
  }
  std::map<std::string, FileInfo> files;
};

// The policy values by name; `refuseWrites` makes every change fail.
class FakeSystemPolicy final : public SystemPolicy {
 public:
  std::map<std::string, std::uint32_t, std::less<>> values;
  bool refuseWrites = false;

  std::optional<std::uint32_t> Read(std::string_view name) override {
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
  bool Write(std::string_view name, std::uint32_t value) override {
    if (refuseWrites) return false;
    values[std::string(name)] = value;
    return true;
  }
  bool Remove(std::string_view name) override {
    if (refuseWrites) return false;
    if (const auto it = values.find(name); it != values.end()) values.erase(it);
    return true;
  }
};

// The hook's rule, kept so a test can ask it about any key.
class FakeKeyFilter final : public KeyFilter {
 public:
  bool refuse = false;
  KeyRule rule = nullptr;

  bool Install(KeyRule newRule) override {
    if (refuse) return false;
    rule = newRule;
    return true;
  }
  void Remove() override { rule = nullptr; }
  bool Installed() const override { return rule != nullptr; }
  // What the desktop would get: true when the key went on to the programs.
  bool Passes(const FilteredKey& key) const { return !rule || !rule(key); }
};

// Programs that "run" until the test ends them.
class FakePrograms final : public Programs {
 public:
  struct Run {
    std::string exePath;
    std::string arguments;
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
  };
  std::vector<Run> runs;
  bool refuse = false;

  std::unique_ptr<StartedProgram> Start(std::string_view exePath, std::string_view arguments) override;
  // The last program started ends (exits, crashes or is killed).
  void EndLast() {
    if (!runs.empty()) *runs.back().ended = true;
  }
};

// A clock that shows what the test sets.
class FakeLocalClock final : public LocalClock {
 public:
  std::string date = "Tuesday, 3 March 2026";
  std::string time = "21:57:03";
  std::string LongDateNow() override { return date; }
  std::string LongTimeNow() override { return time; }
};

// TCP tables the test writes. `afterRead` runs after every read, so a test
// can make a table grow between the size question and the read.
class FakeTcpTables final : public TcpTables {
 public:
  std::vector<TcpConnection> v4;
  std::vector<TcpConnection> v6;
  bool fails = false;
  std::set<IpFamily> failingFamilies;  // fail while the others read
  std::function<void(IpFamily)> afterRead;
  int reads = 0;

  TcpTableRead Read(IpFamily family, std::size_t capacity) override;
};

// One scripted machine with every family, ready to hand out as a Platform.
struct FakeMachine {
  FakeSystemFigures system;
  FakePerfCounters counters;
  FakeDrives drives;
  FakeOs os;
  FakeWmi wmi;
  FakeSettingsStore settings;
  portable::PortableCrypto crypto;
  FakeMemory memory;
  FakeKeyboard keyboard;
  FakeFileVersions files;
  FakeNetwork network;
  FakeShellWindows shell;
  FakeSystemPolicy policy;
  FakeKeyFilter keyFilter;
  FakePrograms programs;
  FakeLocalClock clock;
  FakeShellExtras extras;
  FakeDisplayModes display;
  FakePower power;
  FakeProcesses processes;
  FakeFileIcons icons;
  FakeServices services;
  FakeRegistry registry;
  FakeShell shellFolders;
  FakeProcessObjects processObjects;
  FakeTcpTables tcp;
  FakeLauncher launcher;
  FakeWeb web;
  FakeClipboard clipboard;
  FakeScheduledTasks scheduledTasks;
  FakeMemoryTrim trim;
  FakeFileTrust trust;

  Platform AsPlatform() {
    return Platform{system,  counters, drives,    os,       wmi,   settings, crypto,  memory,
                    keyboard, files,   network,   shell,    policy, keyFilter, programs, clock,
                    extras,  display,  power,     processes, icons, services, registry, shellFolders,
                    processObjects, tcp, launcher, web, clipboard, scheduledTasks, trim, trust};
  }
};

}  // namespace platform::fake
