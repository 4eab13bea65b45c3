#pragma once
// Logical drives and the disk performance request.
#include <cstdint>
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
  RequestFailed,  // opened, but the performance request was refused (counters off)
};

struct DiskPerformanceResult {
  DiskQueryStatus status = DiskQueryStatus::OpenFailed;
  DiskPerformance record;
};

class Drives {
 public:
  virtual ~Drives() = default;
  // Root paths such as "C:\", in the order the system lists them.
  virtual std::vector<std::string> LogicalDriveStrings() = 0;
  virtual DriveType DriveTypeOf(std::string_view root) = 0;
  // deviceName is "C:"; the device opened is \\?\C:.
  virtual DiskPerformanceResult QueryDiskPerformance(std::string_view deviceName) = 0;
};

}  // namespace platform
