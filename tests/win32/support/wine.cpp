/*
 * Checks once for Wine's ntdll export and caches the answer in a function-local static, which is
 * initialised thread-safely.
 */
#include "support/wine.h"

#include <windows.h>

namespace quillon_test {

bool RunningUnderWine() {
  static const bool underWine = [] {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return underWine;
}

}  // namespace quillon_test
