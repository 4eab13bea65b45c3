// The ground every other Wine test stands on: Windows answers with a real
// system folder, and the assembled program folder is reachable from inside.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

TEST(Smoke, SystemFolderExistsAndHoldsKernel32) {
  wchar_t buffer[MAX_PATH];
  const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, static_cast<UINT>(MAX_PATH));
  const std::wstring folder(buffer, length);
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_TRUE(IsFile(folder + L"\\kernel32.dll"));
}

TEST(Smoke, ProgramFolderHoldsTheProgramsAndTheirDataFolders) {
  const std::wstring folder = L"" QUILLON_BIN_DIR;
  for (const wchar_t* program : {L"QuillonManager.exe", L"Vesrin.exe", L"Huevane.exe"}) {
    EXPECT_TRUE(IsFile(folder + L"\\" + program)) << program;
  }
  for (const wchar_t* data : {L"Language", L"Skins", L"Help"}) {
    EXPECT_TRUE(IsFolder(folder + L"\\" + data)) << data;
  }
}

}  // namespace
