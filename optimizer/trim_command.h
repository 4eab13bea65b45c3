#pragma once
// The trimming commands as the user gives them (tray menu, options) or the
// rules do when the user chose them in place of the memory run: one run at
// a time, on a thread of its own, which trims at once and then watches the
// paging for a minute, and a report when it is over.
#include <functional>
#include <string>

#include "common/numbers.h"
#include "i18n/language_texts.h"
#include "optimizer/trim_run.h"
#include "platform/memory_trim.h"
#include "platform/system_figures.h"
#include "ui/background_task.h"

namespace optimizer {

class TrimCommand {
 public:
  TrimCommand(platform::SystemFigures& figures, platform::MemoryTrim& trim, const i18n::LanguageTexts& texts);

  // Starts a run; false when one is still being measured (a user is told so,
  // a rule is not: it asks again later).
  bool Run(TrimKind kind, bool byUser);
  bool Running() const { return task_.Running(); }
  // Keeps the paging of the last minute at hand; each sampling tick calls it.
  void WatchPaging() { paging_.Sample(figures_); }

  // The number format of the report; the system's by default.
  common::NumberSeparators separators;
  // Shows the report of a user's run; a message box unless a test looks instead.
  std::function<void(const std::string&)> ShowReport;
  // Takes the report of a rule's run, which must not put up a box each time.
  std::function<void(const std::string&)> OnRuleReport;
  // How the run waits out each minute; a test's clock instead of the real one.
  TrimWait Wait = WaitOrStop;

 private:
  platform::SystemFigures& figures_;
  platform::MemoryTrim& trim_;
  const i18n::LanguageTexts& texts_;
  PagingWatch paging_;
  ui::BackgroundTask task_;
};

}  // namespace optimizer
