// The registry and command-line routines of the startup, add-on and driver
// lists, and the edit and remove sequences on a scripted registry.
#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"
#include "startup/addon_driver_lists.h"
#include "startup/command_line.h"
#include "startup/registry_routines.h"
#include "startup/startup_entries.h"

namespace startup {
namespace {

using platform::RegistryValue;
using platform::RegistryView;
namespace root = platform::registry_root;
namespace type = platform::registry_type;

// The same path serves the machine's Run key too; the tests pass it with other roots and views.
constexpr const char* kUserRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// System folder first, Windows folder second; the lookup of bare file names below searches them in
// that order.
const SystemFolders kFolders{"C:\\windows\\system32\\", "C:\\windows\\"};

// Only the files in shell.files exist. A quoted command is taken whole; a switch starting with /
// or -, or a ",n" suffix, is cut off; a plain word after a blank stays in the name, so
// "C:\\Tools\\agent.exe silent" names no existing file and yields "". RUNDLL32 yields its DLL
// argument found in the system folder, bare names are searched in the system folder and then the
// Windows folder, variables come from shell.environment, and a blank command yields "".
TEST(CommandLineTest, FileOfACommand) {
  platform::fake::FakeShell shell;
  shell.files = {"C:\\windows\\system32\\shell32.dll", "C:\\windows\\regedit.exe", "C:\\Tools\\agent.exe",
                 "C:\\Program Files\\My App\\app.exe", "C:\\windows\\system32\\ctfmon.exe"};
  shell.environment["ProgramFiles"] = "C:\\Program Files";
  const std::pair<const char*, const char*> cases[] = {
      {"\"C:\\Program Files\\My App\\app.exe\"", "C:\\Program Files\\My App\\app.exe"},
      {"C:\\Tools\\agent.exe /background", "C:\\Tools\\agent.exe"},
      {"C:\\Tools\\agent.exe -min -tray", "C:\\Tools\\agent.exe"},
      {"C:\\Tools\\agent.exe,1", "C:\\Tools\\agent.exe"},
      // An argument behind a plain blank stays part of the name.
      {"C:\\Tools\\agent.exe silent", ""},
      {"RUNDLL32.EXE shell32.dll,Control_RunDLL", "C:\\windows\\system32\\shell32.dll"},
      {"ctfmon.exe", "C:\\windows\\system32\\ctfmon.exe"},
      {"regedit.exe", "C:\\windows\\regedit.exe"},
      {"nothere.exe", ""},
      {"%ProgramFiles%\\My App\\app.exe", "C:\\Program Files\\My App\\app.exe"},
      {" ", ""},
  };
  for (auto [command, file] : cases) EXPECT_EQ(GetFileFromCommandLine(command, shell, kFolders), file) << command;
}

TEST(CommandLineTest, IconFileOfACommand) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {" \"C:\\A B\\x.exe\" -tray", "C:\\A B\\x.exe"},
      {"FILE://C:\\x.htm", "C:\\x.htm"},
      {"%windir%\\y.exe", ""},
      {"C:\\y.exe;C:\\z.exe", "C:\\y.exe"},
      {"C:\\y.exe^1", "C:\\y.exe"},
      {"C:\\y.dll,5", "C:\\y.dll"},
      {"C:\\y.exe /s", "C:\\y.exe"},
  };
  for (auto [command, file] : cases) EXPECT_EQ(GetIconFileFromCommand(command), file) << command;
}

// Root names match only in their full upper-case form; the root's number written in decimal is
// accepted too, while lower case and abbreviations give 0. A WOW6432Node segment is removed from
// the path and turns the view to Wow32; a path without it stays in the native view.
TEST(RegistryRoutinesTest, RootsAndLocations) {
  EXPECT_EQ(RootKeyFromName("HKEY_CLASSES_ROOT"), root::ClassesRoot);
  EXPECT_EQ(RootKeyFromName("HKEY_CURRENT_USER"), root::CurrentUser);
  EXPECT_EQ(RootKeyFromName("HKEY_LOCAL_MACHINE"), root::LocalMachine);
  EXPECT_EQ(RootKeyFromName("2147483650"), root::LocalMachine);
  EXPECT_EQ(RootKeyFromName("hkey_local_machine"), 0u);
  EXPECT_EQ(RootKeyFromName("HKLM"), 0u);
  const RegistryLocation wow =
      ParseRegistryLocation("HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_EQ(wow.root, root::LocalMachine);
  EXPECT_EQ(wow.path, "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_EQ(wow.view, RegistryView::Wow32);
  const RegistryLocation user = ParseRegistryLocation(std::string("HKEY_CURRENT_USER\\") + kUserRun);
  EXPECT_EQ(user.path, kUserRun);
  EXPECT_EQ(user.view, RegistryView::Native);
}

// Text types end at the first NUL, so "junk" after it is dropped; an expandable string is expanded
// through the shell fake, giving C:\\windows here; a multi-string splits at each NUL up to the
// empty one. Four bytes decode as a little- or big-endian number by type, while a number with only
// two bytes, {1, 2}, falls back to the raw bytes.
TEST(RegistryRoutinesTest, ValuesDecodeByTheirType) {
  platform::fake::FakeShell shell;
  struct Case {
    RegistryValue value;
    RegistryData expected;
  };
  const std::vector<Case> cases = {
      {{"s", type::String, std::string("abc\0junk\0", 9), {}}, std::string("abc")},
      {{"l", type::Link, std::string("\\Registry\\X\0", 12), {}}, std::string("\\Registry\\X")},
      {{"e", type::ExpandString, std::string("%SystemRoot%\\x.exe\0", 19), {}}, std::string("C:\\windows\\x.exe")},
      {{"m", type::MultiString, std::string("one\0two\0\0", 9), {}}, std::vector<std::string>{"one", "two"}},
      {{"n", type::Number, "", {0x78, 0x56, 0x34, 0x12}}, std::uint32_t{0x12345678}},
      {{"b", type::BigEndianNumber, "", {0x12, 0x34, 0x56, 0x78}}, std::uint32_t{0x12345678}},
      {{"r", type::Binary, "", {1, 2, 3}}, std::vector<std::uint8_t>{1, 2, 3}},
      {{"short", type::Number, "", {1, 2}}, std::vector<std::uint8_t>{1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeRegistryValue(c.value, shell), c.expected) << c.value.name;
}

// The 153 values are one unnamed, one expandable, one empty and 150 numbered, and all are
// returned. The unnamed value's name and the empty text both show as a single blank; the
// expandable string stays unexpanded so it can be edited as stored. A missing key gives an empty
// list.
TEST(RegistryRoutinesTest, EveryValueIsListedWithBlanksForWhatIsNoText) {
  platform::fake::FakeRegistry registry;
  registry.SetString(root::CurrentUser, kUserRun, "", "unnamed.exe");
  registry.SetValue(root::CurrentUser, kUserRun, {"Expand", type::ExpandString, std::string("%x%\0", 4), {}});
  registry.SetString(root::CurrentUser, kUserRun, "Empty", "");
  for (int i = 0; i < 150; ++i) registry.SetString(root::CurrentUser, kUserRun, "v" + std::to_string(i), "x.exe");
  const auto rows = EnumRegistryValues(registry, root::CurrentUser, kUserRun);
  ASSERT_EQ(rows.size(), 153u) << "no cap on the number of values";
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{" ", "unnamed.exe"}));
  EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Expand", "%x%"})) << "as stored, to be edited as such";
  EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"Empty", " "}));
  EXPECT_TRUE(EnumRegistryValues(registry, root::CurrentUser, "Software\\Missing").empty());
}

// Both startup folders are known and the current user's Run key holds one value, Tool, so every
// test starts with that entry.
class StartupEntriesTest : public ::testing::Test {
 protected:
  StartupEntriesTest() {
    shell.knownFolders[platform::KnownFolder::CommonStartup] = "C:\\ProgramData\\Startup\\";
    shell.knownFolders[platform::KnownFolder::Startup] = "C:\\Users\\me\\Startup\\";
    registry.SetString(root::CurrentUser, kUserRun, "Tool", "C:\\tool.exe");
  }
  // Reads the entries again on each call, so after an edit it sees the registry as it is now; a
  // name not found records a failure and returns an empty entry.
  StartupEntry Entry(std::string_view name) {
    for (const StartupEntry& entry : ReadStartupEntries(registry, shell))
      if (entry.name == name) return entry;
    ADD_FAILURE() << "no entry " << name;
    return {};
  }
  // c_str cuts the stored text at its terminating NUL, so the result compares equal to a plain
  // string.
  std::optional<std::string> UserValue(std::string_view name) {
    const auto value = registry.Read(root::CurrentUser, kUserRun, name, RegistryView::Native);
    return value ? std::optional(std::string(value->text.c_str())) : std::nullopt;
  }

  platform::fake::FakeRegistry registry;
  platform::fake::FakeShell shell;
};

// Entries come in this order: the machine's key in the native view, then in its 32-bit view, then
// the current user's key, then the shared startup folder, then the user's. desktop.ini is skipped
// in any case, only the last extension is cut from a file name, and a file without one keeps its
// full name. The 32-bit location is shown with its WOW6432Node segment.
TEST_F(StartupEntriesTest, ListsRunKeysBothViewsAndBothFoldersInOrder) {
  registry.SetString(root::LocalMachine, kUserRun, "Machine", "m.exe");
  registry.SetString(root::LocalMachine, kUserRun, "Old", "o.exe", RegistryView::Wow32);
  shell.files = {"C:\\ProgramData\\Startup\\Shared.lnk", "C:\\ProgramData\\Startup\\desktop.ini",
                 "C:\\Users\\me\\Startup\\Mine.v1.lnk", "C:\\Users\\me\\Startup\\DESKTOP.INI",
                 "C:\\Users\\me\\Startup\\noext"};
  std::vector<std::string> rows;
  for (const StartupEntry& entry : ReadStartupEntries(registry, shell))
    rows.push_back(entry.name + " | " + entry.command + " | " + entry.location);
  const std::vector<std::string> expected = {
      "Machine | m.exe | HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
      "Old | o.exe | HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run",
      "Tool | C:\\tool.exe | HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
      "Shared | C:\\ProgramData\\Startup\\Shared.lnk | C:\\ProgramData\\Startup\\",
      "Mine.v1 | C:\\Users\\me\\Startup\\Mine.v1.lnk | C:\\Users\\me\\Startup\\",
      "noext | C:\\Users\\me\\Startup\\noext | C:\\Users\\me\\Startup\\",
  };
  EXPECT_EQ(rows, expected);
  // On 32-bit Windows there is one view: the machine's key is listed once.
  registry.wow32 = false;
  EXPECT_EQ(ReadStartupEntries(registry, shell).size(), expected.size() - 1);
}

// Folders are compared without regard to case, so a user folder equal to the shared one in lower
// case is read once: Tool plus Shared make 2.
TEST_F(StartupEntriesTest, TheSameFolderForBothIsListedOnce) {
  shell.knownFolders[platform::KnownFolder::Startup] = "c:\\programdata\\startup\\";
  shell.files = {"C:\\ProgramData\\Startup\\Shared.lnk"};
  EXPECT_EQ(ReadStartupEntries(registry, shell).size(), 2u);
}

// The new name is written before the old one is deleted, so a failed write never leaves the entry
// gone.
TEST_F(StartupEntriesTest, EditWritesFirstAndDeletesTheOldNameOnlyAfterwards) {
  EXPECT_EQ(EditStartupEntry(registry, Entry("Tool"), "Better", "C:\\better.exe"), EditOutcome::Written);
  EXPECT_EQ(registry.log, (std::vector<std::string>{"write Better", "delete Tool"}));
  EXPECT_EQ(UserValue("Better"), "C:\\better.exe");
  EXPECT_EQ(UserValue("Tool"), std::nullopt);
}

// Each case starts from a fresh registry holding Tool, plus a clashing value for the refused
// cases. A blank name becomes "No Name" and a blank command "-"; both blank removes the value.
// "TOOL" is the same value as "Tool", so the value keeps its stored name and nothing is deleted. A
// clash is found ignoring case, so "other" meets "Other", and a blank name meets an existing "No
// Name".
TEST_F(StartupEntriesTest, EditCases) {
  struct Case {
    const char* name;
    const char* command;
    EditOutcome outcome;
    std::vector<std::pair<std::string, std::string>> after;  // the key's values afterwards
  };
  const Case cases[] = {
      {"Tool", "C:\\tool.exe -quiet", EditOutcome::Written, {{"Tool", "C:\\tool.exe -quiet"}}},
      // Another case of the same name is the same value: it must not be deleted.
      {"TOOL", "C:\\tool.exe", EditOutcome::Written, {{"Tool", "C:\\tool.exe"}}},
      {"  ", "C:\\x.exe", EditOutcome::Written, {{"No Name", "C:\\x.exe"}}},
      {"Tool", " ", EditOutcome::Written, {{"Tool", "-"}}},
      {" ", "  ", EditOutcome::Removed, {}},
      // Two blanked names would both become "No Name": the second is refused.
      {"", "C:\\tool.exe", EditOutcome::NameTaken, {{"Tool", "C:\\tool.exe"}, {"No Name", "C:\\other.exe"}}},
      {"other", "C:\\tool.exe", EditOutcome::NameTaken, {{"Tool", "C:\\tool.exe"}, {"Other", "C:\\o.exe"}}},
  };
  for (const Case& c : cases) {
    platform::fake::FakeRegistry fresh;
    fresh.SetString(root::CurrentUser, kUserRun, "Tool", "C:\\tool.exe");
    if (c.outcome == EditOutcome::NameTaken) {
      const bool blank = std::string_view(c.name).empty();
      fresh.SetString(root::CurrentUser, kUserRun, blank ? "No Name" : "Other", blank ? "C:\\other.exe" : "C:\\o.exe");
    }
    // Assigning a fresh copy keeps Entry reading the member registry while each case starts clean.
    registry = fresh;
    EXPECT_EQ(EditStartupEntry(registry, Entry("Tool"), c.name, c.command), c.outcome) << c.name;
    std::vector<std::pair<std::string, std::string>> after;
    const auto values = registry.Values(root::CurrentUser, kUserRun, RegistryView::Native);
    ASSERT_TRUE(values);
    for (const auto& v : *values)
      after.emplace_back(v.name, v.text.c_str());
    // after lists the values in the fake's order, each text cut at its NUL.
    EXPECT_EQ(after, c.after) << "'" << c.name << "' '" << c.command << "'";
  }
}

// A refused write stops the edit: no delete is tried, so the log holds only the write and Tool
// keeps its command.
TEST_F(StartupEntriesTest, ARenameThatCannotBeWrittenKeepsTheOldValue) {
  registry.refusedWrites.insert("Locked");
  EXPECT_EQ(EditStartupEntry(registry, Entry("Tool"), "Locked", "C:\\tool.exe"), EditOutcome::WriteRefused);
  EXPECT_EQ(UserValue("Tool"), "C:\\tool.exe");
  EXPECT_EQ(registry.log, std::vector<std::string>{"write Locked"});
}

// The command is read as stored, unexpanded. After the rename the new value is still an expandable
// string with its terminating NUL, 10 bytes, while Tool stays a plain string.
TEST_F(StartupEntriesTest, AnExpandableStringIsEditedAsStoredAndStaysOne) {
  registry.SetValue(root::CurrentUser, kUserRun, {"Expand", type::ExpandString, std::string("%x%\\a.exe\0", 10), {}});
  ASSERT_EQ(Entry("Expand").command, "%x%\\a.exe");
  EXPECT_EQ(EditStartupEntry(registry, Entry("Expand"), "Expanded", "%x%\\b.exe"), EditOutcome::Written);
  EXPECT_FALSE(registry.Read(root::CurrentUser, kUserRun, "Expand", RegistryView::Native));
  const auto value = registry.Read(root::CurrentUser, kUserRun, "Expanded", RegistryView::Native);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, type::ExpandString) << "its variables are still expanded when Windows starts it";
  EXPECT_EQ(value->text, std::string("%x%\\b.exe\0", 10));
  EXPECT_EQ(UserValue("Tool"), "C:\\tool.exe");
  EXPECT_EQ(registry.Read(root::CurrentUser, kUserRun, "Tool", RegistryView::Native)->type, type::String);
}

// A number value is refused before any registry call, so the log stays empty and the value's type
// is unchanged.
TEST_F(StartupEntriesTest, AValueThatIsNoTextIsNeverRewritten) {
  registry.SetValue(root::CurrentUser, kUserRun, {"Count", type::Number, "", {1, 0, 0, 0}});
  EXPECT_EQ(EditStartupEntry(registry, Entry("Count"), "Count", "b.exe"), EditOutcome::NotText);
  const auto value = registry.Read(root::CurrentUser, kUserRun, "Count", RegistryView::Native);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, type::Number);
  EXPECT_TRUE(registry.log.empty());
}

// With deletes of Tool refused, a blank name asks for removal and reports RemoveRefused; a rename
// writes Better, then fails to delete Tool and reports OldNameKept, so both values exist.
TEST_F(StartupEntriesTest, ADeletionThatFailsIsTold) {
  registry.refusedDeletes.insert("Tool");
  EXPECT_EQ(EditStartupEntry(registry, Entry("Tool"), " ", ""), EditOutcome::RemoveRefused);
  EXPECT_EQ(UserValue("Tool"), "C:\\tool.exe");
  EXPECT_EQ(EditStartupEntry(registry, Entry("Tool"), "Better", "C:\\better.exe"), EditOutcome::OldNameKept);
  EXPECT_EQ(UserValue("Better"), "C:\\better.exe");
  EXPECT_EQ(UserValue("Tool"), "C:\\tool.exe");
}

// The entry carries its view, so the edit writes and the removal deletes in the 32-bit view where
// it was found; RemoveStartupEntry returns true once the value is gone.
TEST_F(StartupEntriesTest, EditAndRemoveReachThe32BitView) {
  registry.SetString(root::LocalMachine, kUserRun, "Old", "o.exe", RegistryView::Wow32);
  EXPECT_EQ(EditStartupEntry(registry, Entry("Old"), "Older", "o.exe"), EditOutcome::Written);
  EXPECT_TRUE(registry.Read(root::LocalMachine, kUserRun, "Older", RegistryView::Wow32));
  EXPECT_TRUE(RemoveStartupEntry(registry, shell, Entry("Older")));
  EXPECT_FALSE(registry.Read(root::LocalMachine, kUserRun, "Older", RegistryView::Wow32));
}

TEST(DriverListTest, ImagePathsAreMadeAbsolute) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\SystemRoot\\System32\\drivers\\a.sys", "C:\\windows\\System32\\drivers\\a.sys"},
      {"\\SYSTEMROOT\\x.sys", "\\SYSTEMROOT\\x.sys"},
      {"System32\\DRIVERS\\b.sys", "C:\\windows\\System32\\DRIVERS\\b.sys"},
      {"sYsTeM32\\c.sys", "C:\\windows\\sYsTeM32\\c.sys"},
      {"\\??\\C:\\d\\e.sys", "C:\\d\\e.sys"},
      {"C:\\f.sys", "C:\\f.sys"},
  };
  for (auto [path, absolute] : cases) EXPECT_EQ(NormalizeDriverImagePath(path, "C:\\windows"), absolute) << path;
  // Start values 0 to 2 read as Automatic, 3 as Manual, 4 as Disabled, and a missing value as
  // Automatic.
  for (auto [start, mode] : {std::pair{0u, "Automatic"}, {1u, "Automatic"}, {2u, "Automatic"}, {3u, "Manual"},
                             {4u, "Disabled"}})
    EXPECT_EQ(StartModeName(start), mode);
  EXPECT_EQ(StartModeName(std::nullopt), "Automatic");
}

// Only the low byte is stored, so the helper suits numbers up to 255, which covers every number
// these tests pass.
RegistryValue Number(std::string name, std::uint32_t number) {
  return {std::move(name), type::Number, "", {static_cast<std::uint8_t>(number), 0, 0, 0}};
}

// Only type 1 (kernel) and type 2 (file system) services are listed: the type-16 service and the
// driver with no ImagePath are left out. A DisplayName replaces the key name, the stored image
// path is read up to its NUL and made absolute, and the Windows folder's trailing backslash is not
// doubled.
TEST(DriverListTest, ListsKernelAndFileSystemDriversOnly) {
  platform::fake::FakeRegistry registry;
  platform::fake::FakeShell shell;
  const std::string services = "SYSTEM\\CurrentControlSet\\Services\\";
  registry.SetValue(root::LocalMachine, services + "disk", Number("Type", 1));
  registry.SetValue(root::LocalMachine, services + "disk",
                    {"ImagePath", type::ExpandString, std::string("system32\\drivers\\disk.sys\0", 27), {}});
  registry.SetValue(root::LocalMachine, services + "disk", Number("Start", 0));
  registry.SetValue(root::LocalMachine, services + "Ntfs", Number("Type", 2));
  registry.SetString(root::LocalMachine, services + "Ntfs", "ImagePath", "\\SystemRoot\\ntfs.sys");
  registry.SetString(root::LocalMachine, services + "Ntfs", "DisplayName", "NT File System");
  registry.SetValue(root::LocalMachine, services + "Ntfs", Number("Start", 3));
  registry.SetValue(root::LocalMachine, services + "Spooler", Number("Type", 16));
  registry.SetString(root::LocalMachine, services + "Spooler", "ImagePath", "spoolsv.exe");
  registry.SetValue(root::LocalMachine, services + "NoImage", Number("Type", 1));
  const auto rows = BuildDriverList(registry, shell, "C:\\windows\\");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "disk");
  EXPECT_EQ(rows[0].imagePath, "C:\\windows\\system32\\drivers\\disk.sys");
  EXPECT_EQ(rows[0].startMode, "Automatic");
  EXPECT_EQ(rows[0].kind, "Kernel Driver");
  EXPECT_EQ(rows[0].registryKey, "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\disk");
  EXPECT_EQ(rows[1].name, "NT File System");
  EXPECT_EQ(rows[1].startMode, "Manual");
  EXPECT_EQ(rows[1].kind, "File System Driver");
}

// The one class appears once per source that names it: as ActiveX through the user's Ext\Stats key
// and as a browser helper object through the machine's key, each row showing the class's name, its
// in-process server file and the class key. For this Exec file the extension row is not named by
// its MenuText. The toolbar entry with no class key adds no row.
TEST(AddOnListTest, EverySourceAddsItsRows) {
  platform::fake::FakeRegistry registry;
  const std::string bho = "{11111111-0000-0000-0000-000000000001}";
  registry.SetString(root::ClassesRoot, "CLSID\\" + bho, "", "Helper");
  registry.SetString(root::ClassesRoot, "CLSID\\" + bho + "\\InprocServer32", "", "C:\\helper.dll");
  registry.CreateKey(root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Ext\\Stats\\" + bho);
  registry.CreateKey(root::LocalMachine,
                     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Browser Helper Objects\\" + bho);
  const std::string extension = "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions\\{E2}";
  registry.SetString(root::LocalMachine, extension, "Exec", "C:\\Any\\XPNetDiag.exe");
  registry.SetString(root::LocalMachine, extension, "MenuText", "Diagnose");
  registry.SetString(root::LocalMachine, "SOFTWARE\\Microsoft\\Internet Explorer\\Toolbar", "{NoServer}", "");
  std::vector<std::string> rows;
  for (const AddOnRow& row : BuildAddOnList(registry))
    rows.push_back(row.name + " | " + row.file + " | " + row.kind + " | " + row.registryKey);
  const std::vector<std::string> expected = {
      "Helper | C:\\helper.dll | ActiveX | HKEY_CLASSES_ROOT\\CLSID\\" + bho,
      "Network Diagnostic for Windows | C:\\Any\\XPNetDiag.exe | Extension | HKEY_LOCAL_MACHINE\\" + extension,
      "Helper | C:\\helper.dll | Browser Helper Objects | HKEY_CLASSES_ROOT\\CLSID\\" + bho,
  };
  EXPECT_EQ(rows, expected);
}

// Everything is set in the 32-bit view only, and each row from it is marked "(32-bit)" with
// Wow6432Node in its key path, placed after the root for classes and after SOFTWARE for the
// machine's key. Here the extension's MenuText names its row, and with no Ext\Stats key there is
// no ActiveX row.
TEST(AddOnListTest, The32BitProgramsAddOnsAreListedFromTheirOwnView) {
  platform::fake::FakeRegistry registry;
  constexpr auto wow32 = RegistryView::Wow32;
  const std::string bho = "{22222222-0000-0000-0000-000000000002}";
  registry.SetString(root::ClassesRoot, "CLSID\\" + bho, "", "Old Helper", wow32);
  registry.SetString(root::ClassesRoot, "CLSID\\" + bho + "\\InprocServer32", "", "C:\\x86\\old.dll", wow32);
  registry.CreateKey(root::LocalMachine,
                     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Browser Helper Objects\\" + bho, wow32);
  registry.SetString(root::LocalMachine, "SOFTWARE\\Microsoft\\Internet Explorer\\Toolbar", bho, "", wow32);
  const std::string extension = "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions\\{E3}";
  registry.SetString(root::LocalMachine, extension, "Exec", "C:\\x86\\tool.exe", wow32);
  registry.SetString(root::LocalMachine, extension, "MenuText", "Old Tool", wow32);
  std::vector<std::string> rows;
  for (const AddOnRow& row : BuildAddOnList(registry))
    rows.push_back(row.name + " | " + row.file + " | " + row.kind + " | " + row.registryKey);
  const std::vector<std::string> expected = {
      "Old Tool | C:\\x86\\tool.exe | Extension (32-bit) | "
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Internet Explorer\\Extensions\\{E3}",
      "Old Helper | C:\\x86\\old.dll | Browser Helper Objects (32-bit) | HKEY_CLASSES_ROOT\\Wow6432Node\\CLSID\\" + bho,
      "Old Helper | C:\\x86\\old.dll | Toolbar (32-bit) | HKEY_CLASSES_ROOT\\Wow6432Node\\CLSID\\" + bho,
  };
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace startup
