// The list context menu shared by the list pages acts on the page shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

namespace root = platform::registry_root;

// Runs the shared list menu inside the full main window, on whichever page ShowSection or a side
// button has put on screen.
class ListMenuTest : public Form5Fixture {
 protected:
  // The entries the menu shows now, in menu order.
  std::vector<std::string> ShownEntries(app::Form5& f) {
    std::vector<std::string> shown;
    // Separators (caption "-") and hidden entries are skipped; names rather than captions are
    // collected, so the checks do not depend on the language.
    for (const ui::MenuItem* item : f.ListTools().Menu().Root().Items())
      if (item->Visible() && item->Caption() != "-") shown.push_back(item->Name());
    return shown;
  }
  // Reads back the key that the menu's registry action wrote for the registry editor, or nullopt
  // if nothing was written.
  std::optional<std::string> RegistryEditorKey() {
    const auto written = machine.registry.Read(root::CurrentUser,
                                               "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit",
                                               "LastKey", platform::RegistryView::Native);
    if (!written) return std::nullopt;
    // Built from c_str, so the result ends at the first null character in the stored text.
    return std::string(written->text.c_str());
  }
};

// A click on the caption of a strip's tab, as the user gives it.
void ClickTab(controls::TarvelTab& strip, int tab) {
  // Pressing and releasing on the top-left corner of the tab's caption rectangle gives the strip
  // the same events as a user's click.
  const controls::TarvelTab::Rect caption = strip.Pieces(tab)->caption;
  strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
  strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
}

TEST_F(ListMenuTest, AModuleRowOffersItsFolderFileAndText) {
  machine.processes.Add(0, "[System Process]");
  machine.processes.Add(100, "editor.exe", 0, "C:\\apps\\editor.exe");
  // Two modules for process 100: row 1 is kernel32.dll, whose folder differs from the program's
  // own.
  machine.processObjects.modules[100] = {"C:\\apps\\editor.exe", "C:\\windows\\system32\\kernel32.dll"};
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  f.TaskManager.ShowModules();
  // The module listing runs as posted work; the loop pumps it until ListingObjects reports that it
  // is done.
  RunPostedWhile([&] { return f.TaskManager.ListingObjects(); });
  ui::ListView& modules = f.TaskManager.ListView6;
  ASSERT_EQ(modules.RowCount(), 2);

  backend.RightClickRow(modules, 1);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  // A module row gets its folder and file entries, then the shared copy, export and search
  // entries, in this order.
  EXPECT_EQ(ShownEntries(f), (std::vector<std::string>{"open_containing_folder_menu", "file_properties_menu",
                                                         "copy_menu", "export_list_menu", "googleit_menu"}));
  backend.Choose(f.ListTools().Menu().open_containing_folder_menu);
  // The folder opened is row 1's module directory with a trailing backslash, not the program's
  // folder.
  EXPECT_EQ(machine.launcher.opened, (std::vector<platform::fake::FakeLauncher::Opened>{{"C:\\windows\\system32\\", ""}}));
  backend.Choose(f.ListTools().Menu().copy_menu);
  // Copy joins the row's cells with tabs; empty cells stay as empty fields, and the size reads 0
  // KB.
  EXPECT_EQ(machine.clipboard.text, "C:\\windows\\system32\\kernel32.dll\t\t\t0 KB\t\t");
}

TEST_F(ListMenuTest, ARegistryKeyRowOpensTheEditorAtThatKey) {
  machine.processes.Add(0, "[System Process]");
  machine.processes.Add(100, "editor.exe");
  // As some systems spell the kernel root: the translation leaves it.
  machine.processObjects.AddHandle(100, 0x40, "Key", "\\Registry\\Machine\\Software\\Tarvel");
  // The second handle is spelled in capitals under the user root; both spellings must map to the
  // editor's root names.
  machine.processObjects.AddHandle(100, 0x44, "Key", "\\REGISTRY\\USER\\S-1-5-18\\Environment");
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  // Tab 4 of the task page's strip shows the registry key list, ListView8.
  ClickTab(f.TaskManager.Strip, 4);
  RunPostedWhile([&] { return f.TaskManager.ListingObjects(); });
  ui::ListView& keys = f.TaskManager.ListView8;
  ASSERT_EQ(keys.RowCount(), 2);
  // Row 0 reads in capitals although the handle was given in mixed case, so the list upper-cases
  // the kernel path.
  ASSERT_EQ(keys.Text(0), "\\REGISTRY\\MACHINE\\SOFTWARE\\TARVEL");

  backend.RightClickRow(keys, 0);
  EXPECT_EQ(ShownEntries(f), (std::vector<std::string>{"show_in_registry_menu", "copy_menu", "export_list_menu",
                                                         "googleit_menu"}));
  backend.Choose(f.ListTools().Menu().show_in_registry_menu);
  // \Registry\Machine becomes \HKEY_LOCAL_MACHINE, and the rest of the path is kept as shown, in
  // capitals.
  EXPECT_EQ(RegistryEditorKey(), "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL");

  backend.RightClickRow(keys, 1);
  backend.Choose(f.ListTools().Menu().show_in_registry_menu);
  EXPECT_EQ(RegistryEditorKey(), "\\HKEY_USERS\\S-1-5-18\\ENVIRONMENT");
  backend.Choose(f.ListTools().Menu().copy_menu);
  // Copy gives the translated path without the leading backslash that the stored key has.
  EXPECT_EQ(machine.clipboard.text, "HKEY_USERS\\S-1-5-18\\ENVIRONMENT");
}

TEST_F(ListMenuTest, ASpecialFolderOpensAndCopiesAndOffersNothingElse) {
  // One special folder, whose row key is "@" followed by its number, so FindKey("@36") finds it.
  machine.shellFolders.specialFolders = {{36, "C:\\windows"}};
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::SpecialFolders));
  ui::ListView& folders = f.SpecialFolders.ListView2;
  const int windows = folders.FindKey("@36");
  ASSERT_GE(windows, 0);

  backend.RightClickRow(folders, windows);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  // A special folder row offers only opening and copying; the export and search entries stay
  // hidden.
  EXPECT_EQ(ShownEntries(f), (std::vector<std::string>{"open_folder_menu", "copy_menu"}));
  backend.Choose(f.ListTools().Menu().open_folder_menu);
  EXPECT_EQ(machine.launcher.opened, (std::vector<platform::fake::FakeLauncher::Opened>{{"C:\\windows\\", ""}}));
  backend.Choose(f.ListTools().Menu().copy_menu);
  // The copied text is the row's first cell and then the folder path with a trailing backslash,
  // separated by a tab.
  EXPECT_EQ(machine.clipboard.text, folders.Text(windows) + "\tC:\\windows\\");
}

// What the system refuses is told in its words, not left to a trace.
TEST_F(ListMenuTest, AFolderOrACopyThatFailsIsToldInTheSystemsWords) {
  machine.processes.Add(0, "[System Process]");
  machine.processes.Add(100, "editor.exe", 0, "C:\\apps\\editor.exe");
  machine.processObjects.modules[100] = {"C:\\apps\\editor.exe"};
  machine.shellFolders.specialFolders = {{36, "C:\\windows"}};
  // Every open fails with error 3, so both folder actions must end in a message box.
  machine.launcher.openFailure = platform::OpenFailure{false, {3, "The system cannot find the path specified."}};
  // A held clipboard makes the copy fail; its message gives error 5.
  machine.clipboard.held = true;
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  f.TaskManager.ShowModules();
  RunPostedWhile([&] { return f.TaskManager.ListingObjects(); });
  backend.RightClickRow(f.TaskManager.ListView6, 0);
  // First failure: the module's folder, from the task page; the other two come from the special
  // folders page.
  backend.Choose(f.ListTools().Menu().open_containing_folder_menu);
  f.ShowSection(static_cast<int>(app::Section::SpecialFolders));
  backend.RightClickRow(f.SpecialFolders.ListView2, f.SpecialFolders.ListView2.FindKey("@36"));
  backend.Choose(f.ListTools().Menu().open_folder_menu);
  backend.Choose(f.ListTools().Menu().copy_menu);

  std::vector<std::string> told;
  for (const ui::headless::ShownBox& box : backend.ShownBoxes()) {
    told.push_back(box.text);
    // Each message must carry the critical or exclamation style.
    EXPECT_NE(box.style & (ui::mb::Critical | ui::mb::Exclamation), 0u) << box.text;
  }
  // Each message names the action and the path, then, after a carriage return, the error number
  // and the system's text, in the order the actions ran.
  EXPECT_EQ(told, (std::vector<std::string>{
                      "The folder [C:\\apps\\] could not be opened.\r3 - The system cannot find the path specified.",
                      "The folder [C:\\windows\\] could not be opened.\r3 - The system cannot find the path specified.",
                      "The row could not be copied to the clipboard.\r5 - Access is denied.",
                  }));
}

TEST_F(ListMenuTest, TheServiceEntriesDoWhatThePageButtonsDo) {
  machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running);
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ASSERT_EQ(f.Services.ListView4.RowCount(), 1);
  f.Services.ListView4.SetSelectedRow(0);
  // The row click handler is called directly, so the page sets its menu entries for the selected
  // service.
  f.Services.ListView4_ItemClick(0);
  EXPECT_TRUE(f.ListTools().Menu().stop_service_menu.Visible());
  EXPECT_FALSE(f.ListTools().Menu().end_process_menu.Visible()) << "the process entries belong to other lists";

  // Each entry starts posted work; waiting after each one keeps the service calls in the order
  // chosen.
  for (ui::MenuItem* entry : {&f.ListTools().Menu().stop_service_menu, &f.ListTools().Menu().disabled_menu}) {
    backend.Choose(*entry);
    RunPostedWhile([&] { return f.Services.Acting(); });
  }
  // Stop arrives as a stop call, and the disabled entry as start type 4 on the same service.
  EXPECT_EQ(machine.services.calls, (std::vector<std::string>{"Stop Spooler", "StartType Spooler 4"}));
}

TEST_F(ListMenuTest, HideWindowsEntriesIsTheChoiceOfTheListItWasChosenOn) {
  constexpr const char* kSystemProgram = "C:\\windows\\system32\\svchost.exe";
  // Gamma runs a program that the trust fake verifies, and a Run entry points at the same program;
  // Delta keeps the fake's default record.
  machine.services.Add("Gamma", "Gamma Service").path = std::string(kSystemProgram) + " -k netsvcs";
  machine.services.Add("Delta", "Delta Service");
  machine.registry.SetString(root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Helper",
                             kSystemProgram);
  machine.shellFolders.files.insert(kSystemProgram);
  machine.trust.files[kSystemProgram] = {{10, 1}, {platform::TrustVerdict::Verified, "Microsoft Windows"}};
  app::Form5& f = Start();
  // Publisher checks run as posted work on both pages; settle pumps it until neither page is
  // checking.
  const auto settle = [&] {
    RunPostedWhile([&] { return f.Services.CheckingPublishers() || f.Startup.CheckingPublishers(); });
  };

  f.ShowSection(static_cast<int>(app::Section::Services));
  settle();
  ASSERT_NE(f.Services.ListView4.FindKey("Gamma"), -1);
  // Right-clicking Delta raises the menu for the services list, where hiding starts off, so the
  // entry is unticked.
  backend.RightClickRow(f.Services.ListView4, f.Services.ListView4.FindKey("Delta"));
  ASSERT_TRUE(f.ListTools().Menu().hide_windows_menu.Visible());
  EXPECT_FALSE(f.ListTools().Menu().hide_windows_menu.Checked());
  backend.Choose(f.ListTools().Menu().hide_windows_menu);
  settle();
  EXPECT_EQ(f.Services.ListView4.FindKey("Gamma"), -1) << "the system's own service is left out";
  EXPECT_NE(f.Services.ListView4.FindKey("Delta"), -1);
  // Raised again to read the tick that the services list now reports.
  backend.RightClickRow(f.Services.ListView4, 0);
  EXPECT_TRUE(f.ListTools().Menu().hide_windows_menu.Checked());

  f.ShowSection(static_cast<int>(app::Section::Startup));
  settle();
  // The Run entry points at the verified program, yet it is listed, since hiding is still off on
  // this list.
  ASSERT_GT(f.Startup.ListView5.RowCount(), 0) << "the startup list hides nothing the user did not ask it to";
  backend.RightClickRow(f.Startup.ListView5, 0);
  EXPECT_FALSE(f.ListTools().Menu().hide_windows_menu.Checked());
  backend.Choose(f.ListTools().Menu().hide_windows_menu);
  settle();
  // Hiding on the startup list removes its only row, the Run entry for the verified program.
  EXPECT_EQ(f.Startup.ListView5.RowCount(), 0);

  f.ShowSection(static_cast<int>(app::Section::Services));
  settle();
  // Back on services, Gamma is still hidden: each list keeps its own hide setting.
  EXPECT_EQ(f.Services.ListView4.FindKey("Gamma"), -1) << "the services list kept its own choice";
}

}  // namespace
