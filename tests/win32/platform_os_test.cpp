// The running system and session: version, rights, folders, the
// single-instance claim, hidden helper programs and the properties sheet.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "common/utf.h"
#include "platform/win32/win32_os.h"

namespace platform::win32 {
namespace {

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(common::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(common::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A name no other process uses: this test's own process ID is in it.
std::string InstanceName(const char* purpose) {
  return std::string("QuillonPlatformTest.") + purpose + "." + std::to_string(GetCurrentProcessId());
}

class Win32OsTest : public ::testing::Test {
 protected:
  Win32Os os;
};

TEST_F(Win32OsTest, VersionCarriesTheMajorVersionInItsLowByte) {
  const std::uint32_t version = os.Version();
  EXPECT_GE(version & 0xFFu, 5u) << "Windows 2000 (5.0) or later";
}

TEST_F(Win32OsTest, NumberSeparatorsComeFromTheUsersLocale) {
  const common::NumberSeparators separators = os.UserNumberSeparators();
  wchar_t decimal[8] = {};
  ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8), 1);
  EXPECT_EQ(separators.decimal, common::Narrow(decimal));
  EXPECT_FALSE(separators.thousands.empty());
  EXPECT_NE(separators.thousands, separators.decimal);
}

TEST_F(Win32OsTest, AdministratorTestCanBeMade) {
  EXPECT_TRUE(os.IsUserAdmin().has_value());
}

TEST_F(Win32OsTest, SecondClaimOfANameFailsUntilTheFirstOwnerGoes) {
  const std::string name = InstanceName("claim");
  auto first = std::make_unique<Win32Os>();
  ASSERT_TRUE(first->ClaimSingleInstance(name));
  EXPECT_FALSE(first->ClaimSingleInstance(name)) << "the same owner twice";
  EXPECT_FALSE(os.ClaimSingleInstance(name)) << "another owner";
  EXPECT_TRUE(os.ClaimSingleInstance(InstanceName("other"))) << "names are independent";

  first.reset();
  EXPECT_TRUE(os.ClaimSingleInstance(name)) << "a released claim can be made again";
}

struct FolderCase {
  const char* name;
  std::string (Win32Os::*read)();
  bool trailingBackslash;
};

class Win32OsFolderTest : public Win32OsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(Win32OsFolderTest, FolderExistsAndEndsAsTheProgramsExpect) {
  const std::string folder = (os.*GetParam().read)();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back() == '\\', GetParam().trailingBackslash) << folder;
  EXPECT_TRUE(IsFolder(folder)) << folder;
}

INSTANTIATE_TEST_SUITE_P(Folders, Win32OsFolderTest,
                         ::testing::Values(FolderCase{"System", &Win32Os::SystemFolder, true},
                                           FolderCase{"Windows", &Win32Os::WindowsFolder, true},
                                           FolderCase{"App", &Win32Os::AppFolder, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32OsTest, AppFolderHoldsTheRunningProgram) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(length, 0u);
  const std::wstring_view full(path, length);
  const std::string fileName = common::Narrow(full.substr(full.rfind(L'\\') + 1));
  EXPECT_TRUE(IsFile(os.AppFolder() + "\\" + fileName));
}

TEST_F(Win32OsTest, SystemFolderHoldsKernel32) {
  EXPECT_TRUE(IsFile(os.SystemFolder() + "kernel32.dll"));
}

TEST_F(Win32OsTest, APropertiesSheetTheShellRefusesComesWithTheSystemsReason) {
  const std::optional<SystemError> refusal = os.ShowFileProperties(os.SystemFolder() + "kernel32.dll");
  if (!refusal) GTEST_SKIP() << "this shell shows properties sheets";
  EXPECT_NE(refusal->number, 0u);
  EXPECT_FALSE(refusal->text.empty()) << ErrorLine(*refusal);
}

// Long enough for any of the quick helpers below.
constexpr std::chrono::milliseconds kPatience{30000};

class Win32OsRunTest : public Win32OsTest {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // A space and a letter outside ASCII: the arguments must reach the child
    // whole and unmangled.
    output_ = common::Narrow(temp) + "quillon run \xC3\xBC " + std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileW(common::Widen(output_).c_str());
  }
  void TearDown() override { DeleteFileW(common::Widen(output_).c_str()); }

  std::string Output() const {
    std::ifstream file(std::filesystem::path(common::Widen(output_)));
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::string output_;
};

TEST_F(Win32OsRunTest, RunsAProgramByItsFullPathAndWaitsForItsEnd) {
  const std::string cmd = os.SystemFolder() + "cmd.exe";
  ASSERT_TRUE(os.RunHiddenAndWait(cmd, "/c echo ran> \"" + output_ + "\"", kPatience));
  // Written by the child just before it ended, so it is there once the call returns.
  EXPECT_EQ(Output().substr(0, 3), "ran");
}

TEST_F(Win32OsRunTest, StopsWaitingForAProgramAtTheLimit) {
  // ping waits a second between its echoes, so this one runs for about five.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(os.RunHiddenAndWait(os.SystemFolder() + "ping.exe", "-n 6 127.0.0.1", std::chrono::milliseconds(300)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(Win32OsRunTest, MissingProgramIsNotStarted) {
  EXPECT_FALSE(os.RunHiddenAndWait(os.SystemFolder() + "no-such-program.exe", "", kPatience));
  EXPECT_FALSE(os.RunHiddenAndWait("", "/c exit", kPatience));
}

TEST_F(Win32OsRunTest, BareProgramNameIsNotLookedUpOnTheSearchPath) {
  // From a folder without cmd.exe, only a search would find it.
  wchar_t previous[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, previous), 0u);
  wchar_t temp[MAX_PATH];
  ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(temp));
  const bool started = os.RunHiddenAndWait("cmd.exe", "/c echo ran> \"" + output_ + "\"", kPatience);
  SetCurrentDirectoryW(previous);
  EXPECT_FALSE(started);
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace platform::win32
