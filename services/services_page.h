#pragma once
// The services page, Frame1(7): every service with its state, start mode,
// name, command, account and description, and the buttons that start, stop,
// pause or resume, restart, delete and switch its start mode. An action waits
// while the service is pending, then shows the row's true state.
#include <chrono>
#include <optional>
#include <string>

#include "app/page.h"
#include "controls/list_tool_buttons.h"
#include "i18n/language_texts.h"
#include "platform/os.h"
#include "platform/services.h"
#include "platform/system_figures.h"
#include "services/service_texts.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace services {

// The buttons by index, as the handler and the context menu take them.
enum class ServiceButton { Start = 0, Stop = 1, PauseOrResume = 2, Delete = 3, Automatic = 4, Manual = 5, Disabled = 6 };

// The list's columns.
namespace service_column {
constexpr int Caption = 1, State = 2, StartMode = 3, Name = 4, Path = 5, Account = 6, Description = 7;
}

class ServicesPage final : public app::Page {
 public:
  // The pending wait reads the state this often, and gives up after kPendingLimit.
  static constexpr std::chrono::milliseconds kPollPause{250};
  static constexpr std::chrono::milliseconds kPendingLimit{30000};
  // The shared list image every service row shows.
  static constexpr int kServiceImage = 2;

  ServicesPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Services& services,
               platform::SystemFigures& clock, platform::Os& os);

  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const app::PageLayout& layout) override;

  // Fills the list; the row of a service is keyed by its service name.
  void BuildServiceList();
  // The selected service's buttons and description; nothing when it is the
  // service whose buttons are already set up.
  void ListView4_ItemClick(int row);
  // An action on the selected service (the buttons and the context menu).
  // True when the service manager took the command.
  bool ServicesBtn_Click(int index);
  void ServiceRestartBtn_Click();

  // What the context menu offers for the selected service: the enabled
  // buttons, and the start-mode button (4 to 6) to tick, 0 for none.
  ServiceButtonState MenuState() const { return buttons_; }
  int TickedStartMode() const;

  ui::ListView ListView4;
  ui::TextBox Text8;
  ui::ControlArray<ui::CommandButton> ServicesBtn;
  ui::CommandButton ServiceRestartBtn;
  // FilePropertiesBtn(4), the search button and ExportBtn(3).
  controls::ListToolButtons Tools;
  controls::PictureButton& Command11 = Tools.Search;

 private:
  void ShowButtons(const ServiceButtonState& buttons);
  // Sends the command of a button; none when the user declined to delete.
  std::optional<platform::ServiceReply> SendCommand(ServiceButton button, const std::string& name);
  // Tells the user that the manager refused a command, in the system's words.
  void ReportRefusal(ServiceButton button, const std::string& name, const std::string& reason) const;
  // The selected row's service name, "" when none.
  std::string SelectedName() const;
  // Reads the state until the service has left its pending state, letting
  // the window's messages run between reads; no longer than kPendingLimit.
  void WaitWhilePending(const std::string& name);
  void RefreshRow(const std::string& name);
  void FocusList();

  const i18n::LanguageTexts& texts_;
  platform::Services& services_;
  platform::SystemFigures& clock_;
  platform::Os& os_;
  // The service whose buttons are set up; cleared to set them up again.
  std::string rememberedService_;
  ServiceButtonState buttons_;
  bool acting_ = false;  // an action runs; its wait lets clicks through
};

}  // namespace services
