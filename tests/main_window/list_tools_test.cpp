// The list menu's tools act on the list of the page shown: the web search
// for its selected row, the properties of its file, its export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

// Checks the list menu against the services page. Its Google and process library entries open
// addresses built from the selected service's name and file, its file properties entry shows that
// file, and its export opens the save dialog under the services title. The last test checks that
// four lists sort by a clicked column. ShowServices seeds one running service, starts the form on
// the services section, selects row 0 and writes a path into that row's path column, so every menu
// test reads the same row.
class ListToolsMenuTest : public Form5Fixture {
 protected:
  app::Form5& ShowServices() {
    machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running);
    app::Form5& f = Start();
    f.ShowSection(static_cast<int>(app::Section::Services));
    f.Services.ListView4.SetSelectedRow(0);
    f.Services.ListView4.SetText(f.Services.ListView4.Key(0), services::service_column::Path, "C:\\windows\\system32\\spoolsv.exe");
    return f;
  }
};

TEST_F(ListToolsMenuTest, SearchesForTheSelectedServiceAndItsFile) {
  app::Form5& f = ShowServices();
  backend.Choose(f.ListTools().Menu().google_menu);
  backend.Choose(f.ListTools().Menu().processlibrary_menu);
  // Google quotes both the service name and the file name from the path, while the process library
  // takes only the file name.
  EXPECT_EQ(machine.os.opened,
            (std::vector<std::string>{"https://www.google.com/search?q=%22Print%20Spooler%22+%22spoolsv.exe%22",
                                      "https://www.processlibrary.com/directory?files=spoolsv.exe"}));
}

TEST_F(ListToolsMenuTest, ShowsThePropertiesOfTheServiceProgram) {
  machine.shellFolders.files.insert("C:\\windows\\system32\\spoolsv.exe");
  app::Form5& f = ShowServices();
  EXPECT_TRUE(f.ListTools().Menu().file_properties_menu.Visible());
  backend.Choose(f.ListTools().Menu().file_properties_menu);
  EXPECT_EQ(machine.os.propertiesShown, (std::vector<std::string>{"C:\\windows\\system32\\spoolsv.exe"}));
}

TEST_F(ListToolsMenuTest, ExportsTheServicesUnderTheirTitle) {
  app::Form5& f = ShowServices();
  backend.Choose(f.ListTools().Menu().export_list_menu);  // cancelled
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].title, "Export List of Services");
}

TEST_F(ListToolsMenuTest, EveryListSortsByItsClickedColumn) {
  app::Form5& f = Start();
  for (ui::ListView* list : {&f.TaskManager.ListView1, &f.Services.ListView4, &f.Startup.ListView5,
                             &f.SpecialFolders.ListView2}) {
    backend.ClickColumn(*list, 2);
    EXPECT_TRUE(list->Sorted()) << list->Name();
    EXPECT_EQ(list->SortKey(), 2) << list->Name();
  }
}

}  // namespace
