#pragma once
// The task manager page, Frame1(2): the live process list ListView1 with the
// selected process's name (Text1) and details (Label55(0)) under it, the end
// and show-modules buttons, and the tab strip TarvelTab1 of the page's four
// views: processes (ListView1), applications (ListView7), the modules
// (ListView6) and the open registry keys (ListView8) of the process chosen
// in Combo6. Timer4 refreshes the process list under every view.
#include <functional>
#include <string>
#include <vector>

#include "controls/list_tool_buttons.h"
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/icon_cache.h"
#include "listutil/list_page.h"
#include "listutil/task_menu.h"
#include "pages/run_state.h"
#include "pages/tabbed_page.h"
#include "platform/platform.h"
#include "tasks/applications_view.h"
#include "tasks/process_list.h"
#include "tasks/process_objects_view.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/timer.h"

namespace tasks {

// The views of the page, by their tabs of TarvelTab1.
enum class ProcessView { Processes = 1, Applications = 2, Modules = 3, RegistryKeys = 4 };

class ProcessPage final : public pages::TabbedPage, public listutil::ListPage {
 public:
  ProcessPage(ui::Frame& page, const pages::RunState& state, const i18n::LanguageTexts& texts,
              platform::Platform& platform, IconCache& icons, TaskManagerMenu& menu, ui::Timer& Timer4,
              const ui::Timer& Timer1, const common::NumberSeparators& separators);

  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // The list of the tab shown: processes, applications, modules or keys.
  listutil::CurrentList ListNow() override;
  listutil::RowFile SelectedFile() override;
  std::vector<ui::ListView*> SortedLists() override { return {&ListView1, &ListView7, &ListView6, &ListView8}; }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }
  void WireListMenu(TaskManagerMenu& menu) override;

  // The refresh tick; never overlaps itself.
  void Timer4_Timer();
  // End Process: asks first, then ends the selected process.
  void Command1_Click();
  // End Process Tree: asks first, then ends the selected process and every
  // process under it, the youngest first, each as End Process ends one.
  void EndProcessTree();
  // The "Tree" box: the processes under the processes that started them.
  void CheckTree_Click();
  // The priority sub-menu's entry `index` on the selected process.
  void SetPriority(int index);
  // A row was chosen: its name and details under the list.
  void ListView1_ItemClick(int row);
  // A row of the applications: the same process in ListView1 is chosen.
  void ListView7_ItemClick(int row);
  // The views of the tab strip, 1 to 4.
  void TarvelTab1_TabClick(int tab);
  // The modules view of the selected process (Command4(0), the list menu,
  // Enter or a double click on the process or applications list).
  void ShowModules();
  // The choice step of the process drop-down: lists what the chosen process
  // holds and makes it the selected process.
  void Combo6_Click();
  // The modules or keys of the chosen process are still being read.
  bool ListingObjects() const { return objects_.Listing(); }
  // The view shown; the refresh keeps the applications view live.
  ProcessView View() const { return view_; }

  ProcessList& Processes() { return processes_; }


  ui::ListView ListView1;
  ui::TextBox Text1;
  ui::ControlArray<ui::Label> Label55;
  ui::CommandButton Command1;
  ui::ControlArray<ui::CommandButton> Command4;
  ui::ListView ListView7;
  ui::ListView ListView6;
  ui::ListView ListView8;
  ui::ComboBox Combo6;
  ui::ComboBox Combo7;
  // FilePropertiesBtn(0), the search button and ExportBtn(1).
  controls::ListToolButtons Tools;
  controls::PictureButton& Command9 = Tools.Search;
  listutil::FilterBox Filter;
  ui::CheckBox CheckTree;

 private:
  // The list a view shows, for the tab handlers.
  enum class MainList { Processes, Applications };

  // The list menu with the entries that act on the rows of `list`.
  void OpenContextMenu(ListSection list);
  void WireViews();
  void ShowProcessesView();
  void ShowApplicationsView();
  void ShowObjectsView(ObjectsMode mode);
  // Shows `shown` among the page's four lists and the drop-down.
  void ShowOnly(const ui::ListView& shown, bool withDropDown);
  // The widths of the list being left go to the one being shown.
  void SwitchMainList(MainList to);
  void EnableProcessActions(bool enabled);
  // A process to end: the ID with the creation time its row was made for,
  // read before the question, so a stranger that takes the ID while the
  // question is open is spared.
  struct Target {
    platform::ProcessId id = 0;
    std::uint64_t creation = 0;
    std::string name;  // as a refusal names it
  };
  std::vector<Target> ProcessTargets(const std::vector<std::string>& keys) const;
  // Asks about the process named under the list, then ends the targets in
  // their order and refreshes once.
  void AskAndEnd(const std::vector<Target>& targets);
  // Left and right (or minus and plus) fold and unfold the selected branch.
  void FoldSelectedBranch(int keyCode);
  // The name box and the details describe no process, and there is none to end.
  void ClearDetails();
  // The applications view anew, its selected application kept.
  void RebuildApplications();
  // A registry key has no file; the search serves every view.
  void EnableListTools(bool properties);

  ui::Frame& page_;
  const pages::RunState& state_;
  const i18n::LanguageTexts& texts_;
  platform::Platform& platform_;
  TaskManagerMenu& menu_;
  ui::Timer& timer4_;
  const ui::Timer& timer1_;
  ProcessList processes_;
  ApplicationsView applications_;
  ProcessObjectsView objects_;
  MainList lastMainList_ = MainList::Processes;
  ProcessView view_ = ProcessView::Processes;
  // The row the name box and the details describe; they go with its process.
  std::string detailsKey_;
  bool busy_ = false;
  bool choosing_ = false;
};

}  // namespace tasks
