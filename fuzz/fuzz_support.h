#pragma once
// What the fuzz targets share: a fixed ANSI code page and the check that
// stops a run at the first broken rule.
#include <string>
#include <string_view>

#include "common/utf.h"

namespace fuzz {

// Bytes read as Latin-1, so that every byte is some character.
inline std::string Latin1(std::string_view bytes) {
  std::wstring wide;
  for (unsigned char byte : bytes) wide += static_cast<wchar_t>(byte);
  return common::Narrow(wide);
}

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace fuzz
