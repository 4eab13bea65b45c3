/*
 * Turns one drive's figures into the drive page's texts. ReadDriveInfo derives the root from the
 * drive text, then asks for the drive type and the volume figures. It fills each group of fields
 * (space, volume, clusters) only when the system returned that group, and leaves the rest empty.
 * SizeText formats megabyte sizes.
 */
#include "monitor/drives/drive_info.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace monitor {

std::string DriveTypeText(platform::DriveType type) {
  using platform::DriveType;
  switch (type) {
    case DriveType::Removable: return "[Removable Disk Drive]";
    case DriveType::Fixed: return "[Fixed Drive]";
    case DriveType::Remote: return "[Network Drive]";
    case DriveType::CdRom: return "[CD Rom Drive]";
    case DriveType::RamDisk: return "[Ram Disk Drive]";
    default: return "[Unknown]";
  }
}

std::string SerialText(std::uint32_t serial) {
  // Nine characters plus the terminator: each half is at most 0xFFFF, so %04X writes exactly four
  // digits, e.g. 0x1A2B3C4D gives "1A2B-3C4D".
  char text[10];
  std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(serial >> 16),
                static_cast<unsigned>(serial & 0xFFFFu));
  return text;
}

std::string DriveRoot(std::string_view drive) {
  if (drive.empty()) return {};
  // The letter is upper-cased, so a lower-case list entry such as "d:" yields the same root "D:\"
  // as "D:".
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive.front())))) + ":\\";
}

DriveInfo ReadDriveInfo(platform::Drives& drives, std::string_view drive) {
  DriveInfo info;
  if (drive.empty()) return info;
  const std::string root = DriveRoot(drive);
  // The type text is filled even when the volume's own figures cannot be read.
  info.driveType = DriveTypeText(drives.DriveTypeOf(root));
  const platform::VolumeFigures figures = drives.ReadVolume(root);
  if (const auto& space = figures.space) {
    info.freeBytes = std::to_string(space->freeBytes);
    info.totalBytes = std::to_string(space->totalBytes);
    // Free is capped at total so the used figure never drops below zero: free 120 and total 100
    // give 0.
    info.usedBytes = std::to_string(space->totalBytes - std::min(space->freeBytes, space->totalBytes));
  }
  if (const auto& volume = figures.volume) {
    info.fileSystem = volume->fileSystem;
    info.volumeLabel = volume->label;
    info.serial = SerialText(volume->serial);
  }
  if (const auto& clusters = figures.clusters) {
    info.totalClusters = std::to_string(clusters->totalClusters);
    info.freeClusters = std::to_string(clusters->freeClusters);
    info.sectorsPerCluster = std::to_string(clusters->sectorsPerCluster);
    info.bytesPerSector = std::to_string(clusters->bytesPerSector);
  }
  return info;
}

std::string SizeText(double megabytes, const common::NumberSeparators& separators) {
  // 1536 MB is 1536 / 1024 = 1.5 and reads "1.50 GB." with the given separators, while 1023 MB
  // stays "1023.00 MB.".
  if (megabytes >= 1024) return common::FormatNumber(megabytes / 1024, "###.00", separators) + " GB.";
  return common::FormatNumber(megabytes, "###.00", separators) + " MB.";
}

}  // namespace monitor
