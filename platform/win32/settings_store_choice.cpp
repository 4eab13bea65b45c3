#include "platform/win32/settings_store_choice.h"

#include <windows.h>

#include "common/utf.h"
#include "platform/ini/ini_settings_store.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/win32_os.h"

namespace platform::win32 {

std::unique_ptr<SettingsStore> OpenSettingsStore() {
  Win32Os os;
  const std::string folder = os.AppFolder();
  const std::wstring path = common::Widen(folder) + L"\\" + kPortableSettingsFile;
  if (folder.empty() || !IsFile(path)) return std::make_unique<RegistrySettingsStore>();
  const std::wstring program = common::Widen(os.ExeName());
  return std::make_unique<IniSettingsStore>(
      [path] { return ReadWholeFile(path); }, [path](std::string_view text) { return ReplaceWholeFile(path, text); },
      [path, program] {
        const std::wstring text = L"The settings cannot be saved in\n" + path +
                                  L"\n\nThe file or its drive may be read-only. Changes are kept until the "
                                  L"program ends.";
        ::MessageBoxW(nullptr, text.c_str(), program.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
      });
}

}  // namespace platform::win32
