// The launcher's contract on real Windows: a shell link gives the path it
// points to, and the program's small text files are replaced whole, in the
// ANSI code page, with "?" for what the code page cannot hold.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
  EXPECT_EQ(launcher.ShellLinkTarget(PathOf("edit.lnk")), target);
  EXPECT_EQ(launcher.ShellLinkTarget(PathOf("missing.lnk")), std::nullopt);
  EXPECT_EQ(launcher.ShellLinkTarget(target), std::nullopt) << "not a link";
}

TEST_F(LauncherWineTest, TextFilesAreReplacedWholeInTheAnsiCodePage) {
  const std::string path = PathOf("shortcuts.srt");
  EXPECT_EQ(launcher.ReadTextFile(path), std::nullopt);
  ASSERT_TRUE(launcher.ReplaceTextFile(path, "Caf\xC3\xA9#C:\\x.exe#\r\n"));
  EXPECT_EQ(launcher.ReadTextFile(path), "Caf\xC3\xA9#C:\\x.exe#\r\n") << "an accent the code page holds comes back";
  ASSERT_TRUE(launcher.ReplaceTextFile(path, "A#\xE2\x98\x83#\r\n"));
  std::ifstream file(fs::path(common::Widen(path)), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "A#?#\r\n") << "a snowman is not in the code page";
  EXPECT_EQ(launcher.ReadTextFile(path), "A#?#\r\n");
  EXPECT_FALSE(fs::exists(fs::path(common::Widen(path + ".new")))) << "no temporary file is left";
}

}  // namespace
