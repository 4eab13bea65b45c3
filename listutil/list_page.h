#pragma once
// What a list page tells the main window about its lists, so that the list
// tools (export, web search, file properties, copy) and the list menu serve
// every list page alike: the shell asks for the list of the view shown now
// and never knows a page's lists, columns or views.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/picture_button.h"
#include "listutil/web_search.h"
#include "listutil/task_menu.h"
#include "ui/list_view.h"

namespace listutil {

// The first line of an exported file and the title of its save dialog.
namespace export_title {
inline constexpr std::string_view ActiveProcesses = "Export List of Active Processes";
inline constexpr std::string_view Applications = "Export List of Applications";
inline constexpr std::string_view Modules = "Export List of Modules";
inline constexpr std::string_view RegistryKeys = "Export List of Registry Keys";
inline constexpr std::string_view ActiveConnections = "Export List of Active Connections";
inline constexpr std::string_view StartupPrograms = "Export List of StartUp Programs";
inline constexpr std::string_view AddOns = "Export List of IE AddOns";
inline constexpr std::string_view Drivers = "Export List of Drivers";
inline constexpr std::string_view Services = "Export List of Services";
}  // namespace export_title

// The list a page shows in its view now.
struct CurrentList {
  ui::ListView* list = nullptr;
  // What a web search for its rows looks for; none where rows are not searched.
  std::optional<SearchCategory> category;
  // The title its export gets; empty where the list is not exported.
  std::string_view exportTitle;
  // The list menu's entries that act on its rows.
  tasks::ListSection menuEntries = tasks::ListSection::Other;
};

// A list whose columns the user chooses (the column chooser serves it) and
// whose choices the settings keep between runs under `settingsName`: the
// shown columns in their order ("<name>_columns") and each column's width
// ("<name>_<column>"). Names are unique among every page's lists.
struct ColumnList {
  ui::ListView* list = nullptr;
  std::string settingsName;
};

// The file behind a row: a path, or a command line whose program is the file.
struct RowFile {
  std::string text;
  bool commandLine = false;
};

// The picture buttons under a page's lists; a page without one leaves it out.
struct ToolButtonSet {
  controls::PictureButton* properties = nullptr;
  controls::PictureButton* exportList = nullptr;
  controls::PictureButton* search = nullptr;
};

class ListPage {
 public:
  virtual ~ListPage() = default;

  // The list of the view shown now.
  virtual CurrentList ListNow() = 0;
  // The key of its selected row; empty when none is selected.
  std::string SelectedKey() {
    const CurrentList current = ListNow();
    return current.list ? current.list->SelectedKey() : std::string();
  }
  // The file behind the selected row; empty when none is selected or the
  // rows name no file.
  virtual RowFile SelectedFile() { return {}; }
  // The lists of the page that the window makes sort by a clicked column.
  virtual std::vector<ui::ListView*> SortedLists() { return {}; }
  // The lists whose columns the user chooses and the settings keep: by
  // default the sorted lists and the list shown at first, under their own
  // names. A page whose list shares its name with another page's names it
  // otherwise.
  virtual std::vector<ColumnList> ColumnLists() {
    std::vector<ColumnList> lists;
    std::vector<ui::ListView*> own = SortedLists();
    if (ui::ListView* shown = ListNow().list; shown && std::find(own.begin(), own.end(), shown) == own.end())
      own.push_back(shown);
    for (ui::ListView* list : own) lists.push_back({list, list->Name()});
    return lists;
  }
  virtual ToolButtonSet ToolButtons() { return {}; }

  // The page connects the list menu's entries that only its rows have (a
  // process's priority, a service's start mode).
  virtual void WireListMenu(tasks::TaskManagerMenu&) {}
  // Just before the menu opens over the page's list: the page enables and
  // ticks the entries after the selected row's state.
  virtual void PrepareListMenu(tasks::TaskManagerMenu&) {}
  // The registry entry behind the selected row in the registry editor, for
  // lists whose rows are not registry keys themselves (add-ons, drivers).
  virtual void ShowSelectedInRegistry() {}
  // Lists whose rows name a publisher may leave out the rows that the
  // operating system's own publisher signed (the list menu's "Hide Windows
  // entries"); each page keeps its own choice.
  virtual void SetHideWindowsEntries(bool) {}
  virtual bool HidingWindowsEntries() const { return false; }
  // Raised by a right click on a list whose menu the window opens.
  std::function<void()> OnListMenu;
};

}  // namespace listutil
