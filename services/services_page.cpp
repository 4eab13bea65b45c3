#include "services/services_page.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/text_edit.h"
#include "startup/command_line.h"
#include "ui/app.h"
#include "ui/form.h"

namespace services {
namespace {

using platform::ServiceCommand;
using platform::ServiceStartType;

// Language keys of the page.
constexpr std::string_view kPauseTip = "433";
constexpr std::string_view kResumeTip = "435";
constexpr std::string_view kDeleteQuestion = "443";
constexpr int kF5 = 116;

// Twips. The list fills the page above the description box and the button
// row; the right end of the row is kept for the export, file-properties and
// web-search buttons.
constexpr int kMargin = 120, kListTop = 240;
constexpr int kButtonHeight = 375, kButtonGap = 30, kButtonWidest = 840, kRowBottomGap = 430;
constexpr int kToolsRight = 360;
constexpr int kReservedRight = kToolsRight + 3 * (kButtonHeight + kButtonGap);
constexpr int kDescriptionHeight = 615;

// What the pause button shows: it pauses, or resumes a paused service.
constexpr std::string_view kPauseCaption = "Pause", kResumeCaption = "Resume";

std::string QuestionWithName(std::string text, std::string_view displayName) {
  const std::string bracketed = "[" + std::string(displayName) + "]";
  if (const auto hash = text.find('#'); hash != std::string::npos)
    text.replace(hash, 1, bracketed);
  else
    text += " " + bracketed;
  return text;
}

// The program a service runs: the service manager takes a quoted program
// whole, whatever follows it; otherwise the startup list's rule finds it.
std::string ProgramOf(std::string_view command, platform::Shell& shell, const startup::SystemFolders& folders) {
  const std::string_view trimmed = common::TrimBlanks(command);
  if (trimmed.starts_with('"')) {
    const std::size_t closing = trimmed.find('"', 1);
    if (closing != std::string_view::npos) command = trimmed.substr(0, closing + 1);
  }
  return startup::GetFileFromCommandLine(command, shell, folders);
}

// The calls a command makes on its own thread. They hold only the system's
// objects, which outlive any page, never the page itself.
struct ServiceManagerCalls {
  platform::Services& services;
  platform::SystemFigures& clock;
  platform::Os& os;

  // Reads the state until the service has left its pending state; no longer
  // than the limit, and not after a stop request.
  void WaitWhilePending(const std::string& name, std::stop_token stop) const {
    const std::uint64_t started = clock.TickCount();
    while (!stop.stop_requested()) {
      const std::optional<platform::ServiceRecord> service = services.Query(name);
      if (!service || !IsPending(service->state)) return;
      if (clock.TickCount() - started >= static_cast<std::uint64_t>(ServicesPage::kPendingLimit.count())) return;
      os.Sleep(ServicesPage::kPollPause);
    }
  }

  platform::ServiceReply Send(ServiceButton step, const std::string& name, bool paused) const {
    switch (step) {
      case ServiceButton::Start:
        return services.Send(name, ServiceCommand::Start);
      case ServiceButton::Stop:
        return services.Send(name, ServiceCommand::Stop);
      case ServiceButton::PauseOrResume:
        return services.Send(name, paused ? ServiceCommand::Continue : ServiceCommand::Pause);
      case ServiceButton::Delete:
        return services.Delete(name);
      case ServiceButton::Automatic:
        return services.SetStartType(name, ServiceStartType::Automatic);
      case ServiceButton::Manual:
        return services.SetStartType(name, ServiceStartType::Manual);
      case ServiceButton::Disabled:
        return services.SetStartType(name, ServiceStartType::Disabled);
    }
    return {};
  }
};

// The state the row shows while a command's first step runs; none for a
// step that leaves the state alone.
std::optional<platform::ServiceState> PendingStateOf(ServiceButton step, bool paused) {
  using platform::ServiceState;
  switch (step) {
    case ServiceButton::Start:
      return ServiceState::StartPending;
    case ServiceButton::Stop:
      return ServiceState::StopPending;
    case ServiceButton::PauseOrResume:
      return paused ? ServiceState::ContinuePending : ServiceState::PausePending;
    default:
      return std::nullopt;
  }
}

}  // namespace

ServicesPage::ServicesPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform)
    : ListView4{page, "ListView4"},
      Text8{page, "Text8"},
      ServicesBtn{page, "ServicesBtn", {0, 1, 2, 3, 4, 5, 6}},
      ServiceRestartBtn{page, "ServiceRestartBtn"},
      Tools{page, 4, "Command11", 3},
      Filter{page, texts},
      texts_(texts),
      services_(platform.services),
      clock_(platform.system),
      os_(platform.os),
      shell_(platform.shellFolders),
      publishers_(ListView4, service_column::Publisher, platform.trust, texts) {
  for (const char* caption :
       {"Caption", "State", "StartMode", "Name", "PathName", "StartName", "Description", "Publisher"})
    ListView4.AddColumn(caption);
  ListView4.SetFullRowSelect(true);
  ListView4.OnItemClick = [this](int row) { ListView4_ItemClick(row); };
  ListView4.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kF5) Shown();
  };
  ListView4.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right && OnListMenu) OnListMenu();
  };
  Text8.SetLocked(true);
  constexpr std::pair<int, std::string_view> kCaptions[] = {
      {0, "Start"}, {1, "Stop"}, {2, kPauseCaption}, {3, "Delete"}, {4, "Auto"}, {5, "Manual"}, {6, "Disabled"}};
  for (auto [index, caption] : kCaptions) {
    ServicesBtn[index].SetCaption(std::string(caption));
    ServicesBtn[index].OnClick = [this, index = index] { ServicesBtn_Click(index); };
  }
  ServicesBtn[4].SetToolTipText("Auto");
  ServicesBtn[5].SetToolTipText("Manual");
  ServicesBtn[6].SetToolTipText("Disabled");
  ServiceRestartBtn.SetCaption("Restart");
  ServiceRestartBtn.SetToolTipText("Restart Service");
  ServiceRestartBtn.OnClick = [this] { ServiceRestartBtn_Click(); };
  Filter.Attach({&ListView4});
  // The selected service went out of sight or away: nothing is selected.
  ListView4.OnSelectionGone = [this] { ShowNoService(); };
}

void ServicesPage::Shown() {
  rememberedService_.clear();
  ListView4.Clear();
  Text8.SetText("");
  ServicesBtn[2].SetCaption(std::string(kPauseCaption));
  {
    ui::BusyCursor busy;
    ListView4.SetVisible(false);
    BuildServiceList();
    ListView4.SetVisible(true);
  }
  // Filled out of sight, the list was no list the label counts.
  Filter.ShowCount();
  if (ListView4.RowCount() > 0) {
    ListView4.SetSelectedRow(0);
    ListView4_ItemClick(0);
  }
  FocusList();
}

listutil::CurrentList ServicesPage::ListNow() {
  return {&ListView4, listutil::SearchCategory::Services, listutil::export_title::Services,
          tasks::ListSection::Services};
}

listutil::RowFile ServicesPage::SelectedFile() {
  const std::string& key = ListView4.SelectedKey();
  if (key.empty()) return {};
  return {ListView4.TextOf(key, service_column::Path), true};
}

void ServicesPage::WireListMenu(tasks::TaskManagerMenu& menu) {
  const std::pair<ui::MenuItem*, ServiceButton> entries[] = {
      {&menu.start_service_menu, ServiceButton::Start},   {&menu.stop_service_menu, ServiceButton::Stop},
      {&menu.pause_service_menu, ServiceButton::PauseOrResume},
      {&menu.remove_service_menu, ServiceButton::Delete}, {&menu.automatic_menu, ServiceButton::Automatic},
      {&menu.manual_menu, ServiceButton::Manual},         {&menu.disabled_menu, ServiceButton::Disabled}};
  for (auto [entry, button] : entries)
    entry->OnClick = [this, button = button] { ServicesBtn_Click(static_cast<int>(button)); };
  menu.restart_service_menu.OnClick = [this] { ServiceRestartBtn_Click(); };
}

void ServicesPage::PrepareListMenu(tasks::TaskManagerMenu& menu) {
  const ServiceButtonState state = MenuState();
  const bool selected = !ListView4.SelectedKey().empty() && !Acting();
  const std::pair<ui::MenuItem*, bool> enabled[] = {
      {&menu.start_service_menu, state.start}, {&menu.stop_service_menu, state.stop},
      {&menu.pause_service_menu, state.pause}, {&menu.restart_service_menu, state.restart},
      {&menu.remove_service_menu, selected},   {&menu.startup_mode_menu, selected}};
  for (auto [entry, on] : enabled) entry->SetEnabled(on);
  const std::pair<ui::MenuItem*, ServiceButton> modes[] = {{&menu.automatic_menu, ServiceButton::Automatic},
                                                           {&menu.manual_menu, ServiceButton::Manual},
                                                           {&menu.disabled_menu, ServiceButton::Disabled}};
  for (auto [entry, mode] : modes) entry->SetChecked(TickedStartMode() == static_cast<int>(mode));
}

void ServicesPage::SetHideWindowsEntries(bool hide) {
  publishers_.SetHideWindows(hide);
  Shown();
}

void ServicesPage::Hidden() {
  publishers_.DropWaiting();
  ListView4.Clear();
  rememberedService_.clear();
}

void ServicesPage::BuildServiceList() {
  ListView4.Clear();
  const startup::SystemFolders folders{os_.SystemFolder(), os_.WindowsFolder()};
  for (const platform::ServiceRecord& service : services_.List()) {
    ListView4.AddRow(service.name,
                     {service.displayName, StateText(service.state), StartModeText(service.startType), service.name,
                      service.path, service.startName, service.description},
                     kServiceImage);
    // A service's path is its command line; the publisher is its program's.
    publishers_.Show(service.name, ProgramOf(service.path, shell_, folders));
  }
}

void ServicesPage::ListView4_ItemClick(int row) {
  const std::string name = ListView4.Key(row);
  if (name.empty() || name == rememberedService_) return;
  ui::BusyCursor busy;
  const std::optional<platform::ServiceRecord> service = services_.Query(name);
  const ServiceCapabilities capabilities = GetServiceCapabilities(service);
  const platform::ServiceState state = service ? service->state : platform::ServiceState::Unknown;
  if (capabilities.started) ListView4.SetText(name, service_column::State, StateText(state));
  ShowButtons(ButtonsFor(capabilities, state));
  Text8.SetText(ListView4.TextOf(name, service_column::Description));
  rememberedService_ = name;
}

void ServicesPage::ShowNoService() {
  rememberedService_.clear();
  Text8.SetText("");
  ShowButtons({});
  for (int index = static_cast<int>(ServiceButton::Delete); index <= static_cast<int>(ServiceButton::Disabled); ++index)
    ServicesBtn[index].SetEnabled(false);
}

void ServicesPage::ShowButtons(const ServiceButtonState& shown) {
  // While a command runs, every button waits for its result.
  const ServiceButtonState buttons = Acting() ? ServiceButtonState{.offersResume = shown.offersResume} : shown;
  buttons_ = buttons;
  for (int index = static_cast<int>(ServiceButton::Delete); index <= static_cast<int>(ServiceButton::Disabled); ++index)
    ServicesBtn[index].SetEnabled(!Acting());
  ServicesBtn[0].SetEnabled(buttons.start);
  ServicesBtn[1].SetEnabled(buttons.stop);
  ServicesBtn[2].SetEnabled(buttons.pause);
  ServiceRestartBtn.SetEnabled(buttons.restart);
  ServicesBtn[2].SetCaption(std::string(buttons.offersResume ? kResumeCaption : kPauseCaption));
  ServicesBtn[2].SetToolTipText(texts_.Text(buttons.offersResume ? kResumeTip : kPauseTip));
}

int ServicesPage::TickedStartMode() const {
  const std::string& name = ListView4.SelectedKey();
  return name.empty() ? 0 : StartModeButtonOf(ListView4.TextOf(name, service_column::StartMode));
}

std::string ServicesPage::SelectedName() const { return ListView4.SelectedKey(); }

bool ServicesPage::ServicesBtn_Click(int index) {
  // The menu calls here too: only a command the service's state allows now.
  if (Acting() || index < 0 || index > 6 || !ServicesBtn[index].Enabled()) return false;
  const std::string name = SelectedName();
  if (name.empty()) return false;
  const auto button = static_cast<ServiceButton>(index);
  if (button == ServiceButton::Delete &&
      ui::MsgBox(QuestionWithName(texts_.Text(kDeleteQuestion), ListView4.TextOf(name)),
                 ui::mb::AskBeforeRemoving, ui::AppTitle()) != ui::MsgBoxResult::Yes) {
    FocusList();
    return false;
  }
  return RunCommand(name, {button});
}

bool ServicesPage::ServiceRestartBtn_Click() {
  if (Acting() || !ServiceRestartBtn.Enabled()) return false;
  const std::string name = SelectedName();
  return !name.empty() && RunCommand(name, {ServiceButton::Stop, ServiceButton::Start});
}

bool ServicesPage::RunCommand(const std::string& name, std::vector<ServiceButton> steps) {
  const ServiceButton first = steps.front();
  const bool paused = common::EqualsIgnoringCase(ListView4.TextOf(name, service_column::State), "paused");
  const ServiceManagerCalls calls{services_, clock_, os_};
  const bool started = command_.Start(
      [this, calls, name, displayName = ListView4.TextOf(name), steps = std::move(steps),
       paused](std::stop_token stop) -> ui::BackgroundTask::Completion {
        Outcome outcome;
        for (ServiceButton step : steps) {
          outcome.step = step;
          outcome.reply = calls.Send(step, name, paused);
          if (!outcome.reply || step == ServiceButton::Delete) break;
          calls.WaitWhilePending(name, stop);
        }
        if (outcome.step != ServiceButton::Delete || !outcome.reply) outcome.service = calls.services.Query(name);
        return [this, name, displayName, outcome = std::move(outcome)] {
          // The page may have been left meanwhile: the refusal still names the service.
          if (!outcome.reply) ReportRefusal(outcome.step, displayName, outcome.reply.reason);
          Finish(name, outcome);
        };
      });
  if (!started) return false;
  if (const auto pending = PendingStateOf(first, paused)) ListView4.SetText(name, service_column::State, StateText(*pending));
  ShowButtons({});
  return true;
}

void ServicesPage::Finish(const std::string& name, const Outcome& outcome) {
  if (outcome.step == ServiceButton::Delete && outcome.reply) {
    ListView4.RemoveRow(name);
  } else {
    // The row shows the state the service has now, whatever came of it.
    const std::optional<platform::ServiceRecord>& service = outcome.service;
    ListView4.SetText(name, service_column::State, service ? StateText(service->state) : std::string());
    ListView4.SetText(name, service_column::StartMode, service ? StartModeText(service->startType) : std::string());
  }
  // The buttons and the menu follow the selected service as it is now.
  rememberedService_.clear();
  int row = ListView4.SelectedRow();
  if (row < 0 && ListView4.RowCount() > 0) ListView4.SetSelectedRow(row = 0);
  if (row >= 0) ListView4_ItemClick(row);
  FocusList();
}

void ServicesPage::ReportRefusal(ServiceButton button, const std::string& displayName, const std::string& reason) {
  static constexpr std::string_view kDone[] = {"started",     "stopped",       "paused or resumed", "deleted",
                                               "set to Auto", "set to Manual", "set to Disabled"};
  ui::MsgBox("The service \"" + displayName + "\" could not be " +
                 std::string(kDone[static_cast<int>(button)]) + ":\r" + reason,
             ui::mb::Exclamation, ui::AppTitle());
}

void ServicesPage::FocusList() {
  if (ListView4.Visible()) ListView4.SetFocus();
}

void ServicesPage::ApplyLayout(const pages::PageLayout& layout) {
  const int buttonTop = layout.height - kRowBottomGap;
  const int descriptionTop = buttonTop - kMargin - kDescriptionHeight;
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width);
  ListView4.Move(kMargin, listTop, width, std::max(0, descriptionTop - kMargin - listTop));
  Text8.Move(kMargin, descriptionTop, width, kDescriptionHeight);
  const int room = layout.width - kReservedRight - kMargin;
  const int buttonWidth = std::clamp(room / 8 - kButtonGap, kButtonHeight, kButtonWidest);
  int left = layout.width - kReservedRight - 8 * (buttonWidth + kButtonGap);
  for (int index = 0; index <= 6; ++index, left += buttonWidth + kButtonGap)
    ServicesBtn[index].Move(left, buttonTop, buttonWidth, kButtonHeight);
  ServiceRestartBtn.Move(left, buttonTop, buttonWidth, kButtonHeight);
  Tools.Place(layout.width - kToolsRight, buttonTop);
}

}  // namespace services
