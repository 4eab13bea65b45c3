#pragma once
// Which settings store a program of the set uses: the file "portable.ini"
// beside the program when the user put one there (a copy that carries its
// settings with it), else the registry.
#include <memory>

#include "platform/settings_store.h"

namespace platform::win32 {

inline constexpr wchar_t kPortableSettingsFile[] = L"portable.ini";

std::unique_ptr<SettingsStore> OpenSettingsStore();

}  // namespace platform::win32
