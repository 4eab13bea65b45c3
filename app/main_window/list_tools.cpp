// The list tools in the main window: every list sorts by a clicked column,
// and the list menu exports, searches the web for, copies and shows the file
// or folder of the list of the page shown.
#include "app/main_window/form5.h"
#include "connections/connection_list.h"
#include "common/text_edit.h"
#include "listutil/column_sorting.h"
#include "listutil/export_list.h"
#include "listutil/tool_pictures.h"
#include "startup/command_line.h"
#include "tasks/opened_handles.h"
#include "tasks/process_actions.h"
#include "tasks/process_row.h"
#include "ui/app.h"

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
constexpr int kShortcutTargetColumn = 2;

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
  TaskMenu.file_properties_menu.OnClick = [this] { ListTools.ShowFileProperties(SelectedFileOf(ListOfShownPage())); };
  TaskMenu.copy_menu.OnClick = [this] { CopySelectedRow(); };
  TaskMenu.open_folder_menu.OnClick = [this] { SpecialFolders.OpenFolder(); };
  TaskMenu.open_containing_folder_menu.OnClick = [this] { OpenModuleFolder(); };
  const std::array<ui::MenuItem*, listutil::kSearchEngines.size()> entries = {
      &TaskMenu.google_menu, &TaskMenu.yahoo_menu, &TaskMenu.processlibrary_menu, &TaskMenu.altavista_menu};
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i]->OnClick = [this, engine = listutil::kSearchEngines[i]] {
      const ShownList shown = ListOfShownPage();
      if (shown.list) ListTools.SearchWeb(engine, listutil::TermsOfSelection(shown.category, *shown.list));
    };
  WireListToolButtons();
}

void Form5::WireListToolButtons() {
  const listutil::ToolPictures pictures = listutil::DrawToolPictures();
  const std::pair<controls::ListToolButtons*, int> pages[] = {
      {&TaskManager.Tools, 2}, {&Startup.Tools, 5}, {&Services.Tools, 7}, {&Connections.Tools, 8}};
  for (auto [tools, page] : pages) {
    tools->Properties().SetGlyph(pictures.properties);
    tools->Search.SetGlyph(pictures.search);
    tools->Export().SetGlyph(pictures.exportList);
    tools->Properties().OnClick = [this, page] {
      const ShownList shown = ListOfPage(page);
      ListTools.ShowFileProperties(SelectedFileOf(shown));
      if (shown.list) shown.list->SetFocus();
    };
    tools->Export().OnClick = [this, page] {
      const ShownList shown = ListOfPage(page);
      if (!shown.list) return;
      ListTools.ExportList(*shown.list, shown.exportTitle);
      shown.list->SetFocus();
    };
    tools->Search.OnClick = [this, page] { OpenSearchMenu(page); };
  }
  // The shortcuts page has no search and no export; its file is the target.
  controls::PictureButton& shortcutProperties = Shortcuts.FilePropertiesBtn[3];
  shortcutProperties.SetGlyph(pictures.properties);
  shortcutProperties.OnClick = [this] {
    const int row = Shortcuts.ListView3.SelectedRow();
    if (row >= 0) ListTools.ShowFileProperties(Shortcuts.ListView3.Text(row, kShortcutTargetColumn));
    Shortcuts.ListView3.SetFocus();
  };
}

void Form5::OpenSearchMenu(int page) {
  const ShownList shown = ListOfPage(page);
  if (!form6_ || !shown.list) return;
  searchPage_ = page;
  form6_->search_engines.Tag = std::string(listutil::WordOfCategory(shown.category));
  ui::CurrentBackend().PopupMenu(*form6_, form6_->search_engines, nullptr);
}

void Form5::SearchFromMenu(SearchEngine engine) {
  // The tag names the category; the list is the one of the page whose
  // button opened the menu, since both the task manager and the
  // connections page have a list of modules and one of registry keys.
  const std::optional<SearchCategory> category = listutil::CategoryOfWord(form6_->search_engines.Tag);
  const ShownList shown = ListOfPage(searchPage_);
  if (!category || !shown.list) return;
  ListTools.SearchWeb(engine, listutil::TermsOfSelection(*category, *shown.list));
}

Form5::ShownList Form5::ListOfShownPage() {
  for (int page : {5, 7, 8, 2})
    if (Frame1[page].Visible()) return ListOfPage(page);
  return {};
}

Form5::ShownList Form5::ListOfPage(int page) {
  switch (page) {
    case 2:
      if (TaskManager.ListView6.Visible()) return {&TaskManager.ListView6, SearchCategory::Modules, title::Modules};
      if (TaskManager.ListView8.Visible())
        return {&TaskManager.ListView8, SearchCategory::Registry, title::RegistryKeys};
      if (TaskManager.ListView7.Visible())
        return {&TaskManager.ListView7, SearchCategory::Processes, title::Applications};
      return {&TaskManager.ListView1, SearchCategory::Processes, title::ActiveProcesses};
    case 5:
      switch (Startup.View()) {
        case startup::StartupView::AddOns:
          return {&Startup.ListView5, SearchCategory::AddOns, title::AddOns};
        case startup::StartupView::Drivers:
          return {&Startup.ListView5, SearchCategory::Drivers, title::Drivers};
        case startup::StartupView::Programs:
          break;
      }
      return {&Startup.ListView5, SearchCategory::Startup, title::StartupPrograms};
    case 7:
      return {&Services.ListView4, SearchCategory::Services, title::Services};
    case 8:
      if (Connections.ListView6.Visible()) return {&Connections.ListView6, SearchCategory::Modules, title::Modules};
      if (Connections.ListView8.Visible())
        return {&Connections.ListView8, SearchCategory::Registry, title::RegistryKeys};
      return {&Connections.ListView20, SearchCategory::Connections, title::ActiveConnections};
    default:
      return {};
  }
}

std::string Form5::SelectedFileOf(const ShownList& shown) {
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

ui::ListView* Form5::ListUnderMenu() {
  if (Frame1[3].Visible()) return &SpecialFolders.ListView2;
  return ListOfShownPage().list;
}

void Form5::CopySelectedRow() {
  const ui::ListView* list = ListUnderMenu();
  if (!list || list->SelectedKey().empty()) return;
  platform_.clipboard.PutText(listutil::RowLine(*list, list->SelectedKey()));
}

void Form5::OpenModuleFolder() {
  const ShownList shown = ListOfShownPage();
  if (shown.category != SearchCategory::Modules) return;
  const std::string path = SelectedFileOf(shown);
  const std::string_view folder = common::FolderPart(path);
  if (!common::IsBlank(folder)) platform_.os.ShellOpen(folder);
}

void Form5::ShowInRegistry() {
  const ShownList shown = ListOfShownPage();
  if (shown.category != SearchCategory::Registry) {
    Startup.ShowInRegistry();
    return;
  }
  // A key the editor has no name for is not handed over.
  const std::string key = tasks::EditorKeyName(shown.list->TextOf(shown.list->SelectedKey()));
  tasks::ShowInRegistry(platform_.processes, platform_.registry, platform_.os, key);
}

}  // namespace app
