// The user's shortcuts on a running main window: the page adds, edits,
// removes and opens them, the tray entries follow the list and each opens its
// own shortcut, "shortcuts.srt" is read at start and written at exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

class ShortcutsTest : public Form5Fixture {
 protected:
  std::string FilePath() const { return machine.os.appFolder + "\\shortcuts.srt"; }
  void ShipFile(std::string text) { machine.launcher.files[FilePath()] = std::move(text); }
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
  backend.Click(Page().Command5[0]);
  EXPECT_TRUE(opened);
}

TEST_F(ShortcutsTest, AShortcutAddedOnThePageOpensFromTheTray) {
  Start();
  EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"---"});
  EXPECT_FALSE(Tray().shortcut1_menu.Enabled());
  EXPECT_EQ(machine.launcher.files[FilePath()], "") << "a missing file is made empty at start";

  Exists({"C:\\Tools\\edit.exe"});
  backend.ScriptFile("C:\\Tools\\edit.exe");
  tray::Description_form& dialog = Page().NameDialog();
  dialog.OnLoad = [&] {
    EXPECT_EQ(dialog.Text1.Text(), "edit") << "the file's name is proposed";
    dialog.Text2.SetText("my editor");
    backend.Click(dialog.OKButton);
  };
  backend.Click(Page().Command5[0]);
  EXPECT_FALSE(form->State().DialogOpen);
  ASSERT_EQ(Page().ListView3.RowCount(), 1);
  EXPECT_EQ(Page().ListView3.Text(0, 2), "C:\\Tools\\edit.exe");
  EXPECT_EQ(Page().ListView3.Text(0, 3), "my editor");
  EXPECT_EQ(TrayCaptions(), std::vector<std::string>{"edit"});
  EXPECT_TRUE(Tray().shortcut1_menu.Enabled());

  backend.Choose(Tray().shortcut1_menu);
  EXPECT_EQ(machine.launcher.opened, std::vector<std::string>{"C:\\Tools\\edit.exe"});
  EXPECT_TRUE(machine.os.opened.empty()) << "opened through the launcher only";
}

TEST_F(ShortcutsTest, EachTrayEntryOpensItsOwnRowAfterSortingAndWithSharedNames) {
  ShipFile("Zed#C:\\z.exe#\r\nTool#C:\\one\\tool.exe#\r\nTool#C:\\two\\tool.exe#\r\nAlpha#C:\\a.exe#\r\n");
  Exists({"C:\\z.exe", "C:\\one\\tool.exe", "C:\\two\\tool.exe", "C:\\a.exe"});
  Start();
  ASSERT_EQ(TrayCaptions(), (std::vector<std::string>{"Zed", "Tool", "Tool", "Alpha"}));
  backend.ClickColumn(Page().ListView3, 1);
  ASSERT_EQ(Page().ListView3.Text(0), "Alpha") << "the list is sorted by name now";
  for (ui::MenuItem* entry : Tray().shortcuts_menu.Items()) backend.Choose(*entry);
  EXPECT_EQ(machine.launcher.opened,
            (std::vector<std::string>{"C:\\z.exe", "C:\\one\\tool.exe", "C:\\two\\tool.exe", "C:\\a.exe"}));
}

TEST_F(ShortcutsTest, AMissingTargetIsReportedAndNotOpened) {
  ShipFile("Gone#C:\\gone.exe#\r\n");
  Start();
  backend.Choose(Tray().shortcut1_menu);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "File Does Not Exist.");
  EXPECT_TRUE(machine.launcher.opened.empty());
}

TEST_F(ShortcutsTest, ALinkIsResolvedAndNamedAfterItself) {
  machine.launcher.links["C:\\Desktop\\Edit.LNK"] = "C:\\Program Files\\Editor\\editor.exe";
  Start();
  backend.ScriptFile("C:\\Desktop\\Edit.LNK");
  tray::Description_form& dialog = Page().NameDialog();
  dialog.OnLoad = [&] {
    EXPECT_EQ(dialog.Text1.Text(), "Edit");
    backend.Click(dialog.OKButton);
  };
  backend.Click(Page().Command5[0]);
  ASSERT_EQ(Page().ListView3.RowCount(), 1);
  EXPECT_EQ(Page().ListView3.Text(0, 2), "C:\\Program Files\\Editor\\editor.exe");
}

TEST_F(ShortcutsTest, CancelOrASeparatorInTheNameLeavesTheListUnchanged) {
  ShipFile("Keep#C:\\keep.exe#\r\n");
  Start();
  struct Case {
    const char* what;
    std::string name;
    bool confirm;
    std::size_t boxes;
  };
  const Case cases[] = {{"cancelled", "", false, 0}, {"a # in the name", "C# tools", true, 1}};
  for (const Case& c : cases) {
    backend.ClearShownBoxes();
    backend.ScriptFile("C:\\Tools\\csc.exe");
    AnswerNameDialog(c.name, "", c.confirm);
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
  backend.Click(Page().Command5[3]);
  EXPECT_EQ(Page().ListView3.Text(0), "New");
  EXPECT_EQ(Page().ListView3.Text(0, 2), "C:\\old.exe") << "the target stays";
  EXPECT_EQ(TrayCaptions(), (std::vector<std::string>{"New", "Other"}));

  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(Page().Command5[1]);
  EXPECT_EQ(Page().ListView3.RowCount(), 2);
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
  ShipFile(file + "\r\n   \r\n");
  Start();
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_EQ(machine.launcher.files[FilePath()], file);

  // A file that exists but cannot be read is left alone.
  machine.launcher.files.erase(FilePath());
  machine.shellFolders.files.insert(FilePath());
  form.reset();
  Start();
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_FALSE(machine.launcher.files.contains(FilePath()));
}

}  // namespace
