#pragma once
// The services page, Frame1(7): every service with its state, start mode,
// name, command, account and description, and the buttons that start, stop,
// pause or resume, restart, delete and switch its start mode. A command runs
// on a thread of its own, which also waits while the service is pending: the
// window keeps answering, every button waits, and the row shows the pending
// state until the service's true state comes back.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "controls/list_tool_buttons.h"
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/list_page.h"
#include "pages/page.h"
#include "platform/platform.h"
#include "services/service_texts.h"
#include "tasks/publisher_column.h"
#include "ui/background_task.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace services {

// The buttons by index, as the handler and the context menu take them.
enum class ServiceButton { Start = 0, Stop = 1, PauseOrResume = 2, Delete = 3, Automatic = 4, Manual = 5, Disabled = 6 };

// The list's columns.
namespace service_column {
constexpr int Caption = 1, State = 2, StartMode = 3, Name = 4, Path = 5, Account = 6, Description = 7,
              Publisher = 8;
}

class ServicesPage final : public pages::Page, public listutil::ListPage {
 public:
  // The pending wait reads the state this often, and gives up after kPendingLimit.
  static constexpr std::chrono::milliseconds kPollPause{250};
  static constexpr std::chrono::milliseconds kPendingLimit{30000};
  // The shared list image every service row shows.
  static constexpr int kServiceImage = 2;

  ServicesPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform);

  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  listutil::CurrentList ListNow() override;
  // A service's path is a command line.
  listutil::RowFile SelectedFile() override;
  std::vector<ui::ListView*> SortedLists() override { return {&ListView4}; }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }
  // The service entries do what the page's buttons do, for the service
  // selected when the menu opens; its start mode is ticked.
  void WireListMenu(tasks::TaskManagerMenu& menu) override;
  void PrepareListMenu(tasks::TaskManagerMenu& menu) override;
  // Leaves out the services whose program the operating system's own
  // publisher signed; switched off, the list is built again with them.
  void SetHideWindowsEntries(bool hide) override;
  bool HidingWindowsEntries() const override { return publishers_.HidingWindows(); }

  // Fills the list; the row of a service is keyed by its service name.
  void BuildServiceList();
  // The selected service's buttons and description; nothing when it is the
  // service whose buttons are already set up.
  void ListView4_ItemClick(int row);
  // An action on the selected service (the buttons and the context menu):
  // true when its command started. A button that is disabled, or any while
  // a command runs, starts nothing.
  bool ServicesBtn_Click(int index);
  bool ServiceRestartBtn_Click();

  // What the context menu offers for the selected service: the enabled
  // buttons, and the start-mode button (4 to 6) to tick, 0 for none.
  ServiceButtonState MenuState() const { return buttons_; }
  int TickedStartMode() const;
  // A command runs; its result has not come back yet.
  bool Acting() const { return command_.Running(); }
  // The programs are checked for their publisher off the user-interface
  // thread, one after another; their answers come later.
  bool CheckingPublishers() const { return publishers_.Checking(); }

  ui::ListView ListView4;
  ui::TextBox Text8;
  ui::ControlArray<ui::CommandButton> ServicesBtn;
  ui::CommandButton ServiceRestartBtn;
  // FilePropertiesBtn(4), the search button and ExportBtn(3).
  controls::ListToolButtons Tools;
  controls::PictureButton& Command11 = Tools.Search;
  listutil::FilterBox Filter;

 private:
  // What a command came to, handed back from its thread.
  struct Outcome {
    ServiceButton step = ServiceButton::Start;  // the last one sent
    platform::ServiceReply reply;
    std::optional<platform::ServiceRecord> service;  // as it is after the command
  };

  void ShowButtons(const ServiceButtonState& buttons);
  // No service is selected: no description, and every button that acts on
  // the selected service waits for one.
  void ShowNoService();
  // Runs `steps` in order on the command's thread, each one once the one
  // before was taken and its service has left its pending state; the row
  // shows the first step's pending state meanwhile.
  bool RunCommand(const std::string& name, std::vector<ServiceButton> steps);
  // Back on the window's thread: the row by its key and the buttons. The
  // page may have been left meanwhile, which leaves no row to write.
  void Finish(const std::string& name, const Outcome& outcome);
  // Tells the user that the manager refused a command, in the system's words.
  static void ReportRefusal(ServiceButton button, const std::string& displayName, const std::string& reason);
  // The selected row's service name, "" when none.
  std::string SelectedName() const;
  void FocusList();

  const i18n::LanguageTexts& texts_;
  platform::Services& services_;
  platform::SystemFigures& clock_;
  platform::Os& os_;
  platform::Shell& shell_;
  // The service whose buttons are set up; cleared to set them up again.
  std::string rememberedService_;
  ServiceButtonState buttons_;
  tasks::PublisherColumn publishers_;
  // Last, so that it goes first: a command still waiting is let go.
  ui::BackgroundTask command_;
};

}  // namespace services
