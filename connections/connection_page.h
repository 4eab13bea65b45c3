#pragma once
// The connections page, Frame1(8): the TCP connection list ListView20 with
// the owner's name (Text7) and details (Label55(1)) under it, the end and
// show-modules buttons, and the tab strip whose tabs 2 and 3 show the
// modules and the open registry keys of the chosen connection's process.
// Timer4, the task manager's refresh timer, keeps the list live while it is
// on screen.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "connections/connection_list.h"
#include "controls/list_tool_buttons.h"
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/icon_cache.h"
#include "listutil/list_page.h"
#include "listutil/task_menu.h"
#include "pages/tabbed_page.h"
#include "platform/platform.h"
#include "tasks/process_objects_view.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/timer.h"

namespace connections {

// The tabs of the page's strip.
enum class ConnectionTab { Connections = 1, Modules = 2, RegistryKeys = 3 };

class ConnectionPage final : public pages::TabbedPage, public listutil::ListPage {
 public:
  // `Timer1` gives the refresh period, the sampling one.
  ConnectionPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
                 tasks::IconCache& icons, tasks::TaskManagerMenu& menu, ui::Timer& Timer4, const ui::Timer& Timer1);

  // Reads the tables and fills the list; the first row is chosen, and the
  // refresh timer starts.
  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // The list of the tab shown: connections, modules or keys.
  listutil::CurrentList ListNow() override;
  listutil::RowFile SelectedFile() override;
  std::vector<ui::ListView*> SortedLists() override { return {&ListView20, &ListView6, &ListView8}; }
  // The modules and keys lists share their names with the task manager's:
  // their columns are kept under names of their own.
  std::vector<listutil::ColumnList> ColumnLists() override {
    return {{&ListView20, "ListView20"}, {&ListView6, "TcpListView6"}, {&ListView8, "TcpListView8"}};
  }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }
  void WireListMenu(tasks::TaskManagerMenu& menu) override;

  // The refresh tick: the list is brought up to date in place while it is
  // on screen; a hidden window, page or list reads nothing. Never overlaps
  // itself.
  void Timer4_Timer();
  // A row was chosen: its owner's name and details under the list, and the
  // process actions where the row has an owner to act on.
  void ListView20_ItemClick(int row);
  // End Process: asks first, then ends the selected row's owner and builds
  // the section again.
  void Command3_Click();
  // Show Modules: the modules tab with the selected row's owner.
  void Command4_Click();
  // A tab of the strip was chosen.
  void TarvelTab3_TabClick(int tab);
  // The modules or keys of the chosen owner are still being read.
  bool ListingObjects() const { return objects_.Listing(); }

  // The owner of a row; empty for a row without a readable ID.
  std::optional<platform::ProcessId> RowProcessId(std::string_view key) const { return connections_.RowProcessId(key); }
  // The selected row's owner is a process that can be acted on.
  bool SelectedRowHasOwner() const { return connections_.HasRealOwner(ListView20.SelectedKey()); }

  ui::ListView ListView20;
  ui::TextBox Text7;
  ui::ControlArray<ui::Label> Label55;
  ui::CommandButton Command3;
  ui::ControlArray<ui::CommandButton> Command4;
  // Tabs 2 and 3: the modules or the open registry keys of the process
  // chosen in Combo6, which lists the connections' owners.
  ui::ListView ListView6;
  ui::ListView ListView8;
  ui::ComboBox Combo6;
  ui::ComboBox Combo7;
  // FilePropertiesBtn(1), the search button and ExportBtn(0).
  controls::ListToolButtons Tools;
  controls::PictureButton& Command10 = Tools.Search;
  listutil::FilterBox Filter;

 private:
  // The list menu with the entries that act on the rows of `list`.
  void OpenContextMenu(tasks::ListSection list);
  void EnableRowButtons(bool enabled);
  bool ConnectionsTabActive() const;
  void RefreshList();
  // The name, details and buttons of the selected row, or of none.
  void ShowSelection();
  // The choice step of Combo6: lists what the chosen process holds, and
  // the connection list's row of that process is chosen too.
  void Combo6_Click();

  ui::Frame& page_;
  const i18n::LanguageTexts& texts_;
  platform::Processes& processes_;
  tasks::IconCache& icons_;
  tasks::TaskManagerMenu& menu_;
  ui::Timer& timer4_;
  const ui::Timer& timer1_;
  ConnectionList connections_;
  tasks::ProcessObjectsView objects_;
  bool choosing_ = false;
  bool busy_ = false;
};

}  // namespace connections
