// The user's shortcuts on a running main window: the page adds, edits,
// removes and opens them, the tray entries follow the list and each opens its
// own shortcut, "shortcuts.srt" is read at start and written at exit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

class ShortcutsTest : public Form5Fixture {
 protected:
  // The shortcuts file lives in the app folder.
  std::string FilePath() const { return machine.os.appFolder + "\\shortcuts.srt"; }
  // The launcher's file map serves as the file store, so this text is what the window reads at
  // start.
  void ShipFile(std::string text) { machine.launcher.files[FilePath()] = std::move(text); }
  using Opened = platform::fake::FakeLauncher::Opened;
  // Only the paths of the launcher's open requests, in the order they were made.
  std::vector<std::string> OpenedPaths() const {
    std::vector<std::string> paths;
    for (const Opened& opened : machine.launcher.opened) paths.push_back(opened.path);
    return paths;
  }
  // Marks paths as existing; a target not added here is reported as missing when opened.
  void Exists(std::initializer_list<const char*> paths) {
    for (const char* path : paths) machine.shellFolders.files.insert(path);
  }
  tray::Form6& Tray() { return *form->TrayForm(); }
  tray::ShortcutsPage& Page() { return form->Shortcuts; }
  // The captions of the tray's shortcut entries, in order.
  std::vector<std::string> TrayCaptions() {
    std::vector<std::string> captions;
    for (const ui::MenuItem* item : Tray().shortcuts_menu.Items()) captions.push_back(item->Caption());
    return captions;
  }
  // Answers the next name dialog with `name` and `parameters`, or cancels it.
  void AnswerNameDialog(std::string name, std::string parameters, bool confirm = true) {
    tray::Description_form& dialog = Page().NameDialog();
    dialog.OnLoad = [this, &dialog, name, parameters, confirm] {
      EXPECT_TRUE(form->State().DialogOpen) << "tray clicks wait while the dialog is open";
      if (!confirm) return backend.Click(dialog.Command1);
      dialog.Text1.SetText(name);
      dialog.Text2.SetText(parameters);
      backend.Click(dialog.OKButton);
    };
  }
};

TEST_F(ShortcutsTest, TheNameDialogOpensInTheMainWindowsColours) {
  Start();
  // Sets three colours on the main window's pages. The dialog takes its backgrounds from the task
  // manager list, its Text2 colour from Text1, and its label colour from the drives page.
  form->TaskManager.ListView1.SetBackColor(0x00102030);
  form->TaskManager.Text1.SetForeColor(0x00405060);
  form->Drives.Label10[0].SetForeColor(0x00708090);
  Exists({"C:\\Tools\\edit.exe"});
  backend.ScriptFile("C:\\Tools\\edit.exe");
  tray::Description_form& dialog = Page().NameDialog();
  bool opened = false;
  dialog.OnLoad = [&] {
    opened = true;
    for (const ui::Widget* back : {static_cast<const ui::Widget*>(&dialog), static_cast<const ui::Widget*>(&dialog.Frame1),
                                   static_cast<const ui::Widget*>(&dialog.Text1), static_cast<const ui::Widget*>(&dialog.Text2)})
      EXPECT_EQ(back->BackColor(), 0x00102030u) << back->Name();
    EXPECT_EQ(dialog.Text2.ForeColor(), 0x00405060u);
    EXPECT_EQ(dialog.Label1[0].ForeColor(), 0x00708090u);
    backend.Click(dialog.Command1);
  };
  // Command5[0] adds a shortcut: it asks for a file (scripted above), then opens the name dialog.
  backend.Click(Page().Command5[0]);
  EXPECT_TRUE(opened);
}

TEST_F(ShortcutsTest, AShortcutAddedOnThePageOpensFromTheTray) {
  Start();
  // An empty list leaves a single disabled "---" tray entry.
  EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"---"});
  EXPECT_FALSE(Tray().shortcut1_menu.Enabled());
  // A missing shortcuts file is created empty at start.
  EXPECT_EQ(machine.launcher.files[FilePath()], "") << "a missing file is made empty at start";

  Exists({"C:\\Tools\\edit.exe"});
  backend.ScriptFile("C:\\Tools\\edit.exe");
  tray::Description_form& dialog = Page().NameDialog();
  dialog.OnLoad = [&] {
    // The proposed name is the file name without its extension: "C:\Tools\edit.exe" becomes
    // "edit".
    EXPECT_EQ(dialog.Text1.Text(), "edit") << "the file's name is proposed";
    dialog.Text2.SetText("my editor");
    backend.Click(dialog.OKButton);
  };
  backend.Click(Page().Command5[0]);
  EXPECT_FALSE(form->State().DialogOpen);
  ASSERT_EQ(Page().ListView3.RowCount(), 1);
  // Column 2 holds the target and column 3 the parameters.
  EXPECT_EQ(Page().ListView3.Text(0, 2), "C:\\Tools\\edit.exe");
  EXPECT_EQ(Page().ListView3.Text(0, 3), "my editor");
  EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"edit"});
  EXPECT_TRUE(Tray().shortcut1_menu.Enabled());

  backend.Choose(Tray().shortcut1_menu);
  // The launcher gets the target and the parameters as two fields.
  EXPECT_EQ(machine.launcher.opened, (std::vector<Opened>{{"C:\\Tools\\edit.exe", "my editor"}}));
  EXPECT_TRUE(machine.os.opened.empty()) << "opened through the launcher only";
}

TEST_F(ShortcutsTest, EachTrayEntryOpensItsOwnRowAfterSortingAndWithSharedNames) {
  // One shortcut per CRLF line, laid out as name#target#parameters. Two rows share the name
  // "Tool", so an entry found by caption would open the wrong one.
  ShipFile("Zed#C:\\z.exe#\r\nTool#C:\\one\\tool.exe#\r\nTool#C:\\two\\tool.exe#\r\nAlpha#C:\\a.exe#\r\n");
  Exists({"C:\\z.exe", "C:\\one\\tool.exe", "C:\\two\\tool.exe", "C:\\a.exe"});
  Start();
  ASSERT_EQ(TrayCaptions(), (std::vector<std::string>{"Zed", "Tool", "Tool", "Alpha"}));
  // Sorting by the name column reorders the rows but not the tray entries. The entries must still
  // open their own targets, in file order.
  backend.ClickColumn(Page().ListView3, 1);
  ASSERT_EQ(Page().ListView3.Text(0), "Alpha") << "the list is sorted by name now";
  for (ui::MenuItem* entry : Tray().shortcuts_menu.Items()) backend.Choose(*entry);
  EXPECT_EQ(OpenedPaths(),
            (std::vector<std::string>{"C:\\z.exe", "C:\\one\\tool.exe", "C:\\two\\tool.exe", "C:\\a.exe"}));
}

TEST_F(ShortcutsTest, AMissingTargetIsReportedAndNotOpened) {
  // The target is never marked as existing, so choosing its entry shows one box and opens nothing.
  ShipFile("Gone#C:\\gone.exe#\r\n");
  Start();
  backend.Choose(Tray().shortcut1_menu);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "File Does Not Exist.");
  EXPECT_TRUE(machine.launcher.opened.empty());
}

TEST_F(ShortcutsTest, ALinkIsResolvedAndNamedAfterItself) {
  // A folder of 300 characters, so the target path is longer than 300 characters.
  const std::string longFolder = "C:\\" + std::string(300, 'd');
  struct Case {
    const char* what;
    platform::ShellLink link;
    std::string target;
    std::string box;
  };
  const Case cases[] = {
      {"a plain path", {"C:\\Program Files\\Editor\\editor.exe", {}}, "C:\\Program Files\\Editor\\editor.exe", ""},
      {"variables are replaced", {"%SystemRoot%\\notepad.exe", {}}, "C:\\windows\\notepad.exe", ""},
      {"a path longer than the old limit", {longFolder + "\\x.exe", {}}, longFolder + "\\x.exe", ""},
      {"no file-system path", {"", {}}, "C:\\Desktop\\Edit.LNK", ""},
      {"unreadable", {"", platform::SystemError{5, "Access is denied."}}, "C:\\Desktop\\Edit.LNK",
       "5 - Access is denied."},
  };
  Start();
  for (const Case& c : cases) {
    // Each case keeps the same .LNK path. With an empty resolved path, or with an error, the link
    // file itself becomes the target; an error also shows "code - message".
    machine.launcher.links["C:\\Desktop\\Edit.LNK"] = c.link;
    backend.ClearShownBoxes();
    backend.ScriptFile("C:\\Desktop\\Edit.LNK");
    tray::Description_form& dialog = Page().NameDialog();
    dialog.OnLoad = [&] {
      // In every case the proposed name is the link file's own name without ".LNK".
      EXPECT_EQ(dialog.Text1.Text(), "Edit") << c.what;
      backend.Click(dialog.OKButton);
    };
    backend.Click(Page().Command5[0]);
    // The newest row is the last one; the ASSERT keeps a failed add from reading row -1.
    const int row = Page().ListView3.RowCount() - 1;
    ASSERT_GE(row, 0) << c.what;
    EXPECT_EQ(Page().ListView3.Text(row, 2), c.target) << c.what;
    if (c.box.empty()) {
      EXPECT_TRUE(backend.ShownBoxes().empty()) << c.what;
    } else {
      ASSERT_EQ(backend.ShownBoxes().size(), 1u) << c.what;
      EXPECT_EQ(backend.ShownBoxes()[0].text, c.box) << c.what;
    }
  }
}

TEST_F(ShortcutsTest, TheParametersGoToTheTargetAsTypedFromThePageAndTheTray) {
  ShipFile("Walk#C:\\windows\\notepad.exe#C:\\walk.txt\r\n"
           "Quoted#C:\\windows\\notepad.exe#\"C:\\my notes\\a.txt\" /p\r\n");
  Exists({"C:\\windows\\notepad.exe"});
  Start();
  for (int row = 0; row < 2; ++row) {
    Page().ListView3.SetSelectedRow(row);
    // Command5[2] opens the selected row from the page; the tray entries then open the same two
    // rows in order.
    backend.Click(Page().Command5[2]);
  }
  for (ui::MenuItem* entry : Tray().shortcuts_menu.Items()) backend.Choose(*entry);
  const Opened walk{"C:\\windows\\notepad.exe", "C:\\walk.txt"};
  const Opened quoted{"C:\\windows\\notepad.exe", "\"C:\\my notes\\a.txt\" /p"};
  // Parameters reach the launcher exactly as stored, quotes and switches included, whether opened
  // from the page or from the tray.
  EXPECT_EQ(machine.launcher.opened, (std::vector<Opened>{walk, quoted, walk, quoted}));
}

TEST_F(ShortcutsTest, AFileNoProgramOpensGoesToOpenWithAndAFailureIsReported) {
  ShipFile("Notes#C:\\data\\notes.xyz#\r\n");
  Exists({"C:\\data\\notes.xyz"});
  const platform::SystemError noProgram{1155, "No application is associated with the specified file."};
  const platform::SystemError denied{5, "Access is denied."};
  using Started = platform::fake::FakeLauncher::Started;
  // The Open-with command: rundll32 is passed the target path unquoted.
  const Started openWith{"C:\\windows\\system32\\rundll32.exe", "shell32.dll,OpenAs_RunDLL C:\\data\\notes.xyz"};
  struct Case {
    const char* what;
    std::optional<platform::OpenFailure> open;
    std::optional<platform::SystemError> start;
    std::vector<Started> started;
    std::string box;  // empty: none
  };
  // The first field of an OpenFailure says no program is registered. Only then is Open-with
  // started. A start failure, or a refusal of any other kind, shows one critical box with the path
  // and "code - message" on a second line.
  const Case cases[] = {
      {"opened", std::nullopt, std::nullopt, {}, ""},
      {"no program: the shell asks for one", platform::OpenFailure{true, noProgram}, std::nullopt, {openWith}, ""},
      {"no program, and the Open-with command fails", platform::OpenFailure{true, noProgram}, denied, {openWith},
       "The file [C:\\data\\notes.xyz] could not be opened.\r5 - Access is denied."},
      {"refused", platform::OpenFailure{false, denied}, std::nullopt, {},
       "The file [C:\\data\\notes.xyz] could not be opened.\r5 - Access is denied."},
  };
  Start();
  for (const Case& c : cases) {
    machine.launcher.openFailure = c.open;
    machine.launcher.startFailure = c.start;
    // Resets the started list and the boxes, so each case sees only its own effects.
    machine.launcher.started.clear();
    backend.ClearShownBoxes();
    backend.Choose(Tray().shortcut1_menu);
    EXPECT_EQ(machine.launcher.started, c.started) << c.what;
    if (c.box.empty()) {
      EXPECT_TRUE(backend.ShownBoxes().empty()) << c.what;
    } else {
      ASSERT_EQ(backend.ShownBoxes().size(), 1u) << c.what;
      EXPECT_EQ(backend.ShownBoxes()[0].text, c.box) << c.what;
      EXPECT_EQ(backend.ShownBoxes()[0].style & ui::mb::Critical, ui::mb::Critical) << c.what;
    }
  }
}

TEST_F(ShortcutsTest, CancelOrWhatTheFileCannotHoldLeavesTheListUnchanged) {
  ShipFile("Keep#C:\\keep.exe#\r\n");
  Start();
  struct Case {
    const char* what;
    std::string name;
    std::string parameters;
    bool confirm;
    std::size_t boxes;
  };
  // '#' separates fields and line breaks separate lines in the file, so names or parameters
  // holding them are refused with one box. A cancel shows no box. In every case the list keeps its
  // single row.
  const Case cases[] = {{"cancelled", "", "", false, 0},
                        {"a # in the name", "C# tools", "", true, 1},
                        {"a line break in the name", "two\nlines", "", true, 1},
                        {"a line break in the parameters", "Tools", "a\r\nb", true, 1}};
  for (const Case& c : cases) {
    backend.ClearShownBoxes();
    backend.ScriptFile("C:\\Tools\\csc.exe");
    AnswerNameDialog(c.name, c.parameters, c.confirm);
    backend.Click(Page().Command5[0]);
    EXPECT_EQ(Page().ListView3.RowCount(), 1) << c.what;
    EXPECT_EQ(backend.ShownBoxes().size(), c.boxes) << c.what;
    EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"Keep"}) << c.what;
  }
}

TEST_F(ShortcutsTest, EditRenamesAndRemoveAsksFirst) {
  ShipFile("Old#C:\\old.exe#note\r\nOther#C:\\other.exe#\r\n");
  Start();
  Page().ListView3.SetSelectedRow(0);
  AnswerNameDialog("New", "changed");
  // Command5[3] edits the selected row: the name and parameters change, the target stays, and the
  // tray caption follows.
  backend.Click(Page().Command5[3]);
  EXPECT_EQ(Page().ListView3.Text(0), "New");
  EXPECT_EQ(Page().ListView3.Text(0, 2), "C:\\old.exe") << "the target stays";
  EXPECT_EQ(TrayCaptions(), (std::vector<std::string>{"New", "Other"}));

  // Command5[1] asks before removing; a scripted No keeps both rows.
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(Page().Command5[1]);
  EXPECT_EQ(Page().ListView3.RowCount(), 2);
  // Each Yes removes the row at 0, so two removals empty the list.
  for (int removal = 0; removal < 2; ++removal) {
    backend.ScriptAnswer(ui::MsgBoxResult::Yes);
    Page().ListView3.SetSelectedRow(0);
    backend.Click(Page().Command5[1]);
  }
  EXPECT_EQ(Page().ListView3.RowCount(), 0);
  EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"---"}) << "one disabled entry is left";
  EXPECT_FALSE(Tray().shortcut1_menu.Enabled());
}

TEST_F(ShortcutsTest, TheFileIsWrittenAtExitAndOnlyWhenItWasRead) {
  const std::string file = "A#C:\\a.exe#\r\nB#C:\\b.exe#x # y\r\n";
  // Blank and all-space lines follow the real entries and are dropped. The "#" inside "x # y"
  // stays part of the parameters, after the second separator.
  ShipFile(file + "\r\n   \r\n");
  Start();
  EXPECT_TRUE(backend.EndSession(*form));
  // At exit the file is written back line for line, preceded by the UTF-8 byte order mark.
  EXPECT_EQ(machine.launcher.files[FilePath()], "\xEF\xBB\xBF" + file) << "line for line, in UTF-8 now";

  // A file that exists but cannot be read is left alone.
  machine.launcher.files.erase(FilePath());
  machine.shellFolders.files.insert(FilePath());
  form.reset();
  Start();
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_FALSE(machine.launcher.files.contains(FilePath()));
}

TEST_F(ShortcutsTest, NamesAndTargetsOutsideTheCodePageSurviveARestart) {
  // An older file in the code page (Latin-1 here): "é" is one byte.
  ShipFile("Caf\xE9#C:\\caf\xE9.exe#\r\n");
  const std::string snowman = "\xE2\x98\x83", sigma = "\xCE\xA3";
  const std::string target = "C:\\" + sigma + "\\x.exe";
  Start();
  ASSERT_EQ(Page().ListView3.RowCount(), 1);
  EXPECT_EQ(Page().ListView3.Text(0), "Caf\xC3\xA9");

  backend.ScriptFile(target);
  AnswerNameDialog("Snow " + snowman, snowman + " mode");
  backend.Click(Page().Command5[0]);
  // Restart writes the file and reads it again, so the checks below see the round trip.
  Restart();

  ASSERT_EQ(Page().ListView3.RowCount(), 2);
  // Each Shortcut holds the name, the target and the parameters; the old row's empty parameters
  // stay empty.
  EXPECT_EQ(Page().Shortcuts(), (std::vector<tray::Shortcut>{{"Caf\xC3\xA9", "C:\\caf\xC3\xA9.exe", ""},
                                                             {"Snow " + snowman, target, snowman + " mode"}}));
  EXPECT_EQ(TrayCaptions(), (std::vector<std::string>{"Caf\xC3\xA9", "Snow " + snowman}));
}

// The keys a user reaches for in a dialog: Escape is Cancel, Enter in the
// name box is OK, and the shortcut's dialog says what it is for.
TEST_F(ShortcutsTest, EscapeCancelsTheNameDialogAndEnterConfirmsIt) {
  ShipEnglish();
  Start();
  Exists({"C:\\Tools\\edit.exe"});
  struct Case {
    const char* what;
    bool escape;
    int rows;
  };
  // Escape runs first and adds nothing; Enter then adds one row, so the counts are 0 and then 1.
  for (const Case c : {Case{"Escape", true, 0}, Case{"Enter", false, 1}}) {
    backend.ScriptFile("C:\\Tools\\edit.exe");
    tray::Description_form& dialog = Page().NameDialog();
    std::string title;
    dialog.OnLoad = [&] {
      title = dialog.Caption();
      // Text is typed into the name box before the key is pressed, so Escape discards a real edit
      // and Enter confirms a non-empty name.
      backend.Type(dialog.Text1, "x");
      if (c.escape) backend.PressEscape(dialog);
      else backend.PressEnter(dialog);
    };
    backend.Click(Page().Command5[0]);
    EXPECT_EQ(Page().ListView3.RowCount(), c.rows) << c.what;
    EXPECT_FALSE(form->State().DialogOpen) << c.what;
    // With the English file shipped, the dialog's caption is "Shortcut".
    EXPECT_EQ(title, "Shortcut") << "not the startup dialog's title";
  }
}

}  // namespace
