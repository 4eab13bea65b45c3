#pragma once
// The task manager page, Frame1(2): the live process list ListView1 with the
// selected process's name (Text1) and details (Label55(0)) under it, the end
// button, and the tab strip of the page's views. Timer4 refreshes the list
// while the page is in use.
#include <functional>

#include "app/run_state.h"
#include "app/tabbed_page.h"
#include "i18n/language_texts.h"
#include "platform/platform.h"
#include "tasks/icon_cache.h"
#include "tasks/process_list.h"
#include "tasks/task_menu.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/timer.h"

namespace tasks {

class ProcessPage final : public app::TabbedPage {
 public:
  ProcessPage(ui::Frame& page, const app::RunState& state, const i18n::LanguageTexts& texts,
              platform::Platform& platform, IconCache& icons, TaskManagerMenu& menu, ui::Timer& Timer4,
              const ui::Timer& Timer1, const common::NumberSeparators& separators);

  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const app::PageLayout& layout) override;

  // The refresh tick; never overlaps itself.
  void Timer4_Timer();
  // End Process: asks first, then ends the selected process.
  void Command1_Click();
  // The priority sub-menu's entry `index` on the selected process.
  void SetPriority(int index);
  // A row was chosen: its name and details under the list.
  void ListView1_ItemClick(int row);

  ProcessList& Processes() { return processes_; }

  // F5 on the list builds the section again.
  std::function<void()> OnRebuildSection;

  ui::ListView ListView1;
  ui::TextBox Text1;
  ui::ControlArray<ui::Label> Label55;
  ui::CommandButton Command1;

 private:
  void OpenContextMenu();

  ui::Frame& page_;
  const app::RunState& state_;
  const i18n::LanguageTexts& texts_;
  platform::Platform& platform_;
  TaskManagerMenu& menu_;
  ui::Timer& timer4_;
  const ui::Timer& timer1_;
  ProcessList processes_;
  bool busy_ = false;
};

}  // namespace tasks
