#pragma once
// Automation strings made from the programs' UTF-8 text, and read back.
#include <string>
#include <string_view>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {

inline UniqueBstr MakeBstr(std::string_view text) {
  const std::wstring wide = common::Widen(text);
  return UniqueBstr(::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
}

// An empty string for a null one, as COM allows.
inline std::string BstrText(const UniqueBstr& text) {
  return text ? common::Narrow(std::wstring_view(text.get(), ::SysStringLen(text.get()))) : std::string();
}

}  // namespace platform::win32
