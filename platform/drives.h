#pragma once
// Logical drives and the disk performance request.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

// The three fields of the disk performance record that the sampler uses.
struct DiskPerformance {
  std::uint32_t readCount = 0;
  std::uint32_t writeCount = 0;
  std::int64_t queryTime = 0;  // 100-nanosecond units
};

enum class DiskQueryStatus {
  Ok,
  OpenFailed,     // the device could not be opened
  AccessDenied,   // the device could not be opened with this process's rights
  RequestFailed,  // opened, but the performance request was refused (counters off)
  NotSupported,   // opened, but the device does not know the request at all
};

struct DiskPerformanceResult {
  DiskQueryStatus status = DiskQueryStatus::OpenFailed;
  DiskPerformance record;
};

// What a volume says about itself. A part the system refused stays empty.
struct VolumeSpace {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;  // the volume's free bytes, not the caller's quota
};
struct VolumeLabel {
  std::string label;
  std::string fileSystem;
  std::uint32_t serial = 0;
};
struct VolumeClusters {
  std::uint32_t sectorsPerCluster = 0;
  std::uint32_t bytesPerSector = 0;
  std::uint32_t freeClusters = 0;
  std::uint32_t totalClusters = 0;
};
struct VolumeFigures {
  std::optional<VolumeSpace> space;
  std::optional<VolumeLabel> volume;
  std::optional<VolumeClusters> clusters;
};

class Drives {
 public:
  virtual ~Drives() = default;
  // Root paths such as "C:\", in the order the system lists them.
  virtual std::vector<std::string> LogicalDriveStrings() = 0;
  virtual DriveType DriveTypeOf(std::string_view root) = 0;
  // deviceName is "C:"; the device opened is \\?\C:.
  virtual DiskPerformanceResult QueryDiskPerformance(std::string_view deviceName) = 0;
  // The volume of a root such as "C:\". Never shows a system error box and
  // never waits long: a drive that does not answer in time reads as empty.
  virtual VolumeFigures ReadVolume(std::string_view root) = 0;
  // Whether the root's files can be listed now (false for an empty card
  // reader or a network drive that does not answer), with the same care.
  [[nodiscard]] virtual bool CanListRoot(std::string_view root) = 0;
};

}  // namespace platform
