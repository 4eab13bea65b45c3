#include "platform/win32/win32_processes.h"

#include <windows.h>
#include <psapi.h>
#include <sddl.h>
#include <tlhelp32.h>

#include <memory>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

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

std::string TextUpToNul(const wchar_t* text, std::size_t capacity) {
  std::size_t length = 0;
  while (length < capacity && text[length] != L'\0') ++length;
  return common::Narrow(std::wstring_view(text, length));
}

struct LocalFreeDeleter {
  void operator()(void* memory) const noexcept { ::LocalFree(memory); }
};

}  // namespace

std::optional<std::vector<ProcessEntry>> Win32Processes::Snapshot() {
  UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return std::nullopt;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  std::vector<ProcessEntry> entries;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
    entries.push_back(ProcessEntry{entry.th32ProcessID, entry.th32ParentProcessID, entry.cntThreads,
                                   TextUpToNul(entry.szExeFile, MAX_PATH)});
  }
  if (entries.empty()) return std::nullopt;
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

std::optional<ProcessMemory> Win32Processes::Memory(ProcessId id) {
  // Systems before Windows 8.1 want the wider access for the counters.
  UniqueHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
  if (!process) process = OpenForQuery(id);
  if (!process) return std::nullopt;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) return std::nullopt;
  return ProcessMemory{counters.PageFaultCount, counters.PeakWorkingSetSize, counters.WorkingSetSize,
                       counters.PagefileUsage, counters.PeakPagefileUsage};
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

bool Win32Processes::Terminate(ProcessId id, std::uint64_t creation) {
  const UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process) return false;
  if (creation != 0) {
    // The handle pins the process: if it is the one the caller saw now, it
    // is the one that ends.
    const auto times = TimesOf(process.get());
    if (!times || times->creation != creation) return false;
  }
  return ::TerminateProcess(process.get(), 0) != FALSE;
}

bool Win32Processes::SetPriorityClass(ProcessId id, std::uint32_t priorityClass) {
  const UniqueHandle process(::OpenProcess(PROCESS_SET_INFORMATION, FALSE, id));
  return process && ::SetPriorityClass(process.get(), priorityClass) != FALSE;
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
