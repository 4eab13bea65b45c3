// The tests tell Wine from Windows by ntdll's own export; Wine's registry key,
// which every Wine prefix has and Windows does not, must agree. A wrong answer
// would fail Wine's missing facilities here or skip real faults on Windows.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/handles.h"
#include "support/wine.h"

namespace {

TEST(WineDetection, AgreesWithWinesOwnRegistryKey) {
  platform::win32::UniqueRegistryKey key;
  const bool wineKey = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Wine", 0, KEY_READ, key.put()) == ERROR_SUCCESS;
  EXPECT_EQ(quillon_test::RunningUnderWine(), wineKey);
}

}  // namespace
