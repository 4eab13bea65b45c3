// The publisher check through the system's own trust call: the program's own
// files are unsigned, a copy signed with a certificate that no machine
// trusts is signed but not verified and names its signer, and a file's
// stamp follows its size and write time.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/utf.h"
#include "platform/win32/win32_file_trust.h"
#include "support/wine.h"

namespace platform::win32 {
namespace {

// QUILLON_BIN_DIR is a build-time macro that names the folder of the built programs.
std::string ProgramFile(const char* name) { return std::string(QUILLON_BIN_DIR) + "\\" + name; }

TEST(Win32FileTrustTest, TheProgramsOwnFilesAreUnsigned) {
  Win32FileTrust trust;
  const std::optional<FileSigner> signer = trust.Check(ProgramFile("QuillonManager.exe"));
  // Having a value means the check ran; the missing file below gets no value at all.
  ASSERT_TRUE(signer.has_value()) << "the trust check is there and the file opens";
  EXPECT_EQ(signer->verdict, TrustVerdict::Unsigned);
  // An unsigned file names no signer.
  EXPECT_EQ(signer->signer, "");
  EXPECT_FALSE(trust.Check(ProgramFile("no such file.exe")).has_value());
}

TEST(Win32FileTrustTest, ATestSignatureNamesItsSignerButIsNotVerified) {
  // The build leaves QUILLON_SIGNED_FIXTURE empty when it could not make the signed copy.
  if (std::string(QUILLON_SIGNED_FIXTURE).empty()) GTEST_SKIP() << "osslsigncode was not found at build time";
  Win32FileTrust trust;
  const std::optional<FileSigner> signer = trust.Check(QUILLON_SIGNED_FIXTURE);
  ASSERT_TRUE(signer.has_value());
  EXPECT_EQ(signer->signer, "Quillon Test Signer");
  // A Verified verdict is excused only under Wine; everywhere else the verdict must be NotTrusted.
  if (signer->verdict == TrustVerdict::Verified && quillon_test::RunningUnderWine())
    GTEST_SKIP() << "Wine lacks it: its Authenticode policy accepts a chain that ends at a root nobody trusts";
  EXPECT_EQ(signer->verdict, TrustVerdict::NotTrusted) << "no root of this machine trusts the test certificate";
}

TEST(Win32FileTrustTest, AStampFollowsTheFilesSizeAndWriteTime) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"quillon_stamp_test.bin";
  // Each write recreates the file (CREATE_ALWAYS truncates it) and sets its last-write time to now
  // explicitly, so the stamp's time comes from this call and not from the file system's own
  // update.
  const auto write = [&](const char* bytes, DWORD size) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes, size, &written, nullptr);
    FILETIME time{};
    ::GetSystemTimeAsFileTime(&time);
    ::SetFileTime(file, nullptr, nullptr, &time);
    ::CloseHandle(file);
  };
  Win32FileTrust trust;
  write("abc", 3);
  const std::optional<FileStamp> first = trust.StampOf(common::Narrow(path));
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 3u);
  EXPECT_NE(first->writeTime, 0u);
  ::Sleep(20);
  write("abcd", 4);
  const std::optional<FileStamp> second = trust.StampOf(common::Narrow(path));
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->size, 4u);
  EXPECT_GT(second->writeTime, first->writeTime);
  ::DeleteFileW(path.c_str());
  // Once the file is deleted, StampOf has nothing to read and returns no value.
  EXPECT_FALSE(trust.StampOf(common::Narrow(path)).has_value());
}

}  // namespace
}  // namespace platform::win32
