#pragma once
// Logical drives and the disk performance request on their volumes.
#include "platform/drives.h"

namespace platform::win32 {

class Win32Drives final : public Drives {
 public:
  std::vector<std::string> LogicalDriveStrings() override;
  DriveType DriveTypeOf(std::string_view root) override;
  DiskPerformanceResult QueryDiskPerformance(std::string_view deviceName) override;
  VolumeFigures ReadVolume(std::string_view root) override;
  bool CanListRoot(std::string_view root) override;
};

}  // namespace platform::win32
