#include "tasks/process_page.h"

#include <algorithm>

#include "tasks/process_actions.h"
#include "tasks/process_row.h"
#include "tasks/process_tree.h"
#include "ui/app.h"
#include "ui/form.h"

namespace tasks {
namespace {

constexpr std::string_view kEndQuestionKey = "16";
constexpr int kKeyF5 = 0x74;
constexpr int kKeyLeft = 0x25, kKeyRight = 0x27, kKeyAdd = 0x6B, kKeySubtract = 0x6D;

// Twips. The list fills the page above the details and the tab strip; the
// end button stands at the right of the button row, left of the place of
// the list tool buttons.
constexpr int kMargin = 120;
constexpr int kListTop = 240;
constexpr int kStripHeight = 345, kButtonRowHeight = 550;
constexpr int kNameWidth = 2400, kNameHeight = 315;
constexpr int kDetailsHeight = 840, kDetailsGap = 60;
constexpr int kButtonSize = 375, kButtonGap = 60, kToolsRight = 360;
constexpr int kComboWidth = 4200, kComboHeight = 315;
constexpr int kTreeWidth = 1200;

}  // namespace

ProcessPage::ProcessPage(ui::Frame& page, const pages::RunState& state, const i18n::LanguageTexts& texts,
                         platform::Platform& platform, IconCache& icons, TaskManagerMenu& menu, ui::Timer& Timer4,
                         const ui::Timer& Timer1, const common::NumberSeparators& separators)
    : pages::TabbedPage(page, "TarvelTab1", {"Processes", "Applications", "Modules", "Registry Keys"}),
      ListView1{page, "ListView1"},
      Text1{page, "Text1"},
      Label55{page, "Label55", {0}},
      Command1{page, "Command1"},
      Command4{page, "Command4", {0}},
      ListView7{page, "ListView7"},
      ListView6{page, "ListView6"},
      ListView8{page, "ListView8"},
      Combo6{page, "Combo6"},
      Combo7{page, "Combo7"},
      Tools{page, 0, "Command9", 1},
      Filter{page, texts},
      CheckTree{page, "CheckTree"},
      page_(page),
      state_(state),
      texts_(texts),
      platform_(platform),
      menu_(menu),
      timer4_(Timer4),
      timer1_(Timer1),
      processes_(ListView1, ProcessSources{platform.processes, platform.files, icons, platform.os.WindowsFolder(),
                                           platform.system.ProcessorCount(), separators, platform.trust, texts}),
      applications_(ListView7, ListView1),
      objects_(ListView6, ListView8, Combo6, Combo7,
               ProcessObjectsSources{platform.processes, platform.processObjects, platform.files, icons,
                                     platform.os.WindowsFolder()}) {
  processes_.AddColumns();
  ListView1.SetFullRowSelect(true);
  ListView1.SetGridLines(true);
  ListView1.SetSmallIcons(&icons.Images());
  ListView1.OnItemClick = [this](int row) { ListView1_ItemClick(row); };
  ListView1.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kKeyF5 && OnRebuildSection) OnRebuildSection();
    FoldSelectedBranch(keyCode);
  };
  CheckTree.SetCaption("Tree");
  CheckTree.OnClick = [this] { CheckTree_Click(); };
  Text1.SetLocked(true);
  Label55[0].SetTransparent(true);
  Command1.SetCaption("End Process");
  Command1.SetToolTipText("Kill Process");
  Command1.SetEnabled(false);
  Command1.OnClick = [this] { Command1_Click(); };
  WireViews();
  Filter.Attach({&ListView1, &ListView7, &ListView6, &ListView8});
  // The name box and the details go with their row out of sight (the
  // filter, a folded branch, an ended process): what the end button would
  // end must be a row the user sees.
  ListView1.OnSelectionGone = [this] { ClearDetails(); };
  // The applications' rows stand for the process list's: the process goes
  // out of the selection with its application.
  ListView7.OnSelectionGone = [this] {
    ListView1.SetSelectedRow(-1);
    ClearDetails();
  };
}

void ProcessPage::Shown() {
  lastMainList_ = MainList::Processes;
  view_ = ProcessView::Processes;
  Strip.SetActiveTab(1);
  ShowOnly(ListView1, false);
  const bool sorted = ListView1.Sorted();
  ListView1.SetSorted(false);
  {
    ui::BusyCursor hourglass;
    processes_.BuildProcessList();
    processes_.GetProcessIcon();
    if (ListView1.Outlined()) LinkProcessTree(ListView1, processes_);
  }
  ListView1.SetSorted(sorted);
  Command4[0].SetEnabled(ListView1.RowCount() > 0);
  // The refresh timer is the connections page's too: it ticks for the page shown.
  timer4_.OnTimer = [this] { Timer4_Timer(); };
  timer4_.SetInterval(timer1_.Interval());
  busy_ = false;
  timer4_.SetEnabled(true);
  if (ListView1.RowCount() > 0) {
    ListView1.SetSelectedRow(0);
    ListView1_ItemClick(0);
  }
  ListView1.SetFocus();
}

void ProcessPage::Hidden() {
  timer4_.SetEnabled(false);
  processes_.Clear();
  ListView7.Clear();
  objects_.Clear();
  ClearDetails();
  Command4[0].SetEnabled(false);
}

void ProcessPage::ApplyLayout(const pages::PageLayout& layout) {
  pages::TabbedPage::ApplyLayout(layout);
  const int stripTop = layout.height - kButtonRowHeight - kStripHeight;
  const int detailsTop = stripTop - kDetailsGap - kDetailsHeight;
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width - kTreeWidth);
  CheckTree.Move(kMargin + width - kTreeWidth, kListTop, kTreeWidth, listutil::FilterBox::kRowHeight);
  const int listHeight = std::max(detailsTop - kDetailsGap - listTop, 600);
  for (ui::ListView* list : {&ListView1, &ListView7}) list->Move(kMargin, listTop, width, listHeight);
  // The drop-down stands above the modules and the keys.
  Combo6.Move(kMargin, listTop, std::min(width, kComboWidth), kComboHeight);
  const int objectsTop = listTop + kComboHeight + kDetailsGap;
  for (ui::ListView* list : {&ListView6, &ListView8})
    list->Move(kMargin, objectsTop, width, std::max(listHeight - kComboHeight - kDetailsGap, 600));
  Text1.Move(kMargin, detailsTop, kNameWidth, kNameHeight);
  const int detailsLeft = kMargin + kNameWidth + kMargin;
  Label55[0].Move(detailsLeft, detailsTop, std::max(layout.width - kMargin - detailsLeft, 600), kDetailsHeight);
  const int buttonTop = layout.height - kButtonRowHeight + (kButtonRowHeight - 120 - kButtonSize) / 2;
  const int toolsRight = layout.width - kToolsRight;
  Tools.Place(toolsRight, buttonTop);
  const int endWidth = 1500;
  const int endLeft = toolsRight - controls::ListToolButtons::kWidth - kButtonGap - endWidth;
  Command1.Move(endLeft, buttonTop, endWidth, kButtonSize);
  Command4[0].Move(endLeft - kButtonGap - endWidth, buttonTop, endWidth, kButtonSize);
}

void ProcessPage::Timer4_Timer() {
  if (busy_) return;
  timer4_.SetEnabled(false);
  busy_ = true;
  if (page_.OwnerForm().Visible()) {
    const RefreshOutcome outcome = processes_.RefreshProcessList();
    // A new process may have taken the ID an older row names as its parent.
    if (outcome.added > 0 && ListView1.Outlined()) LinkProcessTree(ListView1, processes_);
    if (outcome.applicationsChanged && Strip.ActiveTab() == 2) RebuildApplications();
    if (view_ == ProcessView::Applications) applications_.KeepLive();
    // The title under the list follows the process's window too.
    if (!detailsKey_.empty()) Label55[0].SetCaption(processes_.DetailsLine(detailsKey_));
  }
  busy_ = false;
  if (state_.ExitRequested) {
    page_.OwnerForm().Unload();
    return;
  }
  timer4_.SetEnabled(true);
}

void ProcessPage::ListView1_ItemClick(int row) {
  if (row < 0 || row >= ListView1.RowCount()) return;
  detailsKey_ = ListView1.Key(row);
  Text1.SetText(ListView1.Text(row, kNameColumn));
  Label55[0].SetCaption(processes_.DetailsLine(detailsKey_));
  Command1.SetEnabled(true);
}

void ProcessPage::RebuildApplications() {
  // The list is made anew, which takes its selection (and with it the
  // details); an application still there is chosen again.
  const std::string selected = ListView7.SelectedKey();
  applications_.Rebuild();
  if (const int row = ListView7.FindKey(selected); !selected.empty() && row >= 0) {
    ListView7.SetSelectedRow(row);
    ListView7_ItemClick(row);
  }
}

void ProcessPage::ClearDetails() {
  detailsKey_.clear();
  Text1.SetText({});
  Label55[0].SetCaption({});
  Command1.SetEnabled(false);
}

void ProcessPage::Command1_Click() {
  // The process the question names, whatever the list does while it is open:
  // its ID with its creation time, so a stranger that took the ID is spared.
  AskAndEnd(ProcessTargets({ListView1.SelectedKey()}));
}

void ProcessPage::EndProcessTree() {
  // The tree as it stands when asked; a process it starts meanwhile is spared.
  AskAndEnd(ProcessTargets(TreeEndOrder(ListView1, processes_, ListView1.SelectedKey())));
}

std::vector<ProcessPage::Target> ProcessPage::ProcessTargets(const std::vector<std::string>& keys) const {
  std::vector<Target> targets;
  for (const std::string& key : keys)
    if (const auto id = processes_.RowProcessId(key))
      targets.push_back({*id, processes_.CreationTime(key), ListView1.TextOf(key, kNameColumn)});
  return targets;
}

void ProcessPage::AskAndEnd(const std::vector<Target>& targets) {
  const std::string question = EndProcessQuestion(texts_.Text(kEndQuestionKey), Text1.Text());
  if (!targets.empty() && ui::MsgBox(question, ui::mb::AskBeforeRemoving) == ui::MsgBoxResult::Yes) {
    timer4_.SetEnabled(false);
    ui::DoEvents();
    EndRefusals refusals;
    for (const Target& target : targets)
      refusals.Note(KillProcess(platform_.processes, target.id, 0, target.creation), target.name, target.id);
    ui::DoEvents();
    Timer4_Timer();
    if (Strip.ActiveTab() == 2) RebuildApplications();
    // Told over the list as it is now, with the refused processes still in it.
    refusals.Tell();
    ui::DoEvents();
    timer4_.SetEnabled(true);
  }
  ListView1.SetFocus();
}

void ProcessPage::CheckTree_Click() {
  const bool tree = CheckTree.Value() == 1;
  if (tree) LinkProcessTree(ListView1, processes_);
  ListView1.SetOutlined(tree);
}

void ProcessPage::FoldSelectedBranch(int keyCode) {
  if (!ListView1.Outlined()) return;
  const std::string& key = ListView1.SelectedKey();
  if (keyCode == kKeyLeft || keyCode == kKeySubtract) ListView1.SetExpanded(key, false);
  if (keyCode == kKeyRight || keyCode == kKeyAdd) ListView1.SetExpanded(key, true);
}

void ProcessPage::SetPriority(int index) {
  ui::ListView& list = Strip.ActiveTab() == 1 ? ListView1 : ListView7;
  const std::string key = list.SelectedKey();
  const std::optional<platform::ProcessId> id = ParseProcessId(list.TextOf(key, kIdColumn));
  if (!id) return;
  // The process the row was made for, not one that took its ID since.
  const std::string name =
      SetProcessPriority(platform_.processes, *id, PriorityClassOfEntry(index), processes_.CreationTime(key));
  // The applications view's rows carry the process list's keys.
  for (ui::ListView* shown : {&ListView7, &ListView1}) shown->SetText(key, kPriorityColumn, name);
}

listutil::CurrentList ProcessPage::ListNow() {
  namespace title = listutil::export_title;
  using listutil::SearchCategory;
  if (ListView6.Visible()) return {&ListView6, SearchCategory::Modules, title::Modules, ListSection::Modules};
  if (ListView8.Visible())
    return {&ListView8, SearchCategory::Registry, title::RegistryKeys, ListSection::RegistryKeys};
  if (ListView7.Visible())
    return {&ListView7, SearchCategory::Processes, title::Applications, ListSection::Processes};
  return {&ListView1, SearchCategory::Processes, title::ActiveProcesses, ListSection::Processes};
}

listutil::RowFile ProcessPage::SelectedFile() {
  const listutil::CurrentList current = ListNow();
  const std::string& key = current.list->SelectedKey();
  if (key.empty()) return {};
  // A module row starts with the module's path; a key has no file.
  if (current.list == &ListView6) return {ListView6.TextOf(key, kModulePathColumn)};
  if (current.list == &ListView8) return {};
  return {current.list->TextOf(key, kPathColumn)};
}

void ProcessPage::WireListMenu(TaskManagerMenu& menu) {
  menu.end_process_menu.OnClick = [this] { Command1_Click(); };
  menu.end_tree_menu.OnClick = [this] { EndProcessTree(); };
  menu.show_modules_menu.OnClick = [this] { ShowModules(); };
  for (int index = 0; index < 4; ++index) menu.PriorityEntry(index)->OnClick = [this, index] { SetPriority(index); };
}

void ProcessPage::OpenContextMenu(ListSection list) {
  if (!page_.Visible()) return;
  menu_.ShowEntriesFor(list);
  ui::CurrentBackend().PopupMenu(page_.OwnerForm(), menu_.Root(), nullptr);
}

}  // namespace tasks
