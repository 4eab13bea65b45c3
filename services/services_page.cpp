#include "services/services_page.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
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

// A scope that marks an action as running and undoes it however it ends.
class ActingScope {
 public:
  explicit ActingScope(bool& acting) : acting_(acting) { acting_ = true; }
  ~ActingScope() { acting_ = false; }
  ActingScope(const ActingScope&) = delete;
  ActingScope& operator=(const ActingScope&) = delete;

 private:
  bool& acting_;
};

std::string QuestionWithName(std::string text, std::string_view displayName) {
  const std::string bracketed = "[" + std::string(displayName) + "]";
  if (const auto hash = text.find('#'); hash != std::string::npos)
    text.replace(hash, 1, bracketed);
  else
    text += " " + bracketed;
  return text;
}

}  // namespace

ServicesPage::ServicesPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Services& services,
                           platform::SystemFigures& clock, platform::Os& os)
    : ListView4{page, "ListView4"},
      Text8{page, "Text8"},
      ServicesBtn{page, "ServicesBtn", {0, 1, 2, 3, 4, 5, 6}},
      ServiceRestartBtn{page, "ServiceRestartBtn"},
      Tools{page, 4, "Command11", 3},
      texts_(texts),
      services_(services),
      clock_(clock),
      os_(os) {
  for (const char* caption : {"Caption", "State", "StartMode", "Name", "PathName", "StartName", "Description"})
    ListView4.AddColumn(caption);
  ListView4.SetFullRowSelect(true);
  ListView4.OnItemClick = [this](int row) { ListView4_ItemClick(row); };
  ListView4.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kF5) Shown();
  };
  Text8.SetLocked(true);
  constexpr std::pair<int, std::string_view> kCaptions[] = {
      {0, "Start"}, {1, "Stop"}, {2, kPauseCaption}, {3, "Delete"}, {4, "Auto"}, {5, "Manual"}, {6, "Disabled"}};
  for (auto [index, caption] : kCaptions) {
    ServicesBtn[index].SetCaption(std::string(caption));
    ServicesBtn[index].OnClick = [this, index] { ServicesBtn_Click(index); };
  }
  ServicesBtn[4].SetToolTipText("Auto");
  ServicesBtn[5].SetToolTipText("Manual");
  ServicesBtn[6].SetToolTipText("Disabled");
  ServiceRestartBtn.SetCaption("Restart");
  ServiceRestartBtn.SetToolTipText("Restart Service");
  ServiceRestartBtn.OnClick = [this] { ServiceRestartBtn_Click(); };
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
  if (ListView4.RowCount() > 0) {
    ListView4.SetSelectedRow(0);
    ListView4_ItemClick(0);
  }
  FocusList();
}

void ServicesPage::Hidden() {
  ListView4.Clear();
  rememberedService_.clear();
}

void ServicesPage::BuildServiceList() {
  ListView4.Clear();
  for (const platform::ServiceRecord& service : services_.List()) {
    ListView4.AddRow(service.name,
                     {service.displayName, StateText(service.state), StartModeText(service.startType), service.name,
                      service.path, service.startName, service.description},
                     kServiceImage);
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

void ServicesPage::ShowButtons(const ServiceButtonState& buttons) {
  buttons_ = buttons;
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

std::optional<platform::ServiceReply> ServicesPage::SendCommand(ServiceButton button, const std::string& name) {
  switch (button) {
    case ServiceButton::Start:
      return services_.Send(name, ServiceCommand::Start);
    case ServiceButton::Stop:
      return services_.Send(name, ServiceCommand::Stop);
    case ServiceButton::PauseOrResume: {
      const bool paused = common::EqualsIgnoringCase(ListView4.TextOf(name, service_column::State), "paused");
      ServicesBtn[2].SetToolTipText(texts_.Text(paused ? kResumeTip : kPauseTip));
      return services_.Send(name, paused ? ServiceCommand::Continue : ServiceCommand::Pause);
    }
    case ServiceButton::Delete:
      if (ui::MsgBox(QuestionWithName(texts_.Text(kDeleteQuestion), ListView4.TextOf(name)),
                     ui::mb::Question | ui::mb::YesNo | ui::mb::DefaultButton2,
                     ui::AppTitle()) != ui::MsgBoxResult::Yes)
        return std::nullopt;
      return services_.Delete(name);
    case ServiceButton::Automatic:
      return services_.SetStartType(name, ServiceStartType::Automatic);
    case ServiceButton::Manual:
      return services_.SetStartType(name, ServiceStartType::Manual);
    case ServiceButton::Disabled:
      return services_.SetStartType(name, ServiceStartType::Disabled);
  }
  return std::nullopt;
}

bool ServicesPage::ServicesBtn_Click(int index) {
  // The pending wait lets clicks through; one action at a time, and only
  // one the service's state allows now (the menu calls here too).
  if (acting_ || index < 0 || index > 6 || !ServicesBtn[index].Enabled()) return false;
  const std::string name = SelectedName();
  if (name.empty()) return false;
  ActingScope acting(acting_);
  ui::BusyCursor busy;
  const auto button = static_cast<ServiceButton>(index);
  const std::optional<platform::ServiceReply> reply = SendCommand(button, name);
  if (!reply) {
    FocusList();
    return false;
  }
  if (!*reply) {
    ReportRefusal(button, name, reply->reason);
  } else if (button == ServiceButton::Delete) {
    Shown();
    return true;
  } else {
    WaitWhilePending(name);
  }
  // The row, the buttons and the menu show the state the service has now.
  rememberedService_.clear();
  RefreshRow(name);
  ListView4_ItemClick(ListView4.FindKey(name));
  FocusList();
  return reply->done;
}

void ServicesPage::ReportRefusal(ServiceButton button, const std::string& name, const std::string& reason) const {
  static constexpr std::string_view kDone[] = {"started",     "stopped",       "paused or resumed", "deleted",
                                               "set to Auto", "set to Manual", "set to Disabled"};
  ui::MsgBox("The service \"" + ListView4.TextOf(name) + "\" could not be " +
                 std::string(kDone[static_cast<int>(button)]) + ":\r" + reason,
             ui::mb::Exclamation, ui::AppTitle());
}

void ServicesPage::ServiceRestartBtn_Click() {
  if (ServicesBtn_Click(static_cast<int>(ServiceButton::Stop))) {
    ui::DoEvents();
    ServicesBtn_Click(static_cast<int>(ServiceButton::Start));
    ui::DoEvents();
  }
  FocusList();
}

void ServicesPage::WaitWhilePending(const std::string& name) {
  const std::uint64_t started = clock_.TickCount();
  for (;;) {
    const std::optional<platform::ServiceRecord> service = services_.Query(name);
    if (!service || !IsPending(service->state)) return;
    if (clock_.TickCount() - started >= static_cast<std::uint64_t>(kPendingLimit.count())) return;
    ui::DoEvents();
    os_.Sleep(kPollPause);
  }
}

void ServicesPage::RefreshRow(const std::string& name) {
  const std::optional<platform::ServiceRecord> service = services_.Query(name);
  ListView4.SetText(name, service_column::State, service ? StateText(service->state) : std::string());
  ListView4.SetText(name, service_column::StartMode, service ? StartModeText(service->startType) : std::string());
}

void ServicesPage::FocusList() {
  if (ListView4.Visible()) ListView4.SetFocus();
}

void ServicesPage::ApplyLayout(const app::PageLayout& layout) {
  const int buttonTop = layout.height - kRowBottomGap;
  const int descriptionTop = buttonTop - kMargin - kDescriptionHeight;
  const int width = layout.width - 2 * kMargin;
  ListView4.Move(kMargin, kListTop, width, std::max(0, descriptionTop - kMargin - kListTop));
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
