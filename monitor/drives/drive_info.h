#pragma once
// What the drive page shows of one drive, read from the system and turned
// into the page's texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "platform/drives.h"

namespace monitor {

// Every field is a text as the page shows it; a figure the system refused
// stays empty.
struct DriveInfo {
  std::string driveType;
  std::string freeBytes;
  std::string totalBytes;
  std::string usedBytes;
  std::string fileSystem;
  std::string serial;
  std::string volumeLabel;
  std::string totalClusters;
  std::string freeClusters;
  std::string sectorsPerCluster;
  std::string bytesPerSector;
};

std::string DriveTypeText(platform::DriveType type);
// "1A2B-3C4D": eight upper-case hexadecimal digits in two groups.
std::string SerialText(std::uint32_t serial);
// "C:\\" for a drive text such as "c: [SYSTEM]".
std::string DriveRoot(std::string_view drive);
// Only the drive text's first character, the letter, is used.
DriveInfo ReadDriveInfo(platform::Drives& drives, std::string_view drive);
// MB as "###.00" followed by " MB.", or GB from 1024 MB on.
std::string SizeText(double megabytes, const common::NumberSeparators& separators);

}  // namespace monitor
