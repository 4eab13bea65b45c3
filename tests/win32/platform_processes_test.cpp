// The real process calls keep what the fake promises: a child started by the
// test is in the snapshot with its path, times, memory, owner and session,
// takes a new priority and is ended only while it is the process the caller
// saw; and the snapshot's figures are each process's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/utf.h"
#include "platform/win32/win32_file_icons.h"
#include "platform/win32/win32_processes.h"
#include "support/child_process.h"

namespace platform::win32 {
namespace {

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b)); });
}

const ProcessEntry* FindEntry(const std::vector<ProcessEntry>& snapshot, ProcessId id) {
  const auto entry = std::find_if(snapshot.begin(), snapshot.end(), [&](const ProcessEntry& e) { return e.id == id; });
  return entry == snapshot.end() ? nullptr : &*entry;
}

std::uint64_t CpuUnits(const ProcessTimes& times) { return times.kernel + times.user; }

// Keeps this thread busy until it has used `seconds` of processor time.
void BurnCpu(double seconds) {
  const auto threadCpu = [] {
    FILETIME creation{}, exit{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &creation, &exit, &kernel, &user);
    const auto units = [](const FILETIME& t) { return (std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
    return units(kernel) + units(user);
  };
  const std::uint64_t until = threadCpu() + static_cast<std::uint64_t>(seconds * 10'000'000);
  const ULONGLONG deadline = ::GetTickCount64() + 10'000;  // a starved machine still ends the test
  volatile std::uint64_t sink = 0;
  while (threadCpu() < until && ::GetTickCount64() < deadline)
    for (int i = 0; i < 100'000; ++i) sink = sink + static_cast<std::uint64_t>(i);
}

TEST(Win32ProcessesTest, ChildIsListedWithItsFigures) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  Win32Processes processes;
  const auto snapshot = processes.Snapshot();
  ASSERT_TRUE(snapshot);
  const auto entry = std::find_if(snapshot->begin(), snapshot->end(),
                                  [&](const ProcessEntry& e) { return e.id == child.Pid(); });
  ASSERT_NE(entry, snapshot->end());
  EXPECT_TRUE(EndsWithIgnoringCase(entry->name, "notepad.exe")) << entry->name;
  EXPECT_EQ(entry->parentId, ::GetCurrentProcessId());
  EXPECT_GE(entry->threads, 1u);

  EXPECT_EQ(common::Widen(processes.ImagePath(child.Pid())).size(), child.Path().size());
  EXPECT_TRUE(EndsWithIgnoringCase(processes.ImagePath(child.Pid()), "\\notepad.exe"));
  EXPECT_GT(entry->times.creation, 0u);
  EXPECT_LE(entry->times.creation, processes.SystemTimeNow());
  // Ending a process and setting its priority compare the row's creation
  // time, taken from the snapshot, with the one read through a handle.
  const auto times = processes.Times(child.Pid());
  ASSERT_TRUE(times);
  EXPECT_EQ(times->creation, entry->times.creation);
  EXPECT_GT(entry->memory.workingSet, 0u);
  EXPECT_GE(entry->memory.peakWorkingSet, entry->memory.workingSet);

  const std::string sid = processes.OwnerSid(child.Pid());
  EXPECT_TRUE(sid.starts_with("S-1-")) << sid;
  EXPECT_EQ(sid, processes.CurrentUserSid());
  EXPECT_FALSE(processes.AccountName(sid).empty());
  EXPECT_EQ(processes.SessionId(child.Pid()), processes.CurrentSessionId());
}

TEST(Win32ProcessesTest, PriorityReadsBackWhatWasSet) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  Win32Processes processes;
  const auto times = processes.Times(child.Pid());
  ASSERT_TRUE(times);
  for (std::uint32_t priorityClass : {priority::Idle, priority::High, priority::Normal}) {
    EXPECT_EQ(processes.SetPriorityClass(child.Pid(), priorityClass, times->creation), priorityClass);
    EXPECT_EQ(processes.PriorityClass(child.Pid()), priorityClass);
  }
  EXPECT_EQ(processes.SetPriorityClass(child.Pid(), priority::Idle, times->creation + 1), std::nullopt)
      << "another process than the one the caller saw";
  EXPECT_EQ(processes.PriorityClass(child.Pid()), priority::Normal);
}

// Each process's times and memory are its own: this process, after half a
// second of work, is not read as the idle child is.
TEST(Win32ProcessesTest, SnapshotCountsEachProcessesOwnTimeAndMemory) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  BurnCpu(0.5);
  Win32Processes processes;
  const auto snapshot = processes.Snapshot();
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->front().id, 0u) << "the idle pseudo-process comes first";
  EXPECT_EQ(std::count_if(snapshot->begin(), snapshot->end(), [](const ProcessEntry& e) { return e.id == 0; }), 1)
      << "and only there";
  const ProcessEntry* self = FindEntry(*snapshot, ::GetCurrentProcessId());
  const ProcessEntry* idle = FindEntry(*snapshot, child.Pid());
  ASSERT_NE(self, nullptr);
  ASSERT_NE(idle, nullptr);
  EXPECT_GE(CpuUnits(self->times), 3'000'000u) << "at least 0.3 s";
  EXPECT_GT(self->memory.workingSet, 0u);
  EXPECT_GT(self->memory.pagefileUsage, 0u);
  EXPECT_GE(self->threads, 1u);
  EXPECT_GE(self->handles, 1u);
  EXPECT_LT(CpuUnits(idle->times), CpuUnits(self->times));
  EXPECT_NE(idle->memory.workingSet, self->memory.workingSet);
  std::set<std::uint64_t> cpuFigures;
  for (const ProcessEntry& entry : *snapshot) cpuFigures.insert(CpuUnits(entry.times));
  EXPECT_GT(cpuFigures.size(), 1u) << "not one constant for every process";
}

TEST(Win32ProcessesTest, SnapshotCarriesEachProcessesTransferCounts) {
  // Transfers of our own: a file written and read back.
  wchar_t folder[MAX_PATH] = {}, path[MAX_PATH] = {};
  ASSERT_NE(::GetTempPathW(MAX_PATH, folder), 0u);
  ASSERT_NE(::GetTempFileNameW(folder, L"qio", 0, path), 0u);
  std::vector<char> block(256 * 1024, 'x');
  for (const DWORD access : {DWORD{GENERIC_WRITE}, DWORD{GENERIC_READ}}) {
    const HANDLE file = ::CreateFileW(path, access, 0, nullptr, OPEN_EXISTING, FILE_FLAG_WRITE_THROUGH, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD moved = 0;
    if (access == GENERIC_WRITE) {
      ::WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &moved, nullptr);
    } else {
      ::ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &moved, nullptr);
    }
    ::CloseHandle(file);
  }
  ::DeleteFileW(path);
  IO_COUNTERS before{}, after{};
  ASSERT_TRUE(::GetProcessIoCounters(::GetCurrentProcess(), &before));
  Win32Processes processes;
  const auto snapshot = processes.Snapshot();
  ASSERT_TRUE(::GetProcessIoCounters(::GetCurrentProcess(), &after));
  ASSERT_TRUE(snapshot);
  const ProcessEntry* self = FindEntry(*snapshot, ::GetCurrentProcessId());
  ASSERT_NE(self, nullptr);
  if (after.ReadTransferCount == 0 && after.WriteTransferCount == 0 && self->io.readBytes == 0 &&
      self->io.writeBytes == 0)
    GTEST_SKIP() << "this Wine counts no transfers per process";
  EXPECT_GE(self->io.readBytes, before.ReadTransferCount);
  EXPECT_LE(self->io.readBytes, after.ReadTransferCount);
  EXPECT_GE(self->io.writeBytes, before.WriteTransferCount);
  EXPECT_LE(self->io.writeBytes, after.WriteTransferCount);
}

TEST(Win32ProcessesTest, TerminateChecksWhoTheProcessIs) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  Win32Processes processes;
  processes.EnableDebugPrivilege();  // may be refused; ending an own child needs no privilege
  const auto times = processes.Times(child.Pid());
  ASSERT_TRUE(times);
  EXPECT_EQ(processes.Terminate(child.Pid(), times->creation + 1).outcome, Termination::Outcome::Gone)
      << "another process than the one seen";
  EXPECT_FALSE(child.WaitForExit(200));
  EXPECT_TRUE(processes.Terminate(child.Pid(), times->creation).Ended());
  EXPECT_TRUE(child.WaitForExit(5000));
  // The test still holds the ended child open, so its ID still names it.
  EXPECT_EQ(processes.Terminate(child.Pid(), times->creation).outcome, Termination::Outcome::Gone)
      << "an ended process is gone, not refused";
}

TEST(Win32ProcessesTest, TopWindowsNameTheChildsWindow) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  Win32Processes processes;
  std::vector<TopWindow> windows;
  for (int tries = 0; tries < 50; ++tries) {
    windows = processes.TopWindows();
    if (std::any_of(windows.begin(), windows.end(),
                    [&](const TopWindow& w) { return w.processId == child.Pid() && w.visible; }))
      break;
    ::Sleep(100);
  }
  const auto window = std::find_if(windows.begin(), windows.end(), [&](const TopWindow& w) {
    return w.processId == child.Pid() && w.visible && !w.hasOwner;
  });
  ASSERT_NE(window, windows.end());
  EXPECT_FALSE(window->title.empty());
  EXPECT_EQ(processes.WindowProcess(window->handle), child.Pid());
}

TEST(Win32FileIconsTest, AProgramHasASmallIconAndAFolderNone) {
  Win32FileIcons icons;
  wchar_t folder[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  const std::string system = common::Narrow(std::wstring_view(folder, length));
  constexpr std::uint32_t kBackground = 0x00FF00FF;
  const auto pixels = icons.SmallIcon(system + "\\notepad.exe", kBackground);
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->size(), 256u);
  EXPECT_TRUE(std::any_of(pixels->begin(), pixels->end(), [](std::uint32_t p) { return p != kBackground; }));
  EXPECT_FALSE(icons.SmallIcon(system + "\\no-such-file.exe", kBackground));
}

}  // namespace
}  // namespace platform::win32
