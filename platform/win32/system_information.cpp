#include "platform/win32/system_information.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

using NtStatus = LONG;
constexpr NtStatus kInfoLengthMismatch = static_cast<NtStatus>(0xC0000004);
using QuerySystemFunction = NtStatus(NTAPI*)(ULONG, PVOID, ULONG, PULONG);

}  // namespace

std::optional<std::span<const std::byte>> QuerySystemInformation(unsigned long informationClass,
                                                                 std::vector<std::byte>& buffer,
                                                                 std::size_t largest) {
  static const auto query =
      LibraryFunction<QuerySystemFunction>(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
  if (!query) return std::nullopt;
  if (buffer.empty()) buffer.resize(std::min<std::size_t>(64 * 1024, largest));
  for (;;) {
    ULONG needed = 0;
    const auto size = static_cast<ULONG>(std::min<std::size_t>(buffer.size(), 0xFFFFFFFFu));
    const NtStatus status = query(informationClass, buffer.data(), size, &needed);
    if (status == kInfoLengthMismatch && buffer.size() < largest) {
      // The answer grows while we ask: leave room beyond what was needed.
      buffer.resize(std::min(largest, std::max<std::size_t>(buffer.size() * 2, needed + needed / 4)));
      continue;
    }
    if (status < 0) return std::nullopt;
    // Some classes leave the length unset on success: then the buffer is the answer.
    const std::size_t written = needed == 0 ? buffer.size() : std::min<std::size_t>(needed, buffer.size());
    return std::span<const std::byte>(buffer.data(), written);
  }
}

}  // namespace platform::win32
