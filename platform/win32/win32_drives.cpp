#include "platform/win32/win32_drives.h"

#include <windows.h>
#include <winioctl.h>

#include <cstddef>
#include <iterator>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_buffer.h"

namespace platform::win32 {
namespace {

// The sampler relies on these places of the record (88 bytes in all).
static_assert(sizeof(DISK_PERFORMANCE) == 88);
static_assert(offsetof(DISK_PERFORMANCE, ReadCount) == 40);
static_assert(offsetof(DISK_PERFORMANCE, WriteCount) == 44);
static_assert(offsetof(DISK_PERFORMANCE, QueryTime) == 56);

// GetDriveTypeW answers 0 to 6 in the order of DriveType.
constexpr DriveType kDriveTypes[] = {DriveType::Unknown, DriveType::NoRootDir, DriveType::Removable,
                                     DriveType::Fixed,   DriveType::Remote,    DriveType::CdRom,
                                     DriveType::RamDisk};

std::wstring VolumeDevicePath(std::string_view deviceName) {
  std::wstring path = L"\\\\?\\" + common::Widen(deviceName);
  for (wchar_t& c : path)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return path;
}

}  // namespace

std::vector<std::string> Win32Drives::LogicalDriveStrings() {
  const auto list = ReadWideString(
      [](wchar_t* buffer, DWORD capacity) { return ::GetLogicalDriveStringsW(capacity, buffer); });
  std::vector<std::string> roots;
  if (!list) return roots;
  // "C:\<NUL>D:\<NUL>": one root per NUL-terminated piece.
  std::wstring_view rest = *list;
  while (!rest.empty()) {
    const std::size_t end = rest.find(L'\0');
    const std::wstring_view root = rest.substr(0, end);
    if (!root.empty()) roots.push_back(common::Narrow(root));
    if (end == std::wstring_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return roots;
}

DriveType Win32Drives::DriveTypeOf(std::string_view root) {
  const UINT type = ::GetDriveTypeW(common::Widen(root).c_str());
  return type < std::size(kDriveTypes) ? kDriveTypes[type] : DriveType::Unknown;
}

DiskPerformanceResult Win32Drives::QueryDiskPerformance(std::string_view deviceName) {
  const UniqueFileHandle device(::CreateFileW(VolumeDevicePath(deviceName).c_str(),
                                              GENERIC_READ | GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
  if (!device) return {DiskQueryStatus::OpenFailed, {}};

  DISK_PERFORMANCE record{};
  DWORD returned = 0;
  if (!::DeviceIoControl(device.get(), IOCTL_DISK_PERFORMANCE, nullptr, 0, &record, sizeof record,
                         &returned, nullptr))
    return {DiskQueryStatus::RequestFailed, {}};
  return {DiskQueryStatus::Ok,
          DiskPerformance{record.ReadCount, record.WriteCount, record.QueryTime.QuadPart}};
}

}  // namespace platform::win32
