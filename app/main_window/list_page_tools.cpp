/*
 * Gives list pages their shared tools: a hidden popup menu of list commands, toolbar buttons for
 * properties, export and search, column-choice wiring, and web searches from the tray's popup. The
 * menu entries act on whatever page shownPage_ returns when clicked. The toolbar buttons act on
 * the page they were served for. Serve is called once per page, and UseSearchPopup is called once
 * the tray form exists. Opening the search popup records the page and category, which the engine
 * entries read later.
 */
#include "app/main_window/list_page_tools.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/text_edit.h"
#include "listutil/column_sorting.h"
#include "listutil/export_list.h"
#include "listutil/open_folder.h"
#include "startup/command_line.h"
#include "tasks/opened_handles.h"
#include "tasks/process_actions.h"
#include "ui/app.h"

namespace app {

using listutil::SearchCategory;
using listutil::SearchEngine;

namespace {
// What an export of a filtered list says after its title.
constexpr std::string_view kFilteredByKey = "list_filtered";
}  // namespace

ListPageTools::ListPageTools(ui::Form& owner, platform::Platform& platform, const i18n::LanguageTexts& texts,
                             std::function<listutil::ListPage*()> shownPage)
    : owner_(owner),
      platform_(platform),
      texts_(texts),
      shownPage_(std::move(shownPage)),
      root_(owner, "HiddenMenuTaskManager", "TaskManager"),
      columns_(owner),
      tools_(owner, platform.os, platform.clock, platform.shellFolders) {
  // The root is never shown in the menu bar; it only opens as a popup.
  root_.SetVisible(false);
  WireMenu();
}

// The menu is shared by all pages. When shownPage_ returns null, the entries that ask for a page
// do nothing.
void ListPageTools::WireMenu() {
  menu_.export_list_menu.OnClick = [this] {
    if (listutil::ListPage* page = shownPage_()) Export(*page);
  };
  menu_.file_properties_menu.OnClick = [this] {
    if (listutil::ListPage* page = shownPage_()) ShowFileProperties(*page);
  };
  menu_.copy_menu.OnClick = [this] { CopySelectedRow(); };
  menu_.open_containing_folder_menu.OnClick = [this] { OpenModuleFolder(); };
  menu_.show_in_registry_menu.OnClick = [this] { ShowInRegistry(); };
  menu_.hide_windows_menu.OnClick = [this] {
    if (listutil::ListPage* page = shownPage_()) page->SetHideWindowsEntries(!page->HidingWindowsEntries());
  };
  // Entry i searches with engine i, so the order here must follow kSearchEngines; the array size
  // ties the count to it at compile time.
  const std::array<ui::MenuItem*, listutil::kSearchEngines.size()> entries = {
      &menu_.google_menu, &menu_.yahoo_menu, &menu_.processlibrary_menu, &menu_.altavista_menu};
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i]->OnClick = [this, engine = listutil::kSearchEngines[i]] {
      listutil::ListPage* page = shownPage_();
      const listutil::CurrentList current = page ? page->ListNow() : listutil::CurrentList{};
      if (current.list && current.category)
        tools_.SearchWeb(engine, listutil::TermsOfSelection(*current.category, *current.list));
    };
}

void ListPageTools::Serve(listutil::ListPage& page) {
  // Pages are captured by reference in the handlers below, so a served page must outlive them.
  for (ui::ListView* list : page.SortedLists()) listutil::SortOnColumnClick(*list);
  // The user's column choices reach the store when they are made.
  for (const listutil::ColumnList& kept : page.ColumnLists()) {
    columns_.Serve(*kept.list);
    // Column changes are forwarded only when the owner has set OnColumnsChanged.
    kept.list->OnColumnsChanged = [this] {
      if (OnColumnsChanged) OnColumnsChanged();
    };
  }
  page.WireListMenu(menu_);
  page.OnListMenu = [this, &page] { OpenListMenu(page); };

  // Buttons a page lacks are skipped; after properties or export, focus returns to the page's
  // current list.
  const listutil::ToolButtonSet tools = page.ToolButtons();
  if (controls::PictureButton* properties = tools.properties) {
    properties->SetGlyph(pictures_.properties);
    properties->OnClick = [this, &page] {
      ShowFileProperties(page);
      if (ui::ListView* list = page.ListNow().list) list->SetFocus();
    };
  }
  if (controls::PictureButton* exportList = tools.exportList) {
    exportList->SetGlyph(pictures_.exportList);
    exportList->OnClick = [this, &page] {
      Export(page);
      if (ui::ListView* list = page.ListNow().list) list->SetFocus();
    };
  }
  if (controls::PictureButton* search = tools.search) {
    search->SetGlyph(pictures_.search);
    search->OnClick = [this, &page] { OpenSearchPopup(page); };
  }
}

void ListPageTools::ShowEntriesOf(listutil::ListPage* page) {
  // With no page, the entries of the Other section are shown.
  menu_.ShowEntriesFor(page ? page->ListNow().menuEntries : tasks::ListSection::Other);
}

void ListPageTools::UseSearchPopup(tray::Form6& tray) {
  searchPopup_ = &tray;
  static_assert(tray::Form6::kSearchEngines == listutil::kSearchEngines.size());
  for (int i = 0; i < tray::Form6::kSearchEngines; ++i)
    tray.search_engine_entries[i].OnClick = [this, engine = listutil::kSearchEngines[static_cast<std::size_t>(i)]] {
      SearchFromPopup(engine);
    };
}

// The entries are chosen, the page adjusts them and the check mark is set before the popup opens
// at the owner.
void ListPageTools::OpenListMenu(listutil::ListPage& page) {
  ShowEntriesOf(&page);
  page.PrepareListMenu(menu_);
  menu_.hide_windows_menu.SetChecked(page.HidingWindowsEntries());
  ui::CurrentBackend().PopupMenu(owner_, root_, nullptr);
}

void ListPageTools::Export(listutil::ListPage& page) {
  const listutil::CurrentList current = page.ListNow();
  if (!current.list || current.exportTitle.empty()) return;
  // The phrase comes from the language texts, falling back to "filtered by".
  const std::string filteredBy = i18n::TextOr(texts_, kFilteredByKey, "filtered by");
  tools_.ExportList(*current.list, listutil::ExportTitle(current.exportTitle, *current.list, filteredBy));
}

void ListPageTools::ShowFileProperties(listutil::ListPage& page) {
  tools_.ShowFileProperties(FileOf(page.SelectedFile()));
}

// Nothing opens before UseSearchPopup, or without a list and category. The page and category are
// stored so the search uses the page whose button opened the popup.
void ListPageTools::OpenSearchPopup(listutil::ListPage& page) {
  const listutil::CurrentList current = page.ListNow();
  if (!searchPopup_ || !current.list || !current.category) return;
  searchPage_ = &page;
  searchCategory_ = current.category;
  ui::CurrentBackend().PopupMenu(*searchPopup_, searchPopup_->search_engines, nullptr);
}

void ListPageTools::SearchFromPopup(SearchEngine engine) {
  // The category and the list are those of the page whose button opened the
  // popup, since both the task manager and the connections page have a list
  // of modules and one of registry keys.
  ui::ListView* list = searchPage_ ? searchPage_->ListNow().list : nullptr;
  if (!searchCategory_ || !list) return;
  tools_.SearchWeb(engine, listutil::TermsOfSelection(*searchCategory_, *list));
}

// Plain text is used as is; a command line is reduced to its file using the shell folders and the
// system and Windows folders.
std::string ListPageTools::FileOf(const listutil::RowFile& file) const {
  if (!file.commandLine) return file.text;
  const startup::SystemFolders folders{platform_.os.SystemFolder(), platform_.os.WindowsFolder()};
  return startup::GetFileFromCommandLine(file.text, platform_.shellFolders, folders);
}

void ListPageTools::CopySelectedRow() {
  listutil::ListPage* page = shownPage_();
  const ui::ListView* list = page ? page->ListNow().list : nullptr;
  // Copying needs a selected row.
  if (!list || list->SelectedKey().empty()) return;
  // Another program holding the clipboard leaves it as it was.
  if (const std::optional<platform::SystemError> refusal =
          platform_.clipboard.PutText(listutil::RowLine(*list, list->SelectedKey())))
    ui::MsgBox("The row could not be copied to the clipboard.\r" + platform::ErrorLine(*refusal),
               ui::mb::Exclamation, ui::AppTitle());
}

void ListPageTools::OpenModuleFolder() {
  listutil::ListPage* page = shownPage_();
  // Only a module list has a folder to open; a path with a blank folder part opens nothing.
  if (!page || page->ListNow().category != SearchCategory::Modules) return;
  const std::string path = FileOf(page->SelectedFile());
  const std::string_view folder = common::FolderPart(path);
  if (!common::IsBlank(folder)) listutil::OpenFolder(platform_.launcher, folder);
}

void ListPageTools::ShowInRegistry() {
  listutil::ListPage* page = shownPage_();
  if (!page) return;
  const listutil::CurrentList current = page->ListNow();
  // Lists other than registry keys let the page show their selection itself.
  if (current.category != SearchCategory::Registry) {
    page->ShowSelectedInRegistry();
    return;
  }
  // A key the editor has no name for is not handed over.
  const std::string key = tasks::EditorKeyName(current.list->TextOf(current.list->SelectedKey()));
  tasks::ShowInRegistry(platform_.processes, platform_.registry, platform_.os, platform_.launcher, key);
}

}  // namespace app
