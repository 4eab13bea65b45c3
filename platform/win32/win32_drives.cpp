#include "platform/win32/win32_drives.h"

#include <windows.h>
#include <winioctl.h>

#include <chrono>
#include <cstddef>
#include <future>
#include <iterator>
#include <memory>

#include "common/detached_thread.h"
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

// A drive that takes longer than this reads as not ready; the page asks
// again at its next refresh.
constexpr std::chrono::milliseconds kVolumeTimeLimit{1500};

// No "insert a disk" or "drive not ready" box while the calls run.
class QuietCriticalErrors {
 public:
  QuietCriticalErrors() : previous_(::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~QuietCriticalErrors() { ::SetErrorMode(previous_); }
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  UINT previous_;
};

// Runs `work` on its own thread and waits at most the time limit; a call
// that hangs on a vanished network share then finishes (or not) unobserved,
// and its answer is dropped.
template <typename Result, typename Work>
Result WithinTimeLimit(Work work, Result whenLate) {
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> answer = task->get_future();
  common::RunDetached([task] {
    const QuietCriticalErrors quiet;
    (*task)();
  });
  if (answer.wait_for(kVolumeTimeLimit) != std::future_status::ready) return whenLate;
  return answer.get();
}

VolumeFigures ReadVolumeNow(const std::wstring& root) {
  VolumeFigures figures;
  ULARGE_INTEGER callerFree{}, total{}, totalFree{};
  if (::GetDiskFreeSpaceExW(root.c_str(), &callerFree, &total, &totalFree))
    figures.space = VolumeSpace{total.QuadPart, totalFree.QuadPart};
  wchar_t label[MAX_PATH + 1]{}, fileSystem[MAX_PATH + 1]{};
  DWORD serial = 0;
  if (::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, &serial, nullptr, nullptr, fileSystem,
                              MAX_PATH + 1))
    figures.volume = VolumeLabel{common::Narrow(label), common::Narrow(fileSystem), serial};
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (::GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
    figures.clusters = VolumeClusters{sectorsPerCluster, bytesPerSector, freeClusters, totalClusters};
  return figures;
}

bool CanListNow(const std::wstring& root) {
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(::FindFirstFileW((root + L"*.*").c_str(), &found));
  return static_cast<bool>(search);
}

// A network drive may keep a call waiting for a long time; local drives
// answer at once (a missing medium is an error, not a wait).
template <typename Result, typename Work>
Result Guarded(DriveType type, Work work, Result whenLate) {
  if (type == DriveType::Remote) return WithinTimeLimit<Result>(std::move(work), whenLate);
  const QuietCriticalErrors quiet;
  return work();
}

}  // namespace

VolumeFigures Win32Drives::ReadVolume(std::string_view root) {
  std::wstring path = common::Widen(root);
  return Guarded<VolumeFigures>(DriveTypeOf(root), [path] { return ReadVolumeNow(path); }, VolumeFigures{});
}

bool Win32Drives::CanListRoot(std::string_view root) {
  std::wstring path = common::Widen(root);
  return Guarded<bool>(DriveTypeOf(root), [path] { return CanListNow(path); }, false);
}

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
  if (!device) {
    return {::GetLastError() == ERROR_ACCESS_DENIED ? DiskQueryStatus::AccessDenied : DiskQueryStatus::OpenFailed,
            {}};
  }

  DISK_PERFORMANCE record{};
  DWORD returned = 0;
  if (!::DeviceIoControl(device.get(), IOCTL_DISK_PERFORMANCE, nullptr, 0, &record, sizeof record,
                         &returned, nullptr))
    return {::GetLastError() == ERROR_NOT_SUPPORTED ? DiskQueryStatus::NotSupported : DiskQueryStatus::RequestFailed,
            {}};
  return {DiskQueryStatus::Ok,
          DiskPerformance{record.ReadCount, record.WriteCount, record.QueryTime.QuadPart}};
}

}  // namespace platform::win32
