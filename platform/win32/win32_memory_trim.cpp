#include "platform/win32/win32_memory_trim.h"

#include <windows.h>
#include <psapi.h>

#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The kernel's memory-list class and its command that empties the standby
// list (the cached pages no process holds).
constexpr ULONG kSystemMemoryListInformation = 80;
constexpr int kMemoryPurgeStandbyList = 4;
constexpr LONG kStatusPrivilegeNotHeld = static_cast<LONG>(0xC0000061);

using SetSystemInformation = LONG(NTAPI*)(ULONG informationClass, PVOID information, ULONG length);

// Switches one privilege of the process's token on for the guard's lifetime
// and then back to what it was.
class EnabledPrivilege {
 public:
  explicit EnabledPrivilege(const wchar_t* name) {
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token_.put())) return;
    TOKEN_PRIVILEGES wanted{1, {{{0, 0}, SE_PRIVILEGE_ENABLED}}};
    if (!::LookupPrivilegeValueW(nullptr, name, &wanted.Privileges[0].Luid)) return;
    DWORD previousSize = 0;
    // Succeeds with ERROR_NOT_ALL_ASSIGNED when the token lacks the privilege.
    if (::AdjustTokenPrivileges(token_.get(), FALSE, &wanted, sizeof previous_, &previous_, &previousSize) &&
        ::GetLastError() == ERROR_SUCCESS)
      enabled_ = true;
  }
  EnabledPrivilege(const EnabledPrivilege&) = delete;
  EnabledPrivilege& operator=(const EnabledPrivilege&) = delete;
  ~EnabledPrivilege() {
    if (enabled_) ::AdjustTokenPrivileges(token_.get(), FALSE, &previous_, 0, nullptr, nullptr);
  }
  bool enabled() const { return enabled_; }

 private:
  UniqueHandle token_;
  TOKEN_PRIVILEGES previous_{};
  bool enabled_ = false;
};

std::vector<DWORD> ProcessIds() {
  std::vector<DWORD> ids(1024);
  for (;;) {
    DWORD bytes = 0;
    const auto capacity = static_cast<DWORD>(ids.size() * sizeof(DWORD));
    if (!::EnumProcesses(ids.data(), capacity, &bytes)) return {};
    // A full buffer may have cut the list short.
    if (bytes < capacity) {
      ids.resize(bytes / sizeof(DWORD));
      return ids;
    }
    ids.resize(ids.size() * 2);
  }
}

}  // namespace

WorkingSetTrim Win32MemoryTrim::TrimWorkingSets() {
  WorkingSetTrim result;
  for (const DWORD id : ProcessIds()) {
    if (id == 0) continue;  // the idle process
    const UniqueHandle process(::OpenProcess(PROCESS_SET_QUOTA | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process) continue;  // not the user's to change
    if (::EmptyWorkingSet(process.get()))
      ++result.trimmed;
    else
      ++result.refused;
  }
  return result;
}

PurgeOutcome Win32MemoryTrim::PurgeStandbyList() {
  const auto set = LibraryFunction<SetSystemInformation>(::GetModuleHandleW(L"ntdll.dll"), "NtSetSystemInformation");
  if (!set) return PurgeOutcome::Refused;
  const EnabledPrivilege privilege(SE_PROF_SINGLE_PROCESS_NAME);
  if (!privilege.enabled()) return PurgeOutcome::NoPrivilege;
  int command = kMemoryPurgeStandbyList;
  const LONG status = set(kSystemMemoryListInformation, &command, sizeof command);
  if (status == kStatusPrivilegeNotHeld) return PurgeOutcome::NoPrivilege;
  return status >= 0 ? PurgeOutcome::Done : PurgeOutcome::Refused;
}

}  // namespace platform::win32
