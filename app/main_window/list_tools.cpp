// The list tools in the main window: every list sorts by a clicked column,
// and the list menu and the pages' tool buttons export, search the web for,
// copy and show the file or folder of the list a page shows. The shell knows
// a page's lists only through its ListPage interface.
#include "app/main_window/form5.h"
#include "common/debug_log.h"
#include "common/text_edit.h"
#include "listutil/column_sorting.h"
#include "listutil/export_list.h"
#include "startup/command_line.h"
#include "tasks/process_actions.h"
#include "ui/app.h"

namespace app {

using listutil::SearchCategory;

namespace {
// What an export of a filtered list says after its title.
constexpr std::string_view kFilteredByKey = "list_filtered";
}  // namespace

using listutil::SearchEngine;

void Form5::WireListTools() {
  TaskMenu.export_list_menu.OnClick = [this] {
    if (listutil::ListPage* page = ShownListPage()) ExportListOf(*page);
  };
  TaskMenu.file_properties_menu.OnClick = [this] {
    if (listutil::ListPage* page = ShownListPage()) ListTools.ShowFileProperties(FileOf(page->SelectedFile()));
  };
  TaskMenu.copy_menu.OnClick = [this] { CopySelectedRow(); };
  TaskMenu.open_containing_folder_menu.OnClick = [this] { OpenModuleFolder(); };
  TaskMenu.show_in_registry_menu.OnClick = [this] { ShowInRegistry(); };
  TaskMenu.hide_windows_menu.OnClick = [this] {
    if (listutil::ListPage* page = ShownListPage()) page->SetHideWindowsEntries(!page->HidingWindowsEntries());
  };
  const std::array<ui::MenuItem*, listutil::kSearchEngines.size()> entries = {
      &TaskMenu.google_menu, &TaskMenu.yahoo_menu, &TaskMenu.processlibrary_menu, &TaskMenu.altavista_menu};
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i]->OnClick = [this, engine = listutil::kSearchEngines[i]] {
      listutil::ListPage* page = ShownListPage();
      const listutil::CurrentList current = page ? page->ListNow() : listutil::CurrentList{};
      if (current.list && current.category)
        ListTools.SearchWeb(engine, listutil::TermsOfSelection(*current.category, *current.list));
    };
}

void Form5::WireListPage(listutil::ListPage& page) {
  for (ui::ListView* list : page.SortedLists()) listutil::SortOnColumnClick(*list);
  // The user's column choices reach the store when they are made.
  for (const listutil::ColumnList& kept : page.ColumnLists()) {
    ColumnMenu.Serve(*kept.list);
    kept.list->OnColumnsChanged = [this] { StoreChangedOptions(); };
  }
  page.WireListMenu(TaskMenu);
  page.OnListMenu = [this, &page] { OpenListMenu(page); };

  const listutil::ToolButtonSet tools = page.ToolButtons();
  if (controls::PictureButton* properties = tools.properties) {
    properties->SetGlyph(toolPictures_.properties);
    properties->OnClick = [this, &page] {
      ListTools.ShowFileProperties(FileOf(page.SelectedFile()));
      if (ui::ListView* list = page.ListNow().list) list->SetFocus();
    };
  }
  if (controls::PictureButton* exportList = tools.exportList) {
    exportList->SetGlyph(toolPictures_.exportList);
    exportList->OnClick = [this, &page] {
      ExportListOf(page);
      if (ui::ListView* list = page.ListNow().list) list->SetFocus();
    };
  }
  if (controls::PictureButton* search = tools.search) {
    search->SetGlyph(toolPictures_.search);
    search->OnClick = [this, &page] { OpenSearchMenu(page); };
  }
}

void Form5::OpenListMenu(listutil::ListPage& page) {
  TaskMenu.ShowEntriesFor(page.ListNow().menuEntries);
  page.PrepareListMenu(TaskMenu);
  TaskMenu.hide_windows_menu.SetChecked(page.HidingWindowsEntries());
  ui::CurrentBackend().PopupMenu(*this, TaskMenu.Root(), nullptr);
}

void Form5::ExportListOf(listutil::ListPage& page) {
  const listutil::CurrentList current = page.ListNow();
  if (!current.list || current.exportTitle.empty()) return;
  const std::string filteredBy = i18n::TextOr(languageTexts_, kFilteredByKey, "filtered by");
  ListTools.ExportList(*current.list, listutil::ExportTitle(current.exportTitle, *current.list, filteredBy));
}

void Form5::OpenSearchMenu(listutil::ListPage& page) {
  const listutil::CurrentList current = page.ListNow();
  if (!form6_ || !current.list || !current.category) return;
  searchPage_ = &page;
  searchCategory_ = current.category;
  ui::CurrentBackend().PopupMenu(*form6_, form6_->search_engines, nullptr);
}

void Form5::SearchFromMenu(SearchEngine engine) {
  // The category and the list are those of the page whose button opened the
  // menu, since both the task manager and the connections page have a list
  // of modules and one of registry keys.
  ui::ListView* list = searchPage_ ? searchPage_->ListNow().list : nullptr;
  if (!searchCategory_ || !list) return;
  ListTools.SearchWeb(engine, listutil::TermsOfSelection(*searchCategory_, *list));
}

std::string Form5::FileOf(const listutil::RowFile& file) {
  if (!file.commandLine) return file.text;
  const startup::SystemFolders folders{platform_.os.SystemFolder(), platform_.os.WindowsFolder()};
  return startup::GetFileFromCommandLine(file.text, platform_.shellFolders, folders);
}

void Form5::CopySelectedRow() {
  listutil::ListPage* page = ShownListPage();
  const ui::ListView* list = page ? page->ListNow().list : nullptr;
  if (!list || list->SelectedKey().empty()) return;
  // Another program holding the clipboard leaves it as it was.
  common::Traced(platform_.clipboard.PutText(listutil::RowLine(*list, list->SelectedKey())), "copying a row");
}

void Form5::OpenModuleFolder() {
  listutil::ListPage* page = ShownListPage();
  if (!page || page->ListNow().category != SearchCategory::Modules) return;
  const std::string path = FileOf(page->SelectedFile());
  const std::string_view folder = common::FolderPart(path);
  if (!common::IsBlank(folder)) common::Traced(platform_.os.ShellOpen(folder), "opening a module's folder");
}

void Form5::ShowInRegistry() {
  listutil::ListPage* page = ShownListPage();
  if (!page) return;
  const listutil::CurrentList current = page->ListNow();
  if (current.category != SearchCategory::Registry) {
    page->ShowSelectedInRegistry();
    return;
  }
  // A key the editor has no name for is not handed over.
  const std::string key = tasks::EditorKeyName(current.list->TextOf(current.list->SelectedKey()));
  tasks::ShowInRegistry(platform_.processes, platform_.registry, platform_.os, key);
}

}  // namespace app
