// The real version reader on our own programs and on files without version
// data.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <string>

#include "common/utf.h"
#include "platform/win32/win32_file_versions.h"
#include "support/running_program.h"

namespace {

using platform::win32::Win32FileVersions;

// ProgramFolder gives a wide path; it is narrowed here because the reader takes std::string paths.
std::string InBin(const wchar_t* name) { return common::Narrow(quillon_test::ProgramFolder() + L"\\" + name); }

TEST(Win32FileVersionsTest, OurProgramNamesItsCompanyProductVersionAndSize) {
  const std::string path = InBin(L"QuillonManager.exe");
  const platform::FileInfo info = Win32FileVersions().GetFileInfo(path);
  EXPECT_EQ(info.path, path);
  EXPECT_EQ(info.company, "Tarvel");
  EXPECT_EQ(info.description, "Quillon Manager");
  EXPECT_EQ(info.product, "Quillon Manager");
  EXPECT_EQ(info.copyright, "Copyright (C) Tarvel");
  // The version is compared as major.minor, both taken from build macros.
  EXPECT_EQ(info.version, std::to_string(QUILLON_VERSION_MAJOR) + "." + std::to_string(QUILLON_VERSION_MINOR));
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  ASSERT_TRUE(GetFileAttributesExW(common::Widen(path).c_str(), GetFileExInfoStandard, &attributes));
  // The size is put together from its two 32-bit halves, high half shifted up.
  EXPECT_EQ(info.size, (static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow);
}

TEST(Win32FileVersionsTest, FilesWithoutVersionDataFoldersAndMissingPathsGiveEmptyStrings) {
  // Three cases: a file without a version resource, a folder, and a missing path. In each the path
  // comes back unchanged and every text field is empty.
  for (const std::string& path : {InBin(L"optimize.wav"), InBin(L"Language"), InBin(L"no-such-file.exe")}) {
    const platform::FileInfo info = Win32FileVersions().GetFileInfo(path);
    EXPECT_EQ(info.path, path);
    EXPECT_EQ(info.company + info.description + info.version + info.copyright + info.product, "") << path;
  }
  // An existing file still reports its size; a missing one reports 0.
  EXPECT_GT(Win32FileVersions().GetFileInfo(InBin(L"optimize.wav")).size, 0u);
  EXPECT_EQ(Win32FileVersions().GetFileInfo(InBin(L"no-such-file.exe")).size, 0u);
}

TEST(Win32FileVersionsTest, AFileOfFiveGigabytesReportsItsWholeSize) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"quillon-five-gigabytes.bin";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Sparse where the file system allows it: nothing is written.
  DWORD returned = 0;
  // The result is ignored: if the file cannot be made sparse, it is still extended, possibly
  // taking real space on the disk.
  DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end{};
  // 5 << 30 is 5,368,709,120 bytes, above 4 GiB, so the high 32 bits of the size are nonzero and a
  // 32-bit size would be wrong.
  end.QuadPart = 5LL << 30;
  // Moving the pointer and then setting the end extends the file without writing any data.
  const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  if (!sized) {
    DeleteFileW(path.c_str());
    GTEST_SKIP() << "this file system cannot hold a 5 GB file here";
  }
  EXPECT_EQ(Win32FileVersions().GetFileInfo(common::Narrow(path)).size, 5ULL << 30);
  DeleteFileW(path.c_str());
}

}  // namespace
