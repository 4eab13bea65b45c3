// The task manager page's views: the tab strip, the applications list, and
// the modules and registry keys of the process chosen in the drop-down.
#include "tasks/process_page.h"

#include <utility>

#include "ui/app.h"
#include "ui/form.h"

namespace tasks {
namespace {

// The key code of Enter as the lists' OnKeyDown handlers receive it.
constexpr int kKeyEnter = 0x0D;

// Ties each objects mode to the view it sets and the tab of TarvelTab1 that shows it, so
// ShowObjectsView, ShowModules and Combo6_Click all use the same tab numbers.
struct ObjectsLook {
  ObjectsMode mode;
  ProcessView view;
  int tab;
};
constexpr ObjectsLook kObjectViews[] = {
    {ObjectsMode::Modules, ProcessView::Modules, 3},
    {ObjectsMode::RegistryKeys, ProcessView::RegistryKeys, 4},
};

// Any mode other than Modules maps to the registry-keys entry.
const ObjectsLook& LookOf(ObjectsMode mode) {
  return mode == ObjectsMode::Modules ? kObjectViews[0] : kObjectViews[1];
}

}  // namespace

// Each list's OnKeyDown is moved into a new handler, so a second call would wrap the first and run
// ShowModules twice for one Enter.
void ProcessPage::WireViews() {
  applications_.AddColumns();
  objects_.AddColumns();
  for (ui::ListView* list : {&ListView6, &ListView7, &ListView8}) list->SetVisible(false);
  Combo6.SetVisible(false);
  Command4[0].SetCaption("Show Modules");
  Command4[0].SetToolTipText("Show Modules");
  Command4[0].OnClick = [this] { ShowModules(); };
  Strip.OnTabClick = [this](int tab) { TarvelTab1_TabClick(tab); };
  Combo6.OnClick = [this] { Combo6_Click(); };
  // Runs when the process list drops a row, so the applications view never keeps a row for a
  // process that is gone.
  processes_.OnRowRemoved = [this](const std::string& key) {
    applications_.RemoveFromListview7(key);
    // Also when the ID went to another process: the details were of the old one.
    if (key == detailsKey_) ClearDetails();
  };
  ListView7.OnItemClick = [this](int row) { ListView7_ItemClick(row); };
  for (ui::ListView* list : {&ListView1, &ListView7}) {
    // Enter comes on top of the keys a list already knows (F5 on ListView1).
    list->OnKeyDown = [this, known = std::move(list->OnKeyDown)](int keyCode, int shift) {
      if (known) known(keyCode, shift);
      if (keyCode == kKeyEnter) ShowModules();
    };
    list->OnDblClick = [this] { ShowModules(); };
  }
  const std::pair<ui::ListView*, ListSection> menuLists[] = {{&ListView1, ListSection::Processes},
                                                             {&ListView7, ListSection::Processes},
                                                             {&ListView6, ListSection::Modules},
                                                             {&ListView8, ListSection::RegistryKeys}};
  // ListView7 gets the Processes section because its rows share keys with ListView1's process
  // rows.
  for (const auto& entry : menuLists)
    entry.first->OnMouseUp = [this, section = entry.second](ui::MouseButton button, int, int, int) {
      if (button == ui::MouseButton::Right) OpenContextMenu(section);
    };
}

// Timer4 is switched off and pending events are run before the views change, so no refresh tick
// fires in the middle of a switch. It is switched on again after any tab, including an unknown
// one.
void ProcessPage::TarvelTab1_TabClick(int tab) {
  // The process list keeps refreshing under every view.
  timer4_.SetEnabled(false);
  ui::DoEvents();
  switch (tab) {
    case 1:
      ShowProcessesView();
      break;
    case 2:
      ShowApplicationsView();
      break;
    case 3:
      ShowObjectsView(ObjectsMode::Modules);
      break;
    case 4:
      ShowObjectsView(ObjectsMode::RegistryKeys);
      break;
    default:
      break;
  }
  timer4_.SetEnabled(true);
}

// Exactly one of the four lists stays visible. The Tree box shows only with ListView1, and the
// filter count is redrawn for the list now in view.
void ProcessPage::ShowOnly(const ui::ListView& shown, bool withDropDown) {
  for (ui::ListView* list : {&ListView1, &ListView7, &ListView6, &ListView8}) list->SetVisible(list == &shown);
  Combo6.SetVisible(withDropDown);
  CheckTree.SetVisible(&shown == &ListView1);
  Filter.ShowCount();
}

// Widths are copied only when the main list really changes. Going from processes to applications
// copies ListView1's widths onto ListView7. An objects view in between does not change
// lastMainList_, so it does not count as a switch.
void ProcessPage::SwitchMainList(MainList to) {
  if (lastMainList_ != to)
    ApplicationsView::CopyColumnWidths(to == MainList::Processes ? ListView7 : ListView1,
                                       to == MainList::Processes ? ListView1 : ListView7);
  lastMainList_ = to;
}

void ProcessPage::EnableProcessActions(bool enabled) {
  Command4[0].SetEnabled(enabled);
  Command1.SetEnabled(enabled);
}

void ProcessPage::EnableListTools(bool properties) {
  Tools.Properties().SetEnabled(properties);
  Command9.SetEnabled(true);
}

// The refresh runs at once, while Timer4 is still off, so the list is current when it appears.
void ProcessPage::ShowProcessesView() {
  SwitchMainList(MainList::Processes);
  ShowOnly(ListView1, false);
  view_ = ProcessView::Processes;
  Timer4_Timer();
  EnableProcessActions(true);
  EnableListTools(true);
}

// Selecting the first application goes through ListView7_ItemClick, so ListView1, the details and
// End Process follow that application's process.
void ProcessPage::ShowApplicationsView() {
  SwitchMainList(MainList::Applications);
  view_ = ProcessView::Applications;
  ShowOnly(ListView7, false);
  applications_.Rebuild();
  if (ListView7.RowCount() > 0) {
    ListView7.SetSelectedRow(0);
    ListView7_ItemClick(0);
  }
  EnableProcessActions(true);
  EnableListTools(true);
}

// The drop-down is refilled from ListView1's ID column, and the process selected there is chosen.
// The end buttons are turned off in this view. Properties is turned on only for modules.
void ProcessPage::ShowObjectsView(ObjectsMode mode) {
  const ObjectsLook& look = LookOf(mode);
  view_ = look.view;
  ShowOnly(mode == ObjectsMode::Modules ? ListView6 : ListView8, true);
  objects_.FillProcessCombo(ListView1, kIdColumn);
  // Choosing the entry lists what its process holds.
  objects_.ChooseRow(ListView1.SelectedKey());
  EnableProcessActions(false);
  EnableListTools(mode == ObjectsMode::Modules);
}

// An application row uses the same key as its process row, so FindKey finds it. An application
// whose process is no longer listed changes nothing.
void ProcessPage::ListView7_ItemClick(int row) {
  if (row < 0 || row >= ListView7.RowCount()) return;
  const int processRow = ListView1.FindKey(ListView7.Key(row));
  if (processRow < 0) return;
  ListView1.SetSelectedRow(processRow);
  ListView1_ItemClick(processRow);
  Command1.SetEnabled(true);
}

// The strip is moved to the modules tab and the tab handler is called directly, so the tab shown
// and the view always match.
void ProcessPage::ShowModules() {
  Strip.SetActiveTab(LookOf(ObjectsMode::Modules).tab);
  TarvelTab1_TabClick(LookOf(ObjectsMode::Modules).tab);
}

// choosing_ makes a nested call return at once while the first call is still listing, so the
// objects are not read twice.
void ProcessPage::Combo6_Click() {
  if (choosing_) return;
  choosing_ = true;
  {
    ui::BusyCursor hourglass;
    std::optional<platform::ProcessId> id;
    // Only the objects view whose tab is active is listed. On any other tab, id stays empty and no
    // row is selected.
    for (const ObjectsLook& look : kObjectViews)
      if (Strip.ActiveTab() == look.tab) id = objects_.ShowChosenProcessObjects(look.mode);
    // The name box and the details follow the chosen process. Found by its
    // ID: the process list refreshes meanwhile, so its rows may have moved.
    const int row = id ? ListView1.FindKey(ProcessKey(*id)) : -1;
    if (row >= 0) {
      ListView1.SetSelectedRow(row);
      ListView1_ItemClick(row);
    }
  }
  choosing_ = false;
}

}  // namespace tasks
