// The launcher's contract on real Windows: a shell link gives the path it
// points to or why it cannot be read, a file of a type no program is
// registered to is told apart from other failures, and the program's small
// files are replaced whole, byte for byte.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/win32_launcher.h"

namespace {

namespace fs = std::filesystem;
using platform::win32::ComInitialization;
using platform::win32::ComPtr;

class LauncherWineTest : public ::testing::Test {
 protected:
  LauncherWineTest() {
    folder = fs::temp_directory_path() / "quillon launcher test";
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~LauncherWineTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string PathOf(const char* name) const { return common::Narrow((folder / name).wstring()); }

  fs::path folder;
  platform::win32::Win32Launcher launcher;
};

TEST_F(LauncherWineTest, AShellLinkGivesItsTarget) {
  const std::string target = PathOf("target file.txt");
  std::ofstream(fs::path(common::Widen(target))) << "x";
  {
    const ComInitialization com(COINIT_APARTMENTTHREADED);
    ComPtr<IShellLinkW> link;
    ASSERT_TRUE(SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.put_void())));
    link->SetPath(common::Widen(target).c_str());
    ComPtr<IPersistFile> file;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.put_void())));
    ASSERT_TRUE(SUCCEEDED(file->Save(common::Widen(PathOf("edit.lnk")).c_str(), TRUE)));
  }
  const platform::ShellLink link = launcher.ReadShellLink(PathOf("edit.lnk"));
  EXPECT_EQ(link.target, target);
  EXPECT_FALSE(link.error.has_value());
  for (const std::string& unreadable : {PathOf("missing.lnk"), target}) {
    const platform::ShellLink none = launcher.ReadShellLink(unreadable);
    ASSERT_TRUE(none.error.has_value()) << unreadable;
    EXPECT_NE(none.error->number, 0u) << unreadable;
    EXPECT_TRUE(none.target.empty()) << unreadable;
  }
}

TEST_F(LauncherWineTest, AFileOfATypeNoProgramOpensIsToldApart) {
  const std::string file = PathOf("notes.quillon-unregistered");
  std::ofstream(fs::path(common::Widen(file))) << "x";
  const std::optional<platform::OpenFailure> failure = launcher.OpenDocument(file, "");
  if (!failure) GTEST_SKIP() << "this system opens files of any type";
  EXPECT_TRUE(failure->noProgram) << platform::ErrorLine(failure->error);
  EXPECT_EQ(failure->error.number, static_cast<std::uint32_t>(ERROR_NO_ASSOCIATION));
}

TEST_F(LauncherWineTest, AProgramThatIsNotThereIsReportedWithTheSystemsReason) {
  const std::optional<platform::SystemError> error = launcher.StartProgram(PathOf("missing.exe"), "");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->number, 0u);
  EXPECT_FALSE(error->text.empty()) << "the system has words for it";
}

TEST_F(LauncherWineTest, SmallFilesAreReplacedWholeByteForByte) {
  const std::string path = PathOf("shortcuts.srt");
  EXPECT_EQ(launcher.ReadSmallFile(path), std::nullopt);
  ASSERT_TRUE(launcher.ReplaceSmallFile(path, "old\r\n"));
  const std::string bytes = "\xEF\xBB\xBF" "A#C:\\\xE2\x98\x83.exe#\r\n";
  ASSERT_TRUE(launcher.ReplaceSmallFile(path, bytes));
  std::ifstream file(fs::path(common::Widen(path)), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes);
  EXPECT_EQ(launcher.ReadSmallFile(path), bytes);
  EXPECT_FALSE(fs::exists(fs::path(common::Widen(path + ".new")))) << "no temporary file is left";
}

}  // namespace
