#pragma once
// The tools every list page of the main window shares: its lists sort by a
// clicked column and offer their columns on a right click on the headers;
// the list menu opens over them with the entries that act on their rows; the
// menu and the page's tool buttons export, search the web for, copy and show
// the file, folder or registry key of the list the page shows. A page is
// served through its ListPage interface only.
#include <functional>
#include <optional>
#include <string>

#include "i18n/language_texts.h"
#include "listutil/column_chooser.h"
#include "listutil/list_page.h"
#include "listutil/list_tools.h"
#include "listutil/task_menu.h"
#include "listutil/tool_pictures.h"
#include "listutil/web_search.h"
#include "platform/platform.h"
#include "tray/form6.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace app {

class ListPageTools {
 public:
  // The menus belong to `owner`. `shownPage` names the list page on screen,
  // none while another page is: the list menu's entries act on it.
  ListPageTools(ui::Form& owner, platform::Platform& platform, const i18n::LanguageTexts& texts,
                std::function<listutil::ListPage*()> shownPage);
  ListPageTools(const ListPageTools&) = delete;
  ListPageTools& operator=(const ListPageTools&) = delete;

  // Column sorting and the column chooser on the page's lists, its list
  // menu, and its tool buttons.
  void Serve(listutil::ListPage& page);
  // The list menu shows the entries for the list `page` shows now; without
  // a page, those of no list.
  void ShowEntriesOf(listutil::ListPage* page);
  // The search popup of the pages' search buttons is the tray form's; its
  // entries search for the selection of the page whose button opened it.
  void UseSearchPopup(tray::Form6& tray);

  // The list menu, which the pages that act on their rows take when they
  // are made.
  tasks::TaskManagerMenu& Menu() { return menu_; }
  listutil::ColumnChooser& Columns() { return columns_; }
  // The user showed, hid, moved or sized a column of a served list.
  std::function<void()> OnColumnsChanged;

 private:
  // The entries every list has: export, file properties, copy, web search,
  // a module's folder, a registry key in the editor, "Hide Windows entries".
  void WireMenu();
  void OpenListMenu(listutil::ListPage& page);
  void Export(listutil::ListPage& page);
  void ShowFileProperties(listutil::ListPage& page);
  // The file behind a row: a path as it is, the program of a command line.
  std::string FileOf(const listutil::RowFile& file) const;
  void CopySelectedRow();
  void OpenModuleFolder();
  void ShowInRegistry();
  void OpenSearchPopup(listutil::ListPage& page);
  void SearchFromPopup(listutil::SearchEngine engine);

  ui::Form& owner_;
  platform::Platform& platform_;
  const i18n::LanguageTexts& texts_;
  std::function<listutil::ListPage*()> shownPage_;
  // Only the container of the list menu's entries, never in the menu bar.
  ui::MenuItem root_;
  tasks::TaskManagerMenu menu_{root_};
  listutil::ColumnChooser columns_;
  listutil::ListTools tools_;
  listutil::ToolPictures pictures_ = listutil::DrawToolPictures();
  tray::Form6* searchPopup_ = nullptr;
  // The page whose search button opened the popup last, and what its list
  // showed then.
  listutil::ListPage* searchPage_ = nullptr;
  std::optional<listutil::SearchCategory> searchCategory_;
};

}  // namespace app
