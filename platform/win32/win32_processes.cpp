#include "platform/win32/win32_processes.h"

#include <windows.h>
#include <sddl.h>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <memory>
#include <span>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_errors.h"
#include "platform/win32/system_information.h"

namespace platform::win32 {
namespace {

constexpr unsigned long kSystemProcessInformation = 5;
// A process list beyond this is not a list but a fault.
constexpr std::size_t kLargestProcessList = std::size_t{256} << 20;

struct CountedText {
  USHORT length;  // bytes
  USHORT maximumLength;
  PWSTR buffer;
};

// The kernel's record of one process in its process list; a record per
// thread and the name follow it. The layout is the kernel's, checked below.
struct ProcessRecord {
  ULONG nextEntryOffset;  // 0 on the last record
  ULONG numberOfThreads;
  LARGE_INTEGER workingSetPrivateSize;
  ULONG hardFaultCount;
  ULONG numberOfThreadsHighWatermark;
  ULONGLONG cycleTime;
  LARGE_INTEGER createTime;
  LARGE_INTEGER userTime;
  LARGE_INTEGER kernelTime;
  CountedText imageName;
  LONG basePriority;
  HANDLE uniqueProcessId;
  HANDLE inheritedFromUniqueProcessId;
  ULONG handleCount;
  ULONG sessionId;
  ULONG_PTR uniqueProcessKey;
  SIZE_T peakVirtualSize;
  SIZE_T virtualSize;
  ULONG pageFaultCount;
  SIZE_T peakWorkingSetSize;
  SIZE_T workingSetSize;
  SIZE_T quotaPeakPagedPoolUsage;
  SIZE_T quotaPagedPoolUsage;
  SIZE_T quotaPeakNonPagedPoolUsage;
  SIZE_T quotaNonPagedPoolUsage;
  SIZE_T pagefileUsage;
  SIZE_T peakPagefileUsage;
  SIZE_T privatePageCount;
};
constexpr bool k64Bit = sizeof(void*) == 8;
constexpr std::size_t ByWidth(std::size_t wide, std::size_t narrow) { return k64Bit ? wide : narrow; }
static_assert(offsetof(ProcessRecord, createTime) == 0x20);
static_assert(offsetof(ProcessRecord, userTime) == 0x28);
static_assert(offsetof(ProcessRecord, kernelTime) == 0x30);
static_assert(offsetof(ProcessRecord, imageName) == 0x38);
static_assert(offsetof(ProcessRecord, uniqueProcessId) == ByWidth(0x50, 0x44));
static_assert(offsetof(ProcessRecord, inheritedFromUniqueProcessId) == ByWidth(0x58, 0x48));
static_assert(offsetof(ProcessRecord, handleCount) == ByWidth(0x60, 0x4C));
static_assert(offsetof(ProcessRecord, pageFaultCount) == ByWidth(0x80, 0x60));
static_assert(offsetof(ProcessRecord, peakWorkingSetSize) == ByWidth(0x88, 0x64));
static_assert(offsetof(ProcessRecord, workingSetSize) == ByWidth(0x90, 0x68));
static_assert(offsetof(ProcessRecord, pagefileUsage) == ByWidth(0xB8, 0x7C));
static_assert(offsetof(ProcessRecord, peakPagefileUsage) == ByWidth(0xC0, 0x80));
static_assert(sizeof(ProcessRecord) == ByWidth(0xD0, 0x88));

// What follows the record in the same entry: the process's transfer counts.
struct ProcessIoRecord {
  ULONGLONG readOperationCount;
  ULONGLONG writeOperationCount;
  ULONGLONG otherOperationCount;
  ULONGLONG readTransferCount;
  ULONGLONG writeTransferCount;
  ULONGLONG otherTransferCount;
};
static_assert(sizeof(ProcessIoRecord) == 0x30);

ProcessId IdOf(HANDLE id) { return static_cast<ProcessId>(reinterpret_cast<std::uintptr_t>(id)); }

std::uint64_t Units(const LARGE_INTEGER& time) { return static_cast<std::uint64_t>(time.QuadPart); }

// The record's name, which lies in the answer; anything else reads as none.
std::string NameOf(const CountedText& name, std::span<const std::byte> answer) {
  const auto at = reinterpret_cast<std::uintptr_t>(name.buffer);
  const auto start = reinterpret_cast<std::uintptr_t>(answer.data());
  if (at < start || at - start > answer.size() || answer.size() - (at - start) < name.length) return {};
  std::wstring text(name.length / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), answer.data() + (at - start), text.size() * sizeof(wchar_t));
  text.resize(std::wcslen(text.c_str()));
  return common::Narrow(text);
}

ProcessEntry EntryOf(const ProcessRecord& record, std::span<const std::byte> answer) {
  ProcessEntry entry;
  entry.id = IdOf(record.uniqueProcessId);
  entry.parentId = IdOf(record.inheritedFromUniqueProcessId);
  entry.threads = record.numberOfThreads;
  entry.name = NameOf(record.imageName, answer);
  entry.times = ProcessTimes{Units(record.createTime), Units(record.kernelTime), Units(record.userTime)};
  entry.memory = ProcessMemory{record.pageFaultCount, record.peakWorkingSetSize, record.workingSetSize,
                               record.pagefileUsage, record.peakPagefileUsage};
  entry.handles = record.handleCount;
  return entry;
}

UniqueHandle OpenForQuery(ProcessId id) {
  return UniqueHandle(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
}

std::uint64_t Units(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::optional<ProcessTimes> TimesOf(HANDLE process) {
  FILETIME creation{}, exit{}, kernel{}, user{};
  if (!::GetProcessTimes(process, &creation, &exit, &kernel, &user)) return std::nullopt;
  return ProcessTimes{Units(creation), Units(kernel), Units(user)};
}

// The process with `access` and the right to read its times, while it is
// still the one created at `creation` (0: whichever has the ID); null
// otherwise. The handle pins the process: if it is the one the caller saw
// now, it is the one acted on.
UniqueHandle OpenWhileStill(ProcessId id, std::uint64_t creation, DWORD access) {
  UniqueHandle process(::OpenProcess(access | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process || creation == 0) return process;
  const auto times = TimesOf(process.get());
  if (!times || times->creation != creation) return {};
  return process;
}

struct LocalFreeDeleter {
  void operator()(void* memory) const noexcept { ::LocalFree(memory); }
};

}  // namespace

std::optional<std::vector<ProcessEntry>> Win32Processes::Snapshot() {
  if (snapshotBuffer_.empty()) snapshotBuffer_.resize(512 * 1024);
  const auto answer = QuerySystemInformation(kSystemProcessInformation, snapshotBuffer_, kLargestProcessList);
  if (!answer) return std::nullopt;
  std::vector<ProcessEntry> entries;
  for (std::size_t offset = 0; offset + sizeof(ProcessRecord) <= answer->size();) {
    ProcessRecord record{};
    std::memcpy(&record, answer->data() + offset, sizeof record);
    entries.push_back(EntryOf(record, *answer));
    // The counts lie within the entry, before its thread records.
    const std::size_t ioAt = offset + sizeof record;
    const std::size_t entryEnd = record.nextEntryOffset == 0 ? answer->size() : offset + record.nextEntryOffset;
    if (ioAt + sizeof(ProcessIoRecord) <= std::min(entryEnd, answer->size())) {
      ProcessIoRecord io{};
      std::memcpy(&io, answer->data() + ioAt, sizeof io);
      entries.back().io = ProcessIo{io.readTransferCount, io.writeTransferCount, io.otherTransferCount};
    }
    if (record.nextEntryOffset == 0) break;
    offset += record.nextEntryOffset;
  }
  if (entries.empty()) return std::nullopt;
  // Windows lists the idle pseudo-process first and readers skip that entry;
  // a list without it (Wine's) gets one, so that no real process is skipped.
  if (entries.front().id != 0) entries.insert(entries.begin(), ProcessEntry{});
  return entries;
}

std::uint64_t Win32Processes::SystemTimeNow() {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  return Units(now);
}

std::optional<ProcessTimes> Win32Processes::Times(ProcessId id) {
  const UniqueHandle process = OpenForQuery(id);
  if (!process) return std::nullopt;
  return TimesOf(process.get());
}

std::optional<std::uint32_t> Win32Processes::PriorityClass(ProcessId id) {
  const UniqueHandle process = OpenForQuery(id);
  if (!process) return std::nullopt;
  const DWORD priorityClass = ::GetPriorityClass(process.get());
  if (priorityClass == 0) return std::nullopt;
  return priorityClass;
}

std::string Win32Processes::ImagePath(ProcessId id) {
  const UniqueHandle process = OpenForQuery(id);
  if (!process) return {};
  // No fixed limit: the buffer grows until the whole path fits.
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 2) {
    std::wstring path(capacity, L'\0');
    DWORD length = capacity;
    if (::QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) {
      path.resize(length);
      return common::Narrow(path);
    }
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
  }
  return {};
}

std::string Win32Processes::OwnerSid(ProcessId id) {
  const UniqueHandle process = OpenForQuery(id);
  if (!process) return {};
  UniqueHandle token;
  if (!::OpenProcessToken(process.get(), TOKEN_QUERY, token.put())) return {};
  DWORD size = 0;
  ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  if (size == 0) return {};
  auto buffer = std::make_unique<std::byte[]>(size);
  if (!::GetTokenInformation(token.get(), TokenUser, buffer.get(), size, &size)) return {};
  const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.get());
  LPWSTR text = nullptr;
  if (!::ConvertSidToStringSidW(user->User.Sid, &text)) return {};
  const std::unique_ptr<void, LocalFreeDeleter> owned(text);
  return common::Narrow(text);
}

std::string Win32Processes::AccountName(const std::string& sid) {
  PSID binary = nullptr;
  if (!::ConvertStringSidToSidW(common::Widen(sid).c_str(), &binary)) return {};
  const std::unique_ptr<void, LocalFreeDeleter> owned(binary);
  wchar_t name[256];
  wchar_t domain[256];
  DWORD nameLength = 256, domainLength = 256;
  SID_NAME_USE use{};
  if (!::LookupAccountSidW(nullptr, binary, name, &nameLength, domain, &domainLength, &use)) return {};
  return common::Narrow(std::wstring_view(name, nameLength));
}

std::optional<std::uint32_t> Win32Processes::SessionId(ProcessId id) {
  DWORD session = 0;
  if (!::ProcessIdToSessionId(id, &session)) return std::nullopt;
  return session;
}

std::string Win32Processes::CurrentUserSid() { return OwnerSid(::GetCurrentProcessId()); }

std::uint32_t Win32Processes::CurrentSessionId() { return SessionId(::GetCurrentProcessId()).value_or(0); }

bool Win32Processes::EnableDebugPrivilege() {
  UniqueHandle token;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!::LookupPrivilegeValueW(nullptr, SE_DEBUG_NAME, &privileges.Privileges[0].Luid)) return false;
  if (!::AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof privileges, nullptr, nullptr)) return false;
  // Success with ERROR_NOT_ALL_ASSIGNED means the account lacks the privilege.
  return ::GetLastError() == ERROR_SUCCESS;
}

Termination Win32Processes::Terminate(ProcessId id, std::uint64_t creation) {
  const Termination kGone{Termination::Outcome::Gone, {}};
  const UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process) {
    const DWORD error = ::GetLastError();
    // No process has the ID (any more).
    if (error == ERROR_INVALID_PARAMETER) return kGone;
    return {Termination::Outcome::Refused, SystemErrorOf(error)};
  }
  if (creation != 0) {
    const auto times = TimesOf(process.get());
    if (!times || times->creation != creation) return kGone;
  }
  // A process that has ended keeps its ID while someone holds it open; it is
  // gone all the same, whatever ending it again would answer.
  const auto ended = [&process] {
    DWORD exitCode = 0;
    return ::GetExitCodeProcess(process.get(), &exitCode) && exitCode != STILL_ACTIVE;
  };
  if (ended()) return kGone;
  if (::TerminateProcess(process.get(), 0)) return {};
  const DWORD error = ::GetLastError();
  if (ended()) return kGone;  // it ended on its own meanwhile
  return {Termination::Outcome::Refused, SystemErrorOf(error)};
}

std::optional<std::uint32_t> Win32Processes::SetPriorityClass(ProcessId id, std::uint32_t priorityClass,
                                                              std::uint64_t creation) {
  UniqueHandle process = OpenWhileStill(id, creation, PROCESS_SET_INFORMATION);
  if (process)
    ::SetPriorityClass(process.get(), priorityClass);
  else  // may not be changed, but perhaps read: its class is the answer
    process = OpenWhileStill(id, creation, 0);
  if (!process) return std::nullopt;
  const DWORD now = ::GetPriorityClass(process.get());
  if (now == 0) return std::nullopt;
  return now;
}

std::vector<TopWindow> Win32Processes::TopWindows() {
  std::vector<TopWindow> windows;
  for (HWND window = ::GetTopWindow(nullptr); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
    TopWindow top;
    top.handle = reinterpret_cast<std::uintptr_t>(window);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    top.processId = processId;
    top.hasParent = ::GetParent(window) != nullptr;
    top.hasOwner = ::GetWindow(window, GW_OWNER) != nullptr;
    top.visible = ::IsWindowVisible(window) != FALSE;
    top.style = static_cast<std::uint32_t>(::GetWindowLongPtrW(window, GWL_STYLE));
    // Only visible windows can be main windows; the others need no texts.
    if (top.visible && !top.hasParent && !top.hasOwner) {
      wchar_t title[1024];
      const int titleLength = ::GetWindowTextW(window, title, 1024);
      top.title = common::Narrow(std::wstring_view(title, static_cast<std::size_t>(std::max(titleLength, 0))));
      wchar_t className[256];
      const int classLength = ::GetClassNameW(window, className, 256);
      top.className = common::Narrow(std::wstring_view(className, static_cast<std::size_t>(std::max(classLength, 0))));
    }
    windows.push_back(std::move(top));
  }
  return windows;
}

std::optional<ProcessId> Win32Processes::WindowProcess(std::uintptr_t window) {
  const HWND handle = reinterpret_cast<HWND>(window);
  if (!::IsWindow(handle)) return std::nullopt;
  DWORD processId = 0;
  if (::GetWindowThreadProcessId(handle, &processId) == 0) return std::nullopt;
  return processId;
}

}  // namespace platform::win32
