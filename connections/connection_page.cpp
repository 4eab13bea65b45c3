#include "connections/connection_page.h"

#include <algorithm>

#include "tasks/process_actions.h"
#include "ui/app.h"
#include "ui/form.h"

namespace connections {
namespace {

constexpr std::string_view kEndQuestionKey = "16";
constexpr int kKeyReturn = 0x0D, kKeyF5 = 0x74;

// Twips. The list fills the page above the details and the tab strip; the
// buttons stand at the right of the button row, left of the place of the
// export button.
constexpr int kMargin = 120;
constexpr int kListTop = 240;
constexpr int kStripHeight = 345, kButtonRowHeight = 550;
constexpr int kNameWidth = 2400, kNameHeight = 315;
constexpr int kDetailsHeight = 630, kDetailsGap = 60;
constexpr int kButtonHeight = 375, kButtonGap = 60, kToolsRight = 360;
constexpr int kEndWidth = 1500, kModulesWidth = 1500;
constexpr int kComboWidth = 4200, kComboHeight = 315;

}  // namespace

ConnectionPage::ConnectionPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
                               tasks::IconCache& icons, tasks::TaskManagerMenu& menu, ui::Timer& Timer4,
                               const ui::Timer& Timer1)
    : pages::TabbedPage(page, "TarvelTab3", {"Processes", "Modules", "Registry Keys"}),
      ListView20{page, "ListView20"},
      Text7{page, "Text7"},
      Label55{page, "Label55", {1}},
      Command3{page, "Command3"},
      Command4{page, "Command4", {1}},
      ListView6{page, "ListView6"},
      ListView8{page, "ListView8"},
      Combo6{page, "Combo6"},
      Combo7{page, "Combo7"},
      Tools{page, 1, "Command10", 0},
      Filter{page, texts},
      page_(page),
      texts_(texts),
      processes_(platform.processes),
      icons_(icons),
      menu_(menu),
      timer4_(Timer4),
      timer1_(Timer1),
      connections_(ListView20, ConnectionSources{platform.tcp, platform.processes, platform.files,
                                                 platform.os.WindowsFolder()}),
      objects_(ListView6, ListView8, Combo6, Combo7,
               tasks::ProcessObjectsSources{platform.processes, platform.processObjects, platform.files, icons,
                                            platform.os.WindowsFolder()}) {
  connections_.AddColumns();
  objects_.AddColumns();
  for (ui::ListView* list : {&ListView6, &ListView8}) list->SetVisible(false);
  Combo6.SetVisible(false);
  Combo6.OnClick = [this] { Combo6_Click(); };
  ListView20.SetFullRowSelect(true);
  ListView20.SetGridLines(true);
  ListView20.SetSmallIcons(&icons.Images());
  ListView20.OnItemClick = [this](int row) { ListView20_ItemClick(row); };
  ListView20.OnDblClick = [this] { Command4_Click(); };
  ListView20.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kKeyF5 && OnRebuildSection) OnRebuildSection();
    if (keyCode == kKeyReturn) Command4_Click();
  };
  const std::pair<ui::ListView*, tasks::ListSection> menuLists[] = {
      {&ListView20, tasks::ListSection::Connections},
      {&ListView6, tasks::ListSection::Modules},
      {&ListView8, tasks::ListSection::RegistryKeys}};
  for (auto [list, section] : menuLists)
    list->OnMouseUp = [this, section = section](ui::MouseButton button, int, int, int) {
      if (button == ui::MouseButton::Right) OpenContextMenu(section);
    };
  Strip.OnTabClick = [this](int tab) { TarvelTab3_TabClick(tab); };
  Text7.SetLocked(true);
  Label55[1].SetTransparent(true);
  Command3.SetCaption("End Process");
  Command3.SetToolTipText("Kill Process");
  Command3.OnClick = [this] { Command3_Click(); };
  Command4[1].SetCaption("Show Modules");
  Command4[1].SetToolTipText("Show Modules");
  Command4[1].OnClick = [this] { Command4_Click(); };
  EnableRowButtons(false);
  Filter.Attach({&ListView20, &ListView6, &ListView8});
  // The chosen connection went out of sight or away: nothing is chosen,
  // nothing can be acted on.
  ListView20.OnSelectionGone = [this] { ShowSelection(); };
}

void ConnectionPage::Shown() {
  Strip.SetActiveTab(static_cast<int>(ConnectionTab::Connections));
  Text7.SetText({});
  Label55[1].SetCaption({});
  {
    ui::BusyCursor hourglass;
    ListView20.Clear();
    ListView20.SetVisible(true);
    connections_.ReadTcpTable();
    connections_.BuildConnectionList();
    icons_.ApplyTo(ListView20, kPathColumn, tasks::default_image::Program);
  }
  EnableRowButtons(false);
  if (ListView20.RowCount() > 0) {
    ListView20.SetSelectedRow(0);
    ListView20_ItemClick(0);
  }
  // The refresh timer is the connections page's too: it ticks for the page shown.
  timer4_.OnTimer = [this] { Timer4_Timer(); };
  timer4_.SetInterval(timer1_.Interval());
  busy_ = false;
  timer4_.SetEnabled(true);
  ListView20.SetFocus();
}

void ConnectionPage::Hidden() {
  timer4_.SetEnabled(false);
  ListView20.Clear();
  objects_.Clear();
  Text7.SetText({});
  Label55[1].SetCaption({});
  EnableRowButtons(false);
}

void ConnectionPage::ApplyLayout(const pages::PageLayout& layout) {
  pages::TabbedPage::ApplyLayout(layout);
  const int stripTop = layout.height - kButtonRowHeight - kStripHeight;
  const int detailsTop = stripTop - kDetailsGap - kDetailsHeight;
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width);
  ListView20.Move(kMargin, listTop, width, std::max(detailsTop - kDetailsGap - listTop, 600));
  Text7.Move(kMargin, detailsTop, kNameWidth, kNameHeight);
  const int detailsLeft = kMargin + kNameWidth + kMargin;
  Label55[1].Move(detailsLeft, detailsTop, std::max(layout.width - kMargin - detailsLeft, 600), kDetailsHeight);
  const int buttonTop = layout.height - kButtonRowHeight + (kButtonRowHeight - 120 - kButtonHeight) / 2;
  Tools.Place(layout.width - kToolsRight, buttonTop);
  const int endLeft = layout.width - kToolsRight - controls::ListToolButtons::kWidth - kButtonGap - kEndWidth;
  Command3.Move(endLeft, buttonTop, kEndWidth, kButtonHeight);
  Command4[1].Move(endLeft - kButtonGap - kModulesWidth, buttonTop, kModulesWidth, kButtonHeight);
  // The drop-down stands above the modules and the keys.
  Combo6.Move(kMargin, listTop, std::min(width, kComboWidth), kComboHeight);
  const int objectsTop = listTop + kComboHeight + kDetailsGap;
  const int objectsHeight = std::max(detailsTop - kDetailsGap - objectsTop, 600);
  for (ui::ListView* list : {&ListView6, &ListView8}) list->Move(kMargin, objectsTop, width, objectsHeight);
}

void ConnectionPage::Timer4_Timer() {
  if (busy_) return;
  timer4_.SetEnabled(false);
  busy_ = true;
  if (page_.Visible() && page_.OwnerForm().Visible() && ConnectionsTabActive()) RefreshList();
  busy_ = false;
  timer4_.SetEnabled(true);
}

void ConnectionPage::RefreshList() {
  const ConnectionRefresh outcome = connections_.RefreshConnectionList();
  if (outcome.added > 0) icons_.ApplyTo(ListView20, kPathColumn, tasks::default_image::Program);
}

void ConnectionPage::ShowSelection() {
  const int row = ListView20.SelectedRow();
  if (row >= 0) {
    ListView20_ItemClick(row);
    return;
  }
  Text7.SetText({});
  Label55[1].SetCaption({});
  EnableRowButtons(false);
}

void ConnectionPage::ListView20_ItemClick(int row) {
  if (row < 0 || row >= ListView20.RowCount()) return;
  const std::string& key = ListView20.Key(row);
  Text7.SetText(ListView20.Text(row, kOwnerColumn));
  Label55[1].SetCaption(connections_.DetailsLine(key));
  // The idle pseudo-process, or an owner that had ended, cannot be acted
  // on; nor can a row behind the other tabs.
  EnableRowButtons(ConnectionsTabActive() && connections_.HasRealOwner(key));
}

void ConnectionPage::Command3_Click() {
  // The process the question names, whatever the list does while it is open.
  const std::string key = ListView20.SelectedKey();
  const std::optional<platform::ProcessId> id = connections_.RowProcessId(key);
  const std::uint64_t creation = connections_.CreationTime(key);
  const std::string question = tasks::EndProcessQuestion(texts_.Text(kEndQuestionKey), Text7.Text());
  // A row without an owner to act on asks nothing.
  const bool offered = id && connections_.HasRealOwner(key);
  if (offered && ui::MsgBox(question, ui::mb::AskBeforeRemoving) == ui::MsgBoxResult::Yes) {
    tasks::EndRefusals refusals;
    refusals.Note(tasks::KillProcess(processes_, *id, 0, creation), Text7.Text(), *id);
    if (OnRebuildSection) OnRebuildSection();
    refusals.Tell();
  }
  ListView20.SetFocus();
}

void ConnectionPage::Command4_Click() {
  const int row = ListView20.SelectedRow();
  if (row < 0 || !connections_.HasRealOwner(ListView20.Key(row))) return;
  ListView20_ItemClick(row);
  Strip.SetActiveTab(static_cast<int>(ConnectionTab::Modules));
  TarvelTab3_TabClick(static_cast<int>(ConnectionTab::Modules));
}

void ConnectionPage::TarvelTab3_TabClick(int tab) {
  const auto shown = static_cast<ConnectionTab>(tab);
  ListView20.SetVisible(shown == ConnectionTab::Connections);
  ListView6.SetVisible(shown == ConnectionTab::Modules);
  ListView8.SetVisible(shown == ConnectionTab::RegistryKeys);
  Combo6.SetVisible(shown != ConnectionTab::Connections);
  Filter.ShowCount();
  // A registry key has no file; the search serves every tab.
  Tools.Properties().SetEnabled(shown != ConnectionTab::RegistryKeys);
  Command10.SetEnabled(true);
  if (shown == ConnectionTab::Connections) {
    // The list was not refreshed behind the other tabs.
    RefreshList();
    ShowSelection();
    return;
  }
  EnableRowButtons(false);
  objects_.FillProcessCombo(ListView20, kPidColumn);
  // Choosing the entry lists what its process holds.
  objects_.ChooseRow(ListView20.SelectedKey());
}

void ConnectionPage::Combo6_Click() {
  if (choosing_) return;
  choosing_ = true;
  {
    ui::BusyCursor hourglass;
    const auto mode = Strip.ActiveTab() == static_cast<int>(ConnectionTab::RegistryKeys)
                          ? tasks::ObjectsMode::RegistryKeys
                          : tasks::ObjectsMode::Modules;
    objects_.ShowChosenProcessObjects(mode);
    // The chosen entry's row becomes the selected one, where the list shows it.
    const int row = ListView20.FindKey(objects_.ChosenRow());
    if (row >= 0) {
      ListView20.SetSelectedRow(row);
      ListView20_ItemClick(row);
    }
  }
  choosing_ = false;
}

bool ConnectionPage::ConnectionsTabActive() const {
  return Strip.ActiveTab() == static_cast<int>(ConnectionTab::Connections);
}

void ConnectionPage::EnableRowButtons(bool enabled) {
  Command3.SetEnabled(enabled);
  Command4[1].SetEnabled(enabled);
}

listutil::CurrentList ConnectionPage::ListNow() {
  namespace title = listutil::export_title;
  using listutil::SearchCategory;
  using tasks::ListSection;
  if (ListView6.Visible()) return {&ListView6, SearchCategory::Modules, title::Modules, ListSection::Modules};
  if (ListView8.Visible())
    return {&ListView8, SearchCategory::Registry, title::RegistryKeys, ListSection::RegistryKeys};
  return {&ListView20, SearchCategory::Connections, title::ActiveConnections, ListSection::Connections};
}

listutil::RowFile ConnectionPage::SelectedFile() {
  const listutil::CurrentList current = ListNow();
  const std::string& key = current.list->SelectedKey();
  if (key.empty() || current.list == &ListView8) return {};
  if (current.list == &ListView6) return {ListView6.TextOf(key, tasks::kModulePathColumn)};
  return {ListView20.TextOf(key, kPathColumn)};
}

void ConnectionPage::WireListMenu(tasks::TaskManagerMenu& menu) {
  menu.end_owner_menu.OnClick = [this] { Command3_Click(); };
  menu.owner_modules_menu.OnClick = [this] { Command4_Click(); };
}

void ConnectionPage::OpenContextMenu(tasks::ListSection list) {
  if (!page_.Visible()) return;
  menu_.ShowEntriesFor(list);
  if (list == tasks::ListSection::Connections) menu_.EnableOwnerEntries(SelectedRowHasOwner());
  ui::CurrentBackend().PopupMenu(page_.OwnerForm(), menu_.Root(), nullptr);
}

}  // namespace connections
