// The resources the build embeds in each program: version data from the
// project version, and a manifest that asks for common controls v6, per-monitor
// DPI awareness and the program's execution level.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf.h"

namespace {

// name is the executable's base name. execution_level is the exact attribute text sought in the
// manifest.
struct ProgramResources {
  std::string_view name;
  std::string_view execution_level;
};

// Lets gtest print a parameter by its program name.
void PrintTo(const ProgramResources& program, std::ostream* out) {
  *out << program.name;
}

const ProgramResources kPrograms[] = {
    {"QuillonManager", R"(level="requireAdministrator")"},
    {"Vesrin", R"(level="asInvoker")"},
    {"Huevane", R"(level="asInvoker")"},
};

// L"" followed by the narrow QUILLON_BIN_DIR literal joins into one wide literal. A program name
// such as Vesrin becomes <bin dir>\Vesrin.exe.
std::wstring ProgramPath(std::string_view name) {
  return std::wstring(L"" QUILLON_BIN_DIR) + L"\\" + common::Widen(name) + L".exe";
}

std::string EmbeddedManifest(const std::wstring& path) {
  // The image is loaded as data only, so none of its code runs.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    // An empty result stands for a missing manifest.
    return {};
  }
  std::string text;
  if (HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
    if (HGLOBAL loaded = LoadResource(module, resource)) {
      // The bytes are copied before FreeLibrary, since the locked pointer is valid only while the
      // module stays loaded.
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource));
    }
  }
  FreeLibrary(module);
  return text;
}

class ProgramResourcesTest : public testing::TestWithParam<ProgramResources> {};

TEST_P(ProgramResourcesTest, VersionDataCarriesTheProjectVersion) {
  const std::wstring path = ProgramPath(GetParam().name);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixed_size = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixed_size));
  // The major number sits in the high word of dwFileVersionMS and the minor in the low word, so
  // 2.5 is stored as 0x00020005.
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), QUILLON_VERSION_MAJOR);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), QUILLON_VERSION_MINOR);

  wchar_t* text = nullptr;
  UINT text_size = 0;
  // ProductName is looked up only in the 040904B0 string table, so the build must emit that block.
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                             reinterpret_cast<void**>(&text), &text_size));
  EXPECT_STREQ(text, L"Quillon Manager");
}

TEST_P(ProgramResourcesTest, ManifestAsksForCommonControlsAndItsExecutionLevel) {
  const std::string manifest = EmbeddedManifest(ProgramPath(GetParam().name));
  ASSERT_FALSE(manifest.empty());
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(manifest.find(GetParam().execution_level), std::string::npos);
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  // A supportedOS list would make Windows 10 report 10.0 instead of 6.x and
  // switch the programs' version tests to the branches for older systems.
  EXPECT_EQ(manifest.find("supportedOS"), std::string::npos);
}

// Creates one instance per kPrograms entry, each named after its program.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramResourcesTest, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<ProgramResources>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
