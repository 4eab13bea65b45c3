#include "platform/win32/win32_process_objects.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstddef>
#include <cstring>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"
#include "platform/win32/system_information.h"

namespace platform::win32 {
namespace {

using NtStatus = LONG;
constexpr NtStatus kInfoLengthMismatch = static_cast<NtStatus>(0xC0000004);
constexpr NtStatus kBufferOverflow = static_cast<NtStatus>(0x80000005);
constexpr NtStatus kBufferTooSmall = static_cast<NtStatus>(0xC0000023);
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr ULONG kObjectNameInformation = 1;
constexpr ULONG kObjectTypeInformation = 2;
// A handle table beyond this is not a table but a fault; so is an object
// description beyond this.
constexpr std::size_t kLargestTable = std::size_t{1} << 30;
constexpr std::size_t kLargestObjectText = 64 * 1024;
constexpr int kModuleSnapshotTries = 5;

using QueryObjectFunction = NtStatus(NTAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);

// The layouts the extended query answers with.
struct ExtendedHandleEntry {
  PVOID object;
  ULONG_PTR processId;
  ULONG_PTR handleValue;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG handleAttributes;
  ULONG reserved;
};
struct ExtendedHandleTableHead {
  ULONG_PTR count;
  ULONG_PTR reserved;
};
// Both the type and the name answer start with the text they are about.
struct CountedText {
  USHORT length;  // bytes
  USHORT maximumLength;
  PWSTR buffer;
};

template <typename Function>
Function NtdllFunction(const char* name) {
  return LibraryFunction<Function>(::GetModuleHandleW(L"ntdll.dll"), name);
}

bool TooSmall(NtStatus status) {
  return status == kInfoLengthMismatch || status == kBufferOverflow || status == kBufferTooSmall;
}

// The text an object query answers with; empty when the query fails.
std::optional<std::string> QueryObjectText(HANDLE object, ULONG informationClass) {
  static const auto query = NtdllFunction<QueryObjectFunction>("NtQueryObject");
  if (!query) return std::nullopt;
  std::vector<std::byte> buffer(1024);
  for (;;) {
    ULONG needed = 0;
    const NtStatus status = query(object, informationClass, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (TooSmall(status) && buffer.size() < kLargestObjectText) {
      buffer.resize(std::min(kLargestObjectText, std::max<std::size_t>(buffer.size() * 2, needed + 16)));
      continue;
    }
    if (status < 0) return std::nullopt;
    CountedText text{};
    std::memcpy(&text, buffer.data(), sizeof text);
    if (!text.buffer || text.length == 0) return std::string();
    return common::Narrow(std::wstring_view(text.buffer, text.length / sizeof(wchar_t)));
  }
}

class Win32HandleOwner final : public HandleOwner {
 public:
  explicit Win32HandleOwner(UniqueHandle process) : process_(std::move(process)) {}

  std::optional<HandleObject> Inspect(std::uint64_t handleValue,
                                      const std::function<bool(std::string_view)>& wantsName) override {
    UniqueHandle duplicate;
    if (!::DuplicateHandle(process_.get(), reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handleValue)),
                           ::GetCurrentProcess(), duplicate.put(), 0, FALSE, DUPLICATE_SAME_ACCESS))
      return std::nullopt;
    const auto typeName = QueryObjectText(duplicate.get(), kObjectTypeInformation);
    if (!typeName) return std::nullopt;
    HandleObject object{*typeName, {}};
    if (wantsName(object.typeName))
      object.name = QueryObjectText(duplicate.get(), kObjectNameInformation).value_or(std::string());
    return object;
  }

 private:
  UniqueHandle process_;
};

}  // namespace

std::vector<std::string> Win32ProcessObjects::ModulePaths(ProcessId id) {
  std::vector<std::string> paths;
  // ID 0 would ask for this program's own modules.
  if (id == 0) return paths;
  UniqueFileHandle snapshot;
  // A process that is loading or unloading a module refuses a snapshot for
  // a moment.
  for (int tries = 0; tries < kModuleSnapshotTries && !snapshot; ++tries) {
    snapshot.reset(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, id));
    if (!snapshot && ::GetLastError() != ERROR_BAD_LENGTH) break;
  }
  if (!snapshot) return paths;
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Module32FirstW(snapshot.get(), &entry); more; more = ::Module32NextW(snapshot.get(), &entry)) {
    std::size_t length = 0;
    while (length < MAX_PATH && entry.szExePath[length] != L'\0') ++length;
    paths.push_back(common::Narrow(std::wstring_view(entry.szExePath, length)));
  }
  return paths;
}

std::vector<SystemHandle> Win32ProcessObjects::HandleTable() {
  std::vector<SystemHandle> table;
  std::vector<std::byte> buffer(256 * 1024);
  const auto answer = QuerySystemInformation(kSystemExtendedHandleInformation, buffer, kLargestTable);
  if (!answer || answer->size() < sizeof(ExtendedHandleTableHead)) return table;
  ExtendedHandleTableHead head{};
  std::memcpy(&head, answer->data(), sizeof head);
  const std::size_t fits = (answer->size() - sizeof head) / sizeof(ExtendedHandleEntry);
  const std::size_t count = std::min<std::size_t>(head.count, fits);
  table.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    ExtendedHandleEntry entry{};
    std::memcpy(&entry, answer->data() + sizeof head + i * sizeof entry, sizeof entry);
    table.push_back(SystemHandle{static_cast<ProcessId>(entry.processId), entry.objectTypeIndex,
                                 entry.handleAttributes, static_cast<std::uint64_t>(entry.handleValue),
                                 static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(entry.object)),
                                 entry.grantedAccess});
  }
  return table;
}

std::unique_ptr<HandleOwner> Win32ProcessObjects::OpenHandleOwner(ProcessId id) {
  UniqueHandle process(::OpenProcess(PROCESS_DUP_HANDLE, FALSE, id));
  if (!process) return nullptr;
  return std::make_unique<Win32HandleOwner>(std::move(process));
}

}  // namespace platform::win32
