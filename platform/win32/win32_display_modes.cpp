#include "platform/win32/win32_display_modes.h"

#include <windows.h>

namespace platform::win32 {
namespace {

DisplayMode ModeOf(const DEVMODEW& settings) {
  return DisplayMode{static_cast<int>(settings.dmPelsWidth), static_cast<int>(settings.dmPelsHeight),
                     static_cast<int>(settings.dmBitsPerPel)};
}

std::optional<DEVMODEW> CurrentSettings() {
  DEVMODEW settings{};
  settings.dmSize = sizeof(settings);
  if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &settings)) return std::nullopt;
  return settings;
}

}  // namespace

std::vector<DisplayMode> Win32DisplayModes::List() {
  std::vector<DisplayMode> modes;
  DEVMODEW settings{};
  settings.dmSize = sizeof(settings);
  for (DWORD number = 0; EnumDisplaySettingsW(nullptr, number, &settings); ++number) modes.push_back(ModeOf(settings));
  return modes;
}

std::optional<DisplayMode> Win32DisplayModes::Current() {
  const auto settings = CurrentSettings();
  if (!settings) return std::nullopt;
  return ModeOf(*settings);
}

bool Win32DisplayModes::Change(const DisplayMode& mode) {
  auto settings = CurrentSettings();
  if (!settings) return false;
  settings->dmPelsWidth = static_cast<DWORD>(mode.width);
  settings->dmPelsHeight = static_cast<DWORD>(mode.height);
  settings->dmBitsPerPel = static_cast<DWORD>(mode.bitsPerPixel);
  // The refresh rate stays the one in use.
  settings->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  // A mode the display cannot show would leave the user with a dark screen:
  // it is tried first and applied only when the system accepts it.
  if (ChangeDisplaySettingsExW(nullptr, &*settings, nullptr, CDS_TEST, nullptr) != DISP_CHANGE_SUCCESSFUL)
    return false;
  return ChangeDisplaySettingsExW(nullptr, &*settings, nullptr, CDS_UPDATEREGISTRY, nullptr) ==
         DISP_CHANGE_SUCCESSFUL;
}

}  // namespace platform::win32
