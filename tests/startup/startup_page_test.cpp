// The startup page on a scripted machine: the edit through the name dialog,
// the removal questions, folder entries and the drivers tab's extra column.
#include <gtest/gtest.h>

#include "tests/startup/startup_page_fixture.h"

namespace startup {
namespace {

namespace root = platform::registry_root;

// Each test starts from the same scripted machine: three current-user Run values and one
// startup-folder link, so the programs list holds four rows. Only "C:\\First.exe" is made to
// exist, so only First gets file details, an icon of its own and a publisher check, while Second
// and Third point at missing files.
class StartupPageTest : public StartupPageFixture {
 protected:
  // The form is shown and the tabs are added before the layout is applied, so every test can call
  // ShowView straight away.
  StartupPageTest() {
    for (const char* name : {"First", "Second", "Third"})
      machine.registry.SetString(root::CurrentUser, kRunPath, name, std::string("C:\\") + name + ".exe");
    machine.shellFolders.knownFolders[platform::KnownFolder::Startup] = "C:\\Startup\\";
    // This one list serves both the folder listing and the checks for whether a command's file
    // exists, as the publisher tests rely on when they add Second's file to it.
    machine.shellFolders.files = {"C:\\Startup\\Pinned.lnk", "C:\\First.exe"};
    machine.shellFolders.folders = {"C:\\Startup\\"};
    platform::FileInfo first;
    first.company = "Acme";
    first.description = "The first tool";
    first.product = "First Tool";
    machine.files.files["C:\\First.exe"] = first;
    // Only keys 300 and 303 have language text here; any other key falls back to the built-in
    // caption, as the OK button check shows.
    texts.Set("300", "Remove this entry?");
    texts.Set("303", "Startup item");
    form.Show();
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{7440, 6180, false});
  }
  // Reads only the native view of the current user's Run key, which is where every value of these
  // page tests lives.
  bool HasValue(std::string_view name) {
    return machine.registry.Read(root::CurrentUser, kRunPath, name, platform::RegistryView::Native).has_value();
  }

};

// Three Run values plus the link make four rows, and the first is selected on showing. The details
// label joins title, company and description with carriage returns. Without a scripted icon
// colour, even an existing file keeps the program image.
TEST_F(StartupPageTest, FirstRowShowsItsFileDetails) {
  page.ShowView(StartupView::Programs);
  ASSERT_EQ(page.ListView5.RowCount(), 4);
  EXPECT_EQ(page.ListView5.SelectedRow(), 0);
  EXPECT_EQ(page.Label55[2].Caption(), "Title: First Tool\rCompany: Acme\rDescription : The first tool");
  EXPECT_EQ(page.ListView5.SmallIcon(0), kProgramImage);
}

// A scripted colour gives First a picture of its own in the shared cache, which sits past the
// default images. Second's file is missing, so it keeps the program image.
TEST_F(StartupPageTest, ARowShowsTheIconOfTheFileItsCommandRuns) {
  machine.icons.colors["C:\\First.exe"] = 0xFF0000;
  page.ShowView(StartupView::Programs);
  EXPECT_EQ(page.ListView5.SmallIcons(), &icons.Images());
  EXPECT_GT(page.ListView5.SmallIcon(0), tasks::default_image::RegistryKey) << "a picture of its own, not a default";
  EXPECT_EQ(page.ListView5.SmallIcon(1), kProgramImage);
}

// OnLoad must be set before the edit button is clicked, since the dialog is shown and closed
// within that click. The handler checks the prefilled fields and presses OK; afterwards the old
// value is gone and the list has been read again.
TEST_F(StartupPageTest, EditThroughTheNameDialogRenamesTheEntry) {
  page.ShowView(StartupView::Programs);
  backend.ClickRow(page.ListView5, RowOf("Second"));
  Description_form2& dialog = page.NameDialog();
  dialog.OnLoad = [&] {
    EXPECT_EQ(dialog.Text1.Text(), "Second");
    EXPECT_EQ(dialog.Text2.Text(), "C:\\Second.exe");
    EXPECT_EQ(dialog.Caption(), "Startup item");
    EXPECT_EQ(dialog.OKButton.Caption(), "OK") << "a key the language lacks keeps the built-in caption";
    dialog.Text1.SetText("Renamed");
    backend.Click(dialog.OKButton);
  };
  backend.Click(page.Command6[0]);
  EXPECT_TRUE(HasValue("Renamed"));
  EXPECT_FALSE(HasValue("Second"));
  EXPECT_NE(RowOf("Renamed"), -1) << "the list is read again";
}

// A name clash is found ignoring case: "THIRD" matches "Third". The edit is refused before any
// write or delete, so the log stays empty, one box quotes the name, and both values keep their
// commands.
TEST_F(StartupPageTest, ANameThatAnotherEntryHasIsRefusedAndBothStay) {
  page.ShowView(StartupView::Programs);
  backend.ClickRow(page.ListView5, RowOf("Second"));
  Description_form2& dialog = page.NameDialog();
  dialog.OnLoad = [&] {
    dialog.Text1.SetText("THIRD");
    backend.Click(dialog.OKButton);
  };
  backend.Click(page.Command6[0]);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find("already named \"THIRD\""), std::string::npos);
  EXPECT_TRUE(machine.registry.log.empty()) << "nothing is written";
  const auto third = machine.registry.Read(root::CurrentUser, kRunPath, "Third", platform::RegistryView::Native);
  ASSERT_TRUE(third);
  EXPECT_STREQ(third->text.c_str(), "C:\\Third.exe");
  EXPECT_TRUE(HasValue("Second"));
}

// The stored text is the 20 characters plus its terminating NUL, 21 bytes in all. The dialog shows
// it unexpanded, and after the edit the value is still an expandable string; c_str drops the
// trailing NUL before comparing.
TEST_F(StartupPageTest, AnExpandableEntryIsEditedAsStoredAndKeepsItsType) {
  machine.registry.SetValue(root::CurrentUser, kRunPath,
                            {"Expanding", platform::registry_type::ExpandString,
                             std::string("%SystemRoot%\\exp.exe\0", 21), {}});
  page.ShowView(StartupView::Programs);
  backend.ClickRow(page.ListView5, RowOf("Expanding"));
  Description_form2& dialog = page.NameDialog();
  dialog.OnLoad = [&] {
    EXPECT_EQ(dialog.Text2.Text(), "%SystemRoot%\\exp.exe");
    dialog.Text2.SetText("%SystemRoot%\\exp.exe /quiet");
    backend.Click(dialog.OKButton);
  };
  backend.Click(page.Command6[0]);
  EXPECT_TRUE(backend.ShownBoxes().empty());
  const auto value = machine.registry.Read(root::CurrentUser, kRunPath, "Expanding", platform::RegistryView::Native);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, platform::registry_type::ExpandString);
  EXPECT_STREQ(value->text.c_str(), "%SystemRoot%\\exp.exe /quiet");
}

// Each case resets the refused writes, refused deletes and shown boxes, then shows the list again
// so the rows are read afresh. The cases are a refused write under the same name, a number value,
// a blank name and command asking for removal with the delete refused, and a rename whose old name
// cannot be deleted. Each ends in one exclamation box with the old value still present; the last
// leaves "Renamed" behind, which no later case reads.
TEST_F(StartupPageTest, AnEditThatCannotBeDoneSaysSo) {
  machine.registry.SetValue(root::CurrentUser, kRunPath, {"Count", platform::registry_type::Number, "", {1, 0, 0, 0}});
  struct Case {
    const char* entry;
    const char* refusedWrite;
    const char* refusedDelete;
    const char* name;     // typed into the dialog
    const char* command;
    const char* told;     // a part of what the box says
  };
  const Case cases[] = {
      {"Second", "Second", nullptr, "Second", "C:\\Second.exe /x", "could not be written to"},
      {"Count", nullptr, nullptr, "Count", "C:\\count.exe", "is not stored as text"},
      {"Second", nullptr, "Second", " ", " ", "\"Second\" could not be removed from"},
      {"Second", nullptr, "Second", "Renamed", "C:\\Second.exe", "Both are there now."},
  };
  for (const Case& c : cases) {
    machine.registry.refusedWrites.clear();
    machine.registry.refusedDeletes.clear();
    if (c.refusedWrite) machine.registry.refusedWrites.insert(c.refusedWrite);
    if (c.refusedDelete) machine.registry.refusedDeletes.insert(c.refusedDelete);
    backend.ClearShownBoxes();
    page.ShowView(StartupView::Programs);
    backend.ClickRow(page.ListView5, RowOf(c.entry));
    Description_form2& dialog = page.NameDialog();
    dialog.OnLoad = [&] {
      dialog.Text1.SetText(c.name);
      dialog.Text2.SetText(c.command);
      backend.Click(dialog.OKButton);
    };
    backend.Click(page.Command6[0]);
    ASSERT_EQ(backend.ShownBoxes().size(), 1u) << c.told;
    EXPECT_NE(backend.ShownBoxes()[0].text.find(c.told), std::string::npos) << backend.ShownBoxes()[0].text;
    EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Exclamation);
    EXPECT_TRUE(HasValue(c.entry)) << c.told;
  }
}

// No row is clicked, so the first row, selected on showing, is edited. Command1 closes the dialog
// without OK, and no registry call is logged.
TEST_F(StartupPageTest, CancelledDialogChangesNothing) {
  page.ShowView(StartupView::Programs);
  Description_form2& dialog = page.NameDialog();
  dialog.OnLoad = [&] { backend.Click(dialog.Command1); };
  backend.Click(page.Command6[0]);
  EXPECT_TRUE(machine.registry.log.empty());
}

// All three rows are checked and the answers are queued in order: yes for First, no for Second.
// The no ends the run, so only two questions are shown and Third is never asked. The question
// defaults to its second button, and the list is not read again after the run.
TEST_F(StartupPageTest, NoToTheSecondOfThreeQuestionsRemovesOnlyTheFirst) {
  page.ShowView(StartupView::Programs);
  for (const char* name : {"First", "Second", "Third"}) backend.ClickCheckBox(page.ListView5, RowOf(name));
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(page.Command6[1]);
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text, "Remove this entry?\rSecond");
  EXPECT_EQ(backend.ShownBoxes()[1].style, ui::mb::Question | ui::mb::YesNo | ui::mb::DefaultButton2);
  EXPECT_FALSE(HasValue("First"));
  EXPECT_TRUE(HasValue("Second"));
  EXPECT_TRUE(HasValue("Third"));
  EXPECT_NE(RowOf("First"), -1) << "the list stays as it was";
}

// Selecting a folder entry disables the edit button. The delete is made to fail only after that;
// the first box is the removal question, and the second names the file that could not be deleted,
// in the critical style.
TEST_F(StartupPageTest, FolderEntryCannotBeEditedAndAFailedDeleteIsReported) {
  page.ShowView(StartupView::Programs);
  const int pinned = RowOf("Pinned");
  backend.ClickRow(page.ListView5, pinned);
  EXPECT_FALSE(page.Command6[0].Enabled());
  machine.shellFolders.undeletable.insert("C:\\Startup\\Pinned.lnk");
  backend.ClickCheckBox(page.ListView5, pinned);
  backend.Click(page.Command6[1]);
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text, "The File:\rC:\\Startup\\Pinned.lnk\rit's not deleted.");
  EXPECT_EQ(backend.ShownBoxes()[1].style, ui::mb::Critical);
}

// Column indices start at 1 here: the drivers tab has five columns, the fifth being the service
// type, and its remove button is disabled. Text 306 is set after the drivers tab was shown and
// still reaches the programs tab, so captions are taken each time a view is shown.
TEST_F(StartupPageTest, DriversTabHasAKindColumnTheOthersDoNot) {
  page.ShowView(StartupView::Drivers);
  EXPECT_EQ(page.ListView5.ColumnCount(), 5);
  EXPECT_EQ(page.ListView5.Column(5).caption, " Service Type");
  EXPECT_EQ(page.ListView5.Column(4).caption, "Publisher") << "the publisher stays where it is on every tab";
  EXPECT_EQ(page.ListView5.Column(3).caption, "Start Mode") << "the column holds the start mode";
  EXPECT_FALSE(page.Command6[1].Enabled());
  page.ShowView(StartupView::AddOns);
  EXPECT_EQ(page.ListView5.ColumnCount(), 4);
  texts.Set("306", "Ort");
  page.ShowView(StartupView::Programs);
  EXPECT_TRUE(page.Command6[1].Enabled());
  EXPECT_EQ(page.ListView5.Column(3).caption, "Ort") << "the language's caption comes back";
}

// Showing a driver in the registry first ends the running regedit.exe (pid 100, not the system
// process), then writes the key into the editor's LastKey with a leading backslash and the full
// root name, and starts the editor with no arguments.
TEST_F(StartupPageTest, ShowInRegistryOpensTheEditorAtTheDriversKey) {
  const std::string key = "SYSTEM\\CurrentControlSet\\Services\\beep";
  machine.registry.SetValue(root::LocalMachine, key, {"Type", platform::registry_type::Number, "", {1, 0, 0, 0}});
  machine.registry.SetString(root::LocalMachine, key, "ImagePath", "system32\\drivers\\beep.sys");
  machine.registry.CreateKey(root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit");
  machine.processes.Add(0, "[System Process]");
  machine.processes.Add(100, "regedit.exe");
  page.ShowView(StartupView::Drivers);
  page.ListView5.SetSelectedRow(0);
  backend.Click(page.Command6[0]);
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{100}) << "an open editor is ended first";
  const auto lastKey = machine.registry.Read(root::CurrentUser,
                                             "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit",
                                             "LastKey", platform::RegistryView::Native);
  ASSERT_TRUE(lastKey);
  EXPECT_STREQ(lastKey->text.c_str(), ("\\HKEY_LOCAL_MACHINE\\" + key).c_str());
  EXPECT_EQ(machine.launcher.started, (std::vector<platform::fake::FakeLauncher::Started>{{"C:\\windows\\regedit.exe", ""}}));
}

}  // namespace
}  // namespace startup

namespace startup {
namespace {

// The gate holds the trust checks, so the list must show with an empty publisher column first.
// After opening it, posted work runs until checking ends; RunPosted returning false while checks
// are still pending fails the test. A mostAtOnce of 1 means the checks ran one at a time, and the
// second showing uses the answers already known.
TEST_F(StartupPageTest, ThePublisherColumnFillsInAsTheChecksAnswer) {
  machine.shellFolders.files.insert("C:\\Second.exe");
  machine.trust.files["C:\\First.exe"] = {{10, 1}, {platform::TrustVerdict::Verified, "Acme Ltd"}};
  machine.trust.files["C:\\Second.exe"] = {{20, 1}, {platform::TrustVerdict::Unsigned, ""}};
  machine.trust.gate.Hold();
  page.ShowView(StartupView::Programs);
  EXPECT_EQ(page.ListView5.Text(RowOf("First"), 4), "") << "the list shows before any file is checked";
  machine.trust.gate.Open();
  while (page.CheckingPublishers()) ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(page.ListView5.Text(RowOf("First"), 4), "Acme Ltd");
  EXPECT_EQ(page.ListView5.Text(RowOf("Second"), 4), "(Unsigned)");
  EXPECT_EQ(page.ListView5.Text(RowOf("Third"), 4), "") << "a command whose file is missing has no publisher";
  EXPECT_EQ(machine.trust.mostAtOnce, 1);

  page.ShowView(StartupView::Programs);
  EXPECT_EQ(page.ListView5.Text(RowOf("First"), 4), "Acme Ltd") << "a known answer shows at once";
}

// Turning hiding on lists the entries by itself; no ShowView is called first. Only a verified
// chain with the system's publisher hides a row: the not-trusted file with the same publisher name
// stays, marked "(Not verified)". Known answers hide the row at once on the next showing, and
// turning hiding off brings First back.
TEST_F(StartupPageTest, HidingWindowsEntriesLeavesOutWhatTheSystemsPublisherSigned) {
  machine.shellFolders.files.insert("C:\\Second.exe");
  machine.trust.files["C:\\First.exe"] = {{10, 1}, {platform::TrustVerdict::Verified, "Microsoft Windows"}};
  machine.trust.files["C:\\Second.exe"] = {{20, 1}, {platform::TrustVerdict::NotTrusted, "Microsoft Windows"}};
  page.SetHideWindowsEntries(true);
  while (page.CheckingPublishers()) ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(RowOf("First"), -1);
  EXPECT_NE(RowOf("Second"), -1) << "a name alone, without a trusted chain, proves nothing";
  EXPECT_EQ(page.ListView5.Text(RowOf("Second"), 4), "(Not verified) Microsoft Windows");
  page.ShowView(StartupView::Programs);
  EXPECT_EQ(RowOf("First"), -1) << "a known answer hides the row at once";
  page.SetHideWindowsEntries(false);
  EXPECT_NE(RowOf("First"), -1);
}

}  // namespace
}  // namespace startup
