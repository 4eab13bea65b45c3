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

TEST(ShortcutFile, RefusesWhatWouldSplitItsLine) {
  const struct {
    Shortcut shortcut;
    bool fits;
  } cases[] = {
      {{"My notes", "C:\\notes.txt", "a # b"}, true},  // the parameters are the line's last field
      {{"\xE6\x97\xA5\xE8\xAA\x8C", "C:\\\xCE\xA3\\x.exe", ""}, true},  // any character, in UTF-8
      {{"C# projects", "C:\\x.exe", ""}, false},
      {{"Tools", "C:\\C#\\x.exe", ""}, false},
      {{"Two\nlines", "C:\\x.exe", ""}, false},
      {{"Tools", "C:\\x.exe", "one\r\ntwo"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitsShortcutFile(c.shortcut), c.fits) << c.shortcut.name << "|" << c.shortcut.parameters;
}

// The test machine's ANSI code page: Latin-1, every byte its own character.
std::string Latin1(std::string_view bytes) {
  std::string text;
  for (unsigned char byte : bytes) {
    if (byte < 0x80) {
      text += static_cast<char>(byte);
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

TEST(ShortcutFile, IsWrittenInUtf8AndReadInTheCodePageWithoutItsMark) {
  const std::vector<Shortcut> shortcuts = {{"\xE6\x97\xA5\xE8\xAA\x8C", "C:\\\xCE\xA3\\x.exe", "\xE2\x98\x83"},
                                           {"Caf\xC3\xA9", "C:\\caf\xC3\xA9.exe", ""}};
  const std::string bytes = ShortcutFileBytes(shortcuts);
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" + ShortcutFileText(shortcuts)) << "the mark, then UTF-8";
  EXPECT_EQ(ReadShortcutFile(bytes, Latin1), shortcuts) << "characters no code page holds come back";

  // A file without the mark is in the code page, as earlier versions wrote it,
  // even when its bytes would also pass for UTF-8.
  EXPECT_EQ(ReadShortcutFile("Caf\xE9#C:\\x.exe#\r\n\xC3\xA9#C:\\y.exe#\r\n", Latin1),
            (std::vector<Shortcut>{{"Caf\xC3\xA9", "C:\\x.exe", ""}, {"\xC3\x83\xC2\xA9", "C:\\y.exe", ""}}));
  EXPECT_TRUE(ReadShortcutFile("", Latin1).empty());
  EXPECT_TRUE(ReadShortcutFile("\xEF\xBB\xBF", Latin1).empty());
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
