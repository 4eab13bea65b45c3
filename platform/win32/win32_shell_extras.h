#pragma once
// The shell's recent lists, recycle bin, key strokes and screen savers.
#include "platform/shell_extras.h"

namespace platform::win32 {

class Win32ShellExtras final : public ShellExtras {
 public:
  bool DeleteUserKey(std::string_view subKey) override;
  void ClearRecentDocuments() override;
  void EmptyRecycleBin() override;
  void SendKeys(std::span<const KeyStroke> strokes) override;
  void StartScreenSaver() override;
  void SetScreenSaverActive(bool active) override;
  bool RunScreenSaver(std::string_view path) override;
  std::vector<std::string> ScreenSaverFiles(std::string_view folder) override;
  std::optional<std::string> ScreenSaverTitle(std::string_view path) override;
};

}  // namespace platform::win32
