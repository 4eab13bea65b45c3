// "shortcuts.srt" read and written, and the control-panel commands.
#include "tray/shortcuts/shortcut_file.h"

#include <gtest/gtest.h>

#include "tray/shortcuts/control_panel.h"

namespace tray {
namespace {

TEST(ShortcutFile, ReadsEveryLineShape) {
  const std::string text =
      "Notepad#C:\\Windows\\notepad.exe#\r\n"
      "   \r\n"
      "\r\n"
      "Report#D:\\Work\\report.doc#week #12 # draft\r\n"
      "Lone#C:\\lone.txt\n"
      "Just a name\r\n"
      "#C:\\nameless.exe#x";
  const std::vector<Shortcut> expected = {{"Notepad", "C:\\Windows\\notepad.exe", ""},
                                          {"Report", "D:\\Work\\report.doc", "week #12 # draft"},
                                          {"Lone", "C:\\lone.txt", ""},
                                          {"Just a name", "", ""},
                                          {"", "C:\\nameless.exe", "x"}};
  EXPECT_EQ(ParseShortcutFile(text), expected);
}

TEST(ShortcutFile, WritingAnUnchangedFileReproducesItLineForLine) {
  const std::string file =
      "Notepad#C:\\Windows\\notepad.exe#\r\n"
      "Notepad#C:\\Tools\\notepad.exe#the other one\r\n"
      "Report#D:\\Work\\report 2024.doc#a # in the note\r\n";
  EXPECT_EQ(ShortcutFileText(ParseShortcutFile(file)), file);
  EXPECT_EQ(ShortcutFileText(ParseShortcutFile("A#B#C\r\n\r\n  \r\nD#E#F\r\n")), "A#B#C\r\nD#E#F\r\n")
      << "blank lines excepted";
  EXPECT_EQ(ShortcutFileText({}), "");
}

TEST(ShortcutFile, TheSeparatorDoesNotFitANameOrTarget) {
  EXPECT_TRUE(FitsShortcutFile("My notes"));
  EXPECT_FALSE(FitsShortcutFile("C# projects"));
}

TEST(ControlPanel, EachEntryStartsItsHostByFullPath) {
  struct Case {
    int item;
    bool version6;
    ProgramCommand command;
  };
  const std::string system32 = "C:\\Windows\\system32\\";
  const Case cases[] = {
      {0, true, {system32 + "control.exe", "telephon.cpl"}},
      {0, false, {system32 + "rundll32.exe", "shell32.dll, Control_RunDLL MODEM.CPL,,0"}},
      {1, false, {system32 + "control.exe", "fonts"}},
      {6, true, {system32 + "control.exe", "desk.cpl,Themes,@Themes"}},
      {7, true, {system32 + "Netplwiz.exe", ""}},
      {7, false, {system32 + "rundll32.exe", "shell32.dll, Control_RunDLL nusrmgr.cpl,,0"}},
      {8, true, {system32 + "rundll32.exe", "shell32.dll, Control_RunDLL DESK.CPL,,3"}},
      {15, false, {system32 + "control.exe", "Firewall.cpl"}},
      {16, true, {}},
      {-1, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ControlPanelCommand(c.item, c.version6, "C:\\Windows\\"), c.command) << c.item << " " << c.version6;
}

}  // namespace
}  // namespace tray
