// The list tools in the main window: every list sorts by a clicked column,
// and the list menu exports, searches the web for and shows the file of the
// list of the page shown.
#include "app/main_window/form5.h"
#include "connections/connection_list.h"
#include "listutil/column_sorting.h"
#include "startup/command_line.h"
#include "tasks/process_row.h"

namespace app {
namespace {

using listutil::SearchCategory;
using listutil::SearchEngine;
namespace title = listutil::export_title;

// Where the path of a service's or startup entry's program stands.
constexpr int kServicePathColumn = 5;
constexpr int kStartupCommandColumn = 2;
// A module row starts with the module's full path.
constexpr int kModulePathColumn = 1;

}  // namespace

void Form5::WireListTools() {
  for (ui::ListView* list : {&TaskManager.ListView1, &TaskManager.ListView7, &TaskManager.ListView6,
                             &TaskManager.ListView8, &Connections.ListView20, &Connections.ListView6,
                             &Connections.ListView8, &Services.ListView4, &Startup.ListView5,
                             &Shortcuts.ListView3})
    listutil::SortOnColumnClick(*list);

  TaskMenu.export_list_menu.OnClick = [this] {
    const ShownList shown = ListOfShownPage();
    if (shown.list) ListTools.ExportList(*shown.list, shown.exportTitle);
  };
  TaskMenu.file_properties_menu.OnClick = [this] { ListTools.ShowFileProperties(SelectedFileOfShownPage()); };
  const std::pair<ui::MenuItem*, SearchEngine> engines[] = {{&TaskMenu.google_menu, SearchEngine::Google},
                                                            {&TaskMenu.yahoo_menu, SearchEngine::Yahoo},
                                                            {&TaskMenu.processlibrary_menu, SearchEngine::ProcessLibrary},
                                                            {&TaskMenu.altavista_menu, SearchEngine::AltaVista}};
  for (auto [entry, engine] : engines)
    entry->OnClick = [this, engine] {
      const ShownList shown = ListOfShownPage();
      if (shown.list) ListTools.SearchWeb(engine, listutil::TermsOfSelection(shown.category, *shown.list));
    };
}

Form5::ShownList Form5::ListOfShownPage() const {
  if (Frame1[5].Visible()) {
    switch (Startup.View()) {
      case startup::StartupView::AddOns:
        return {&Startup.ListView5, SearchCategory::AddOns, title::AddOns};
      case startup::StartupView::Drivers:
        return {&Startup.ListView5, SearchCategory::Drivers, title::Drivers};
      case startup::StartupView::Programs:
        break;
    }
    return {&Startup.ListView5, SearchCategory::Startup, title::StartupPrograms};
  }
  if (Frame1[7].Visible()) return {&Services.ListView4, SearchCategory::Services, title::Services};
  if (Frame1[8].Visible()) {
    if (Connections.ListView6.Visible()) return {&Connections.ListView6, SearchCategory::Modules, title::Modules};
    if (Connections.ListView8.Visible())
      return {&Connections.ListView8, SearchCategory::Registry, title::RegistryKeys};
    return {&Connections.ListView20, SearchCategory::Connections, title::ActiveConnections};
  }
  if (Frame1[2].Visible()) {
    if (TaskManager.ListView6.Visible()) return {&TaskManager.ListView6, SearchCategory::Modules, title::Modules};
    if (TaskManager.ListView8.Visible())
      return {&TaskManager.ListView8, SearchCategory::Registry, title::RegistryKeys};
    if (TaskManager.ListView7.Visible())
      return {&TaskManager.ListView7, SearchCategory::Processes, title::Applications};
    return {&TaskManager.ListView1, SearchCategory::Processes, title::ActiveProcesses};
  }
  return {};
}

std::string Form5::SelectedFileOfShownPage() {
  const ShownList shown = ListOfShownPage();
  if (!shown.list) return {};
  const int row = shown.list->SelectedRow();
  if (row < 0) return {};
  const startup::SystemFolders folders{platform_.os.SystemFolder(), platform_.os.WindowsFolder()};
  switch (shown.category) {
    case SearchCategory::Startup:
      return startup::GetFileFromCommandLine(shown.list->Text(row, kStartupCommandColumn), platform_.shellFolders,
                                             folders);
    case SearchCategory::AddOns:
    case SearchCategory::Drivers:
      return shown.list->Text(row, kStartupCommandColumn);
    case SearchCategory::Modules:
      return shown.list->Text(row, kModulePathColumn);
    case SearchCategory::Registry:
      return {};
    case SearchCategory::Connections:
      return shown.list->Text(row, connections::kPathColumn);
    case SearchCategory::Services:
      return startup::GetFileFromCommandLine(shown.list->Text(row, kServicePathColumn), platform_.shellFolders,
                                             folders);
    default:
      return shown.list->Text(row, tasks::kPathColumn);
  }
}

}  // namespace app
