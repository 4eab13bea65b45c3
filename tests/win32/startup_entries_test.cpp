// The startup list on the real registry and startup folder: a Run value the
// test makes is listed, renamed (written before the old name goes) and
// removed; an expandable one stays expandable when edited; the folder's
// "desktop.ini" is never listed, a shortcut beside it is.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "common/utf.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "startup/registry_routines.h"
#include "startup/startup_entries.h"

namespace startup {
namespace {

// kRunKey is the location as entries report it, with the hive's name; kRunPath is the same key
// relative to the hive, for registry calls.
constexpr char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class StartupEntriesWin32Test : public ::testing::Test {
 protected:
  // Deletes both names the tests use, whichever one a test left behind.
  void TearDown() override {
    for (const char* name : {"QuillonTestEntry", "QuillonTestRenamed"})
      registry.DeleteValue(platform::registry_root::CurrentUser, kRunPath, name, platform::RegistryView::Native);
  }
  // Returns a pointer into `entries`, valid only while that vector lives unchanged.
  const StartupEntry* Find(const std::vector<StartupEntry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const StartupEntry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
  }

  platform::win32::Win32Registry registry;
  platform::win32::Win32Shell shell;
};

TEST_F(StartupEntriesWin32Test, RunValueIsListedRenamedAndRemoved) {
  // Written as a REG_SZ with a quoted program path and an argument.
  ASSERT_EQ(registry.WriteString(platform::registry_root::CurrentUser, kRunPath, "QuillonTestEntry",
                                 "\"C:\\windows\\notepad.exe\" -x", platform::RegistryView::Native,
                                 platform::registry_type::String),
            platform::RegistryWrite::Written);
  auto entries = ReadStartupEntries(registry, shell);
  const StartupEntry* entry = Find(entries, "QuillonTestEntry");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->command, "\"C:\\windows\\notepad.exe\" -x");
  // The location is the full key path including the hive.
  EXPECT_EQ(entry->location, kRunKey);

  // Renames and changes the command in one edit; afterwards only the new name may be listed.
  EXPECT_EQ(EditStartupEntry(registry, *entry, "QuillonTestRenamed", "C:\\windows\\notepad.exe"),
            EditOutcome::Written);
  // Assigning a new list invalidates `entry`, so it is looked up again.
  entries = ReadStartupEntries(registry, shell);
  EXPECT_FALSE(Find(entries, "QuillonTestEntry"));
  entry = Find(entries, "QuillonTestRenamed");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->command, "C:\\windows\\notepad.exe");

  // Removal goes by the entry itself; the fresh listing must then lack its name.
  EXPECT_TRUE(RemoveStartupEntry(registry, shell, *entry));
  EXPECT_FALSE(Find(ReadStartupEntries(registry, shell), "QuillonTestRenamed"));
}

TEST_F(StartupEntriesWin32Test, AnExpandableRunValueIsEditedAsStoredAndStaysExpandable) {
  ASSERT_EQ(registry.WriteString(platform::registry_root::CurrentUser, kRunPath, "QuillonTestEntry",
                                 "%SystemRoot%\\notepad.exe", platform::RegistryView::Native,
                                 platform::registry_type::ExpandString),
            platform::RegistryWrite::Written);
  const auto entries = ReadStartupEntries(registry, shell);
  const StartupEntry* entry = Find(entries, "QuillonTestEntry");
  ASSERT_TRUE(entry);
  // %SystemRoot% stays unexpanded in the listed command.
  EXPECT_EQ(entry->command, "%SystemRoot%\\notepad.exe") << "listed as stored, to be edited as such";

  EXPECT_EQ(EditStartupEntry(registry, *entry, "QuillonTestEntry", "%SystemRoot%\\notepad.exe /p"),
            EditOutcome::Written);
  // Read back with RRF_NOEXPAND, so the stored text and its REG_EXPAND_SZ type are seen as
  // written; 64 characters hold the 27-character command and its null.
  DWORD type = 0;
  wchar_t data[64] = {};
  DWORD size = sizeof data;
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, common::Widen(kRunPath).c_str(), L"QuillonTestEntry",
                           RRF_RT_ANY | RRF_NOEXPAND, &type, data, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
  EXPECT_STREQ(data, L"%SystemRoot%\\notepad.exe /p");
}

TEST_F(StartupEntriesWin32Test, DesktopIniOfTheStartupFolderIsNeverListed) {
  const std::string folder = GetSpecialFolderPath(shell, platform::KnownFolder::Startup);
  ASSERT_FALSE(folder.empty());
  ::CreateDirectoryW(common::Widen(folder).c_str(), nullptr);
  const std::wstring ini = common::Widen(folder + "desktop.ini");
  const std::wstring shortcut = common::Widen(folder + "QuillonTest.lnk");
  // Both files get the same text: only names and attributes decide what is listed.
  for (const std::wstring& file : {ini, shortcut}) std::ofstream(file.c_str()) << "[x]\n";
  ::SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  // Listed while both files exist; they are removed before the expectations so a failure leaves
  // nothing in the startup folder.
  const auto entries = ReadStartupEntries(registry, shell);
  ::SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
  ::DeleteFileW(ini.c_str());
  ::DeleteFileW(shortcut.c_str());
  // The shortcut is listed by its name without the extension; desktop.ini is not listed at all.
  EXPECT_TRUE(Find(entries, "QuillonTest"));
  EXPECT_FALSE(Find(entries, "desktop"));
}

}  // namespace
}  // namespace startup
