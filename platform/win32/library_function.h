#pragma once
// A function of a library looked up at run time: for calls that not every
// Windows has, and for libraries loaded only when first needed.
#include <windows.h>

namespace platform::win32 {

// The function `name` of `library` as its own type; null when either is
// missing.
template <class Function>
Function LibraryFunction(HMODULE library, const char* name) {
  if (!library) return nullptr;
  // Through a plain function pointer first: FARPROC and the real signature
  // are unrelated function types.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

}  // namespace platform::win32
