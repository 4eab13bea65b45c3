/*
 * Runs the startup page, whose one list view shows, by tab, the log-on entries with the scheduled
 * tasks, the browser add-ons or the drivers. ShowView sets the buttons and columns through
 * PrepareView, rebuilds the rows under a busy cursor and then lets ListView5_ItemClick fill the
 * details label for the first row. Every row's key is its index as text; on the startup tab the
 * entry read for it is also kept under that key in entries_, which EntryOf consults only while
 * that tab is shown. Edits and removals go through the startup_entries functions and end by
 * rebuilding the startup tab.
 */
#include "startup/startup_page.h"

#include "tasks/process_actions.h"

#include <algorithm>

#include "common/numbers.h"
#include "startup/addon_driver_lists.h"
#include "startup/command_line.h"
#include "startup/registry_routines.h"
#include "ui/app.h"
#include "ui/form.h"

namespace startup {
namespace {

// Language keys of the page.
constexpr std::string_view kRemoveQuestion = "300";
constexpr int kF5 = 116;

// The publisher stays the fourth column on every tab; the drivers tab adds its kind after it.
constexpr int kCommandColumn = 2, kLocationColumn = 3, kPublisherColumn = 4, kKindColumn = 5;
constexpr std::string_view kServiceTypeCaption = " Service Type", kStartModeCaption = "Start Mode";
constexpr std::string_view kLocationCaption = "306";

// Twips: the list above the details, the tab strip and the button row (the
// right end of the row is kept for the web-search, file-properties and
// export buttons).
constexpr int kMargin = 120, kListTop = 240, kDetailsHeight = 735;
constexpr int kStripHeight = 345, kButtonRowHeight = 430 + 120;
constexpr int kButtonWidth = 960, kButtonHeight = 375, kButtonGap = 30, kRowBottomGap = 430;
constexpr int kToolsRight = 360;
// The room right of the three Command6 buttons: 360 + 3 × (375 + 30) = 1575 twips.
constexpr int kReservedRight = kToolsRight + 3 * (kButtonHeight + kButtonGap);

// An add-on's location tag is its registry key, a tab, then the description; this returns what
// follows the first tab, or the whole text when there is none.
std::string AfterTab(const std::string& text) {
  const std::size_t tab = text.find('\t');
  return tab == std::string::npos ? text : text.substr(tab + 1);
}

}  // namespace

// Members are built in declaration order, so ListView5 already exists when publishers_ is given it
// to fill the publisher column.
StartupPage::StartupPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
                         tasks::IconCache& icons)
    : TabbedPage(page, "TarvelTab2", {"StartUp Programs", "IE AddOns", "Drivers"}),
      ListView5{page, "ListView5"},
      Command6{page, "Command6", {0, 1, 2}},
      Label55{page, "Label55", {2}},
      Tools{page, 2, "Command12", 2},
      Filter{page, texts},
      texts_(texts),
      platform_(platform),
      icons_(icons),
      publishers_(ListView5, kPublisherColumn, platform.trust, texts) {
  // The texts may not be there yet (the window makes its pages before them):
  // the language's captions come when the language is applied.
  for (const char* caption : {"Name", "Command", "Location", "Publisher"}) ListView5.AddColumn(caption);
  // The check boxes are what RemoveTickedEntries acts on; the selection is what edit and the task
  // switch act on.
  ListView5.SetCheckBoxes(true);
  ListView5.SetFullRowSelect(true);
  ListView5.OnItemClick = [this](int row) { ListView5_ItemClick(row); };
  ListView5.OnDblClick = [this] { EditStartupEntry(); };
  // F5 shows the startup tab through the strip, as a click on it does, so
  // that the window's menu follows the tab.
  ListView5.OnKeyDown = [this](int keyCode, int) {
    if (keyCode != kF5) return;
    if (Strip.OnTabClick)
      Strip.OnTabClick(static_cast<int>(StartupView::Programs));
    else
      ShowView(StartupView::Programs);
  };
  ListView5.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right && OnListMenu) OnListMenu();
  };
  Command6[0].OnClick = [this] { EditStartupEntry(); };
  // Command6 by index: 0 edits (or opens the registry), 1 removes the ticked rows, 2 switches a
  // scheduled task.
  Command6[1].OnClick = [this] { RemoveTickedEntries(); };
  Command6[1].SetCaption("Remove");
  Command6[2].OnClick = [this] { ToggleSelectedTask(); };
  Command6[2].SetCaption("Disable");
  Label55[2].SetTransparent(true);
  Filter.Attach({&ListView5});
  // The selected entry went out of sight or away: nothing is selected.
  ListView5.OnSelectionGone = [this] { ShowNoEntry(); };
}

StartupPage::~StartupPage() = default;

// Made on first use only, then kept for the page's life.
Description_form2& StartupPage::NameDialog() {
  if (!nameDialog_) nameDialog_ = std::make_unique<Description_form2>();
  return *nameDialog_;
}

void StartupPage::ShowView(StartupView view) {
  // Columns are set before rows are added, so the drivers' fifth cell has its column when
  // BuildDriverList writes it.
  PrepareView(view);
  {
    ui::BusyCursor busy;
    switch (view) {
      case StartupView::Programs:
        BuildStartupList();
        break;
      case StartupView::AddOns:
        BuildAddOnList();
        break;
      case StartupView::Drivers:
        BuildDriverList();
        break;
    }
  }
  Label55[2].SetCaption("");
  // The drivers tab leaves the selection to the user.
  SelectFirst(view != StartupView::Drivers);
}

void StartupPage::PrepareView(StartupView view) {
  view_ = view;
  Strip.SetActiveTab(static_cast<int>(view));
  const bool programs = view == StartupView::Programs;
  Command6[1].SetEnabled(programs);
  // Only a scheduled task can be switched off and on.
  Command6[2].SetVisible(programs);
  // The task switch stays off until ListView5_ItemClick finds a task row.
  Command6[2].SetEnabled(false);
  Command6[0].SetEnabled(true);
  Command6[0].SetCaption(programs ? "Edit" : "Registry");
  // Added only while exactly the four base columns exist, so showing the drivers tab twice adds
  // the kind column once.
  if (view == StartupView::Drivers && ListView5.ColumnCount() == kPublisherColumn)
    ListView5.AddColumn(std::string(kServiceTypeCaption));
  // A driver's third column holds its start mode, not a location.
  const std::string location = texts_.Text(kLocationCaption);
  ListView5.SetColumnCaption(kLocationColumn, view == StartupView::Drivers ? std::string(kStartModeCaption)
                                              : location.empty()           ? std::string("Location")
                                                                           : location);
  // Leaving the drivers tab drops the kind column again, back to four.
  if (view != StartupView::Drivers && ListView5.ColumnCount() > kPublisherColumn) ListView5.RemoveColumn(kKindColumn);
  // Columns are numbered from 1; a 4920-twip list with five columns gives (4920 − 120) / 5 = 960
  // twips each.
  const int width = (ListView5.Width() - 120) / ListView5.ColumnCount();
  // A width the user chose (now or in an earlier run) stays.
  for (int column = 1; column <= ListView5.ColumnCount(); ++column)
    if (!ListView5.Column(column).chosen) ListView5.SetColumnWidth(column, width);
}

// Even unselected, row 0's details and buttons are shown through ListView5_ItemClick.
void StartupPage::SelectFirst(bool select) {
  if (ListView5.RowCount() > 0) {
    if (select) ListView5.SetSelectedRow(0);
    ListView5_ItemClick(0);
  }
  if (ListView5.Visible()) ListView5.SetFocus();
}

listutil::CurrentList StartupPage::ListNow() {
  namespace title = listutil::export_title;
  using listutil::SearchCategory;
  using tasks::ListSection;
  switch (view_) {
    case StartupView::AddOns:
      return {&ListView5, SearchCategory::AddOns, title::AddOns, ListSection::AddOns};
    case StartupView::Drivers:
      return {&ListView5, SearchCategory::Drivers, title::Drivers, ListSection::Drivers};
    case StartupView::Programs:
      break;
  }
  return {&ListView5, SearchCategory::Startup, title::StartupPrograms, ListSection::Startup};
}

// Nothing selected gives an empty result; otherwise the command column's text, with the flag set
// only on the startup tab.
listutil::RowFile StartupPage::SelectedFile() {
  const std::string& key = ListView5.SelectedKey();
  if (key.empty()) return {};
  return {ListView5.TextOf(key, kCommandColumn), view_ == StartupView::Programs};
}

void StartupPage::WireListMenu(tasks::TaskManagerMenu& menu) {
  menu.edit_item_menu.OnClick = [this] { EditStartupEntry(); };
  menu.remove_item_menu.OnClick = [this] { RemoveTickedEntries(); };
}

// Pending publisher checks are dropped and the keys forgotten, so no late answer or old entry
// attaches to rows built later.
void StartupPage::Hidden() {
  publishers_.DropWaiting();
  ListView5.Clear();
  entries_.clear();
  tasks_.clear();
}

// Keys run "0", "1", … in the order ReadStartupEntries returns the entries.
void StartupPage::BuildStartupList() {
  ListView5.Clear();
  entries_.clear();
  std::size_t next = 0;
  for (StartupEntry& entry : ReadStartupEntries(platform_.registry, platform_.shellFolders)) {
    const std::string key = std::to_string(next++);
    ListView5.AddRow(key, {entry.name, entry.command, entry.location});
    AddDetails(key, entry.command, "");
    entries_.emplace(key, std::move(entry));
  }
  LoadListIcons(kProgramImage);
  // Clear removed the task rows as well; ListTasks adds them again once the scheduler answers on
  // its own thread.
  tasks_.clear();
  ListTasks();
}

void StartupPage::BuildAddOnList() {
  ListView5.Clear();
  entries_.clear();
  // Qualified, because the member function of the same name would otherwise hide the free one.
  const std::vector<AddOnRow> addOns = startup::BuildAddOnList(platform_.registry);
  for (std::size_t i = 0; i < addOns.size(); ++i) {
    const std::string key = std::to_string(i);
    ListView5.AddRow(key, {addOns[i].name, addOns[i].file, addOns[i].kind});
    AddDetails(key, addOns[i].file, addOns[i].registryKey);
  }
  LoadListIcons(kProgramImage);
}

void StartupPage::BuildDriverList() {
  ListView5.Clear();
  entries_.clear();
  const std::vector<DriverRow> drivers =
      startup::BuildDriverList(platform_.registry, platform_.shellFolders, platform_.os.WindowsFolder());
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    const DriverRow& driver = drivers[i];
    const std::string key = std::to_string(i);
    // The fourth cell stays empty for publishers_ to fill; the driver's registry key rides as the
    // kind column's tag for ShowInRegistry.
    ListView5.AddRow(key, {driver.name, driver.imagePath, driver.startMode, "", driver.kind});
    ListView5.SetCellTag(key, kKindColumn, driver.registryKey);
    AddDetails(key, driver.imagePath, "");
  }
  LoadListIcons(kDriverImage);
}

// The tags hold product, company and description in columns 1–3, which ListView5_ItemClick reads
// back into the details label.
void StartupPage::AddDetails(const std::string& key, const std::string& command, const std::string& registryKey) {
  const SystemFolders folders{platform_.os.SystemFolder(), platform_.os.WindowsFolder()};
  const std::string file = GetFileFromCommandLine(command, platform_.shellFolders, folders);
  // No file found in the command means empty details, without asking the file system.
  const platform::FileInfo info = file.empty() ? platform::FileInfo{} : platform_.files.GetFileInfo(file);
  ListView5.SetCellTag(key, 1, info.product);
  ListView5.SetCellTag(key, kCommandColumn, info.company);
  // An add-on keeps its key before the description.
  ListView5.SetCellTag(key, kLocationColumn, registryKey.empty() ? info.description
                                                                 : registryKey + "\t" + info.description);
  // The row's file, not its command: one answer serves every row of the file.
  publishers_.Show(key, file);
}

// Null on the other tabs, whose keys "0", "1", … would otherwise match startup entries, and for a
// key whose row is gone.
const StartupEntry* StartupPage::EntryOf(std::string_view key) const {
  if (view_ != StartupView::Programs || !ListView5.HasKey(key)) return nullptr;
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second;
}

// The current tab is rebuilt so the rows hidden or shown follow the new setting.
void StartupPage::SetHideWindowsEntries(bool hide) {
  publishers_.SetHideWindows(hide);
  ShowView(view_);
}

void StartupPage::ListView5_ItemClick(int row) {
  // A row outside the list is ignored.
  if (row < 0 || row >= ListView5.RowCount()) return;
  const StartupEntry* entry = EntryOf(ListView5.Key(row));
  // A file in a startup folder has no name or command to edit, nor has a
  // scheduled task here: the scheduler keeps more than a command.
  folderSelected_ = entry && entry->inFolder;
  const TaskEntry* task = TaskOf(ListView5.Key(row));
  Command6[0].SetEnabled(!folderSelected_ && !task);
  Command6[2].SetEnabled(task != nullptr);
  // Offers Enable for a disabled task and Disable otherwise, with the language's text when it has
  // one.
  Command6[2].SetCaption(task && !task->enabled ? i18n::TextOr(texts_, task_text::kEnable, "Enable")
                                                : i18n::TextOr(texts_, task_text::kDisable, "Disable"));
  // The details are three lines split by "\r"; AfterTab drops an add-on's registry key from the
  // description.
  Label55[2].SetCaption("Title: " + ListView5.CellTag(row, 1) + "\rCompany: " +
                        ListView5.CellTag(row, kCommandColumn) + "\rDescription : " +
                        AfterTab(ListView5.CellTag(row, kLocationColumn)));
}

void StartupPage::ShowNoEntry() {
  folderSelected_ = false;
  Command6[0].SetEnabled(false);
  Command6[2].SetEnabled(false);
  Label55[2].SetCaption("");
}

void StartupPage::EditStartupEntry() {
  if (ListView5.RowCount() == 0) return;
  // On the add-on and driver tabs this button reads "Registry" and opens the registry editor
  // instead.
  if (view_ != StartupView::Programs) {
    ShowInRegistry();
    return;
  }
  const std::string key = ListView5.SelectedKey();
  const StartupEntry* entry = EntryOf(key);
  if (!entry || entry->inFolder) return;
  // A copy, so the messages below do not rely on entries_ staying as it was.
  const StartupEntry old = *entry;
  Description_form2& dialog = NameDialog();
  dialog.Ask(texts_, DialogColours ? DialogColours() : ui::DialogColours{}, ListView5.TextOf(key),
             ListView5.TextOf(key, kCommandColumn));
  // Cancel answers two empty texts.
  if (dialog.NameResult().empty() && dialog.ParametersResult().empty()) return;
  const auto tell = [](const std::string& text) { ui::MsgBox(text, ui::mb::Exclamation, ui::AppTitle()); };
  switch (startup::EditStartupEntry(platform_.registry, old, dialog.NameResult(), dialog.ParametersResult())) {
    case EditOutcome::NameTaken:
      tell("Another entry of\r" + old.location + "\ris already named \"" + dialog.NameResult() +
           "\". Both are kept as they were; choose another name.");
      return;
    case EditOutcome::WriteRefused:
      tell("The entry could not be written to\r" + old.location + "\rIt is kept as it was.");
      return;
    case EditOutcome::NotText:
      tell("The entry \"" + old.name + "\" of\r" + old.location +
           "\ris not stored as text and cannot be edited here. It is kept as it was.");
      return;
    case EditOutcome::RemoveRefused:
      tell("The entry \"" + old.name + "\" could not be removed from\r" + old.location + "\rIt is kept as it was.");
      return;
    case EditOutcome::OldNameKept:
      // The list shows both entries as they now are.
      tell("The entry was written under its new name, but \"" + old.name + "\" could not be removed from\r" +
           old.location + "\rBoth are there now.");
      break;
    case EditOutcome::Unchanged:
    case EditOutcome::Removed:
    case EditOutcome::Written:
      break;
  }
  // Reached after Written, Removed, Unchanged or OldNameKept; each refusal returned above and
  // leaves the list as it was.
  RebuildPrograms();
}

void StartupPage::RemoveTickedEntries() {
  if (ListView5.RowCount() == 0 || view_ != StartupView::Programs) return;
  // Each ticked row is asked about in turn; a "No" ends the loop, and the removals made before it
  // stand.
  for (int row = 0; row < ListView5.RowCount(); ++row) {
    if (!ListView5.Checked(row)) continue;
    const StartupEntry* entry = EntryOf(ListView5.Key(row));
    const TaskEntry* task = TaskOf(ListView5.Key(row));
    if (!entry && !task) continue;
    const std::string question = texts_.Text(kRemoveQuestion) + "\r" + ListView5.Text(row);
    if (ui::MsgBox(question, ui::mb::AskBeforeRemoving, ui::AppTitle()) != ui::MsgBoxResult::Yes) {
      // The tasks confirmed so far go as the entries before them went.
      if (!pendingTaskChanges_.empty()) ListTasks();
      return;
    }
    if (task) {
      // A task is only queued here; BuildStartupList, run by the rebuild below, hands the queue to
      // ListTasks.
      pendingTaskChanges_.push_back({task->path, TaskChange::Kind::Delete});
      continue;
    }
    // Only a folder file that stays is reported; a value that could not be deleted just reappears
    // in the rebuilt list.
    if (!RemoveStartupEntry(platform_.registry, platform_.shellFolders, *entry) && entry->inFolder)
      ui::MsgBox("The File:\r" + entry->command + "\rit's not deleted.", ui::mb::Critical, "Quillon Manager");
  }
  RebuildPrograms();
}

void StartupPage::RebuildPrograms() { ShowView(StartupView::Programs); }

// Each row gets the icon of the file its command runs, through the icons
// every list shares; `defaultImage` where that file has none.
void StartupPage::LoadListIcons(int defaultImage) {
  // The image list is shared by every list; it is assigned only when this list does not already
  // use it.
  if (ListView5.SmallIcons() != &icons_.Images()) ListView5.SetSmallIcons(&icons_.Images());
  ListView5.ForEachKey([&](const std::string& key) {
    ListView5.SetSmallIcon(key, icons_.ImageFor(GetIconFileFromCommand(ListView5.TextOf(key, kCommandColumn)), defaultImage));
  });
}

void StartupPage::ShowInRegistry() {
  const std::string& key = ListView5.SelectedKey();
  if (key.empty() || view_ == StartupView::Programs) return;
  // An add-on keeps its key in the location column's tag, a driver in the kind column's.
  const std::string& kept = view_ == StartupView::AddOns ? ListView5.CellTagOf(key, kLocationColumn)
                                                         : ListView5.CellTagOf(key, kKindColumn);
  tasks::ShowInRegistry(platform_.processes, platform_.registry, platform_.os, platform_.launcher, kept);
}

// With a height of 6000 twips the strip starts at 6000 − 550 − 345 = 5105 and the details at 5105
// − 120 − 735 = 4250; the list fills the space above, never below zero height.
void StartupPage::ApplyLayout(const pages::PageLayout& layout) {
  TabbedPage::ApplyLayout(layout);
  layout_ = layout;
  const int stripTop = layout.height - kButtonRowHeight - kStripHeight;
  const int detailsTop = stripTop - kMargin - kDetailsHeight;
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width);
  ListView5.Move(kMargin, listTop, width, std::max(0, detailsTop - kMargin - listTop));
  Label55[2].Move(kMargin, detailsTop, width, kDetailsHeight);
  const int buttonTop = layout.height - kRowBottomGap;
  // The three buttons end where the reserved room starts: the first starts at width − 1575 − 3 ×
  // 990 = width − 4545 twips.
  int left = layout.width - kReservedRight - 3 * (kButtonWidth + kButtonGap);
  for (int index : {0, 1, 2}) {
    Command6[index].Move(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
  }
  Tools.Place(layout.width - kToolsRight, buttonTop);
  // The columns share the list's width, but for those the user sized.
  const int columnWidth = (width - 120) / ListView5.ColumnCount();
  for (int column = 1; column <= ListView5.ColumnCount(); ++column)
    if (!ListView5.Column(column).chosen) ListView5.SetColumnWidth(column, columnWidth);
}

}  // namespace startup
