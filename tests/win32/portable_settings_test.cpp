// A copy of QuillonManager with a "portable.ini" beside it keeps its settings
// in that file and leaves the machine's registry alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/whole_file.h"
#include "support/running_program.h"

namespace {

using namespace quillon_test;
using platform::win32::ReadWholeFile;
using platform::win32::ReplaceWholeFile;

// Both keys live under HKEY_CURRENT_USER. The portable test expects the program to leave the
// settings key and the Run value absent.
const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// GetTempPathW ends the folder with a backslash, so the name is simply appended.
std::wstring TemporaryFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// The read-only attribute is cleared first because DeleteFileW refuses a read-only file. Neither
// call's failure is checked, so a missing file is fine.
void Remove(const std::wstring& path) {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(path.c_str());
}

bool RegistryKeyExists(const wchar_t* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// The file starts removed so the first replace creates it and the second one overwrites it.
TEST(WholeFile, IsReplacedWholeAndAReadOnlyFileIsLeftAlone) {
  const std::wstring path = TemporaryFile(L"quillon-whole-file.ini");
  Remove(path);
  ASSERT_TRUE(ReplaceWholeFile(path, "first\r\n"));
  ASSERT_TRUE(ReplaceWholeFile(path, "second\r\n"));
  EXPECT_EQ(ReadWholeFile(path), "second\r\n");

  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(ReplaceWholeFile(path, "third\r\n"));
  EXPECT_EQ(ReadWholeFile(path), "second\r\n");
  // After the refused replace, no path + ".new" file may remain beside the original.
  EXPECT_EQ(GetFileAttributesW((path + L".new").c_str()), INVALID_FILE_ATTRIBUTES) << "no half-written file left";
  Remove(path);
  // Reading a file that does not exist gives nullopt.
  EXPECT_EQ(ReadWholeFile(path), std::nullopt);
}

class PortableCopy : public ::testing::Test {
 protected:
  // Forget runs before the file is written, so registry settings left from an earlier run cannot
  // feed the program.
  void SetUp() override {
    Forget();
    ASSERT_TRUE(ReplaceWholeFile(file_, "; my stick\r\n[Tarvel\\Quillon Manager]\r\nSECONDS_FOR_UPDATE=5\r\n"));
  }
  // The file would turn every later test's program into a portable one.
  void TearDown() override {
    Remove(file_);
    Forget();
  }
  // Removes the settings tree and the Run value. A key that is already missing is ignored.
  static void Forget() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Quillon Manager");
  }

  // The file sits in the program's own folder, which is what makes the copy portable.
  const std::wstring file_ = ProgramFolder() + L"\\portable.ini";
};

TEST_F(PortableCopy, KeepsItsSettingsBesideTheProgramAndOutOfTheRegistry) {
  {
    RunningProgram program;
    HWND main = program.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(ShowSection(main, kOptionsSection));
    HWND startWithWindows = FindControl(main, L"Check4(0)");
    ASSERT_NE(startWithWindows, nullptr);
    EXPECT_FALSE(IsWindowEnabled(startWithWindows)) << "a portable copy does not start with Windows";
    ASSERT_TRUE(program.EndSession(main));
  }
  const std::string text = ReadWholeFile(file_).value_or("");
  // The user's comment and first section must survive verbatim at the start. Each expected line is
  // framed by CRLF on both sides, so it matches only a whole line.
  EXPECT_TRUE(text.starts_with("; my stick\r\n[Tarvel\\Quillon Manager]\r\nSECONDS_FOR_UPDATE=5\r\n")) << text;
  for (const char* line : {"\r\nLeft=480\r\n", "\r\nSkin=Default\r\n", "\r\nLanguage=english\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_FALSE(RegistryKeyExists(kSettingsKey)) << "nothing is written to the registry";
  wchar_t run[512] = {};
  DWORD size = sizeof run;
  // The lookup must fail, meaning no Run value was written.
  EXPECT_NE(RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Quillon Manager", RRF_RT_REG_SZ, nullptr, run, &size),
            ERROR_SUCCESS)
      << "a portable copy never registers itself to start with Windows";
}

}  // namespace
