/*
 * Runs one trim at a time on a background task and reports it when the measuring is over. The
 * worker gets the figures, the trimmer, the wait and the reading that opens the minute before. Its
 * completion formats the report and hands it to ShowReport for a user's run or OnRuleReport for a
 * rule's.
 */
#include "optimizer/trim_command.h"

#include <utility>

#include "ui/app.h"

namespace optimizer {

TrimCommand::TrimCommand(platform::SystemFigures& figures, platform::MemoryTrim& trim,
                         const i18n::LanguageTexts& texts)
    : figures_(figures), trim_(trim), texts_(texts) {
  // The default report box; a test or caller may replace it after construction.
  ShowReport = [](const std::string& text) { ui::MsgBox(text, ui::mb::Information, ui::AppTitle()); };
}

bool TrimCommand::Run(TrimKind kind, bool byUser) {
  // MinuteBefore and Wait are captured here on the calling thread, so the worker never touches
  // paging_, which later Sample calls keep changing.
  const bool started = task_.Start([this, kind, byUser, &figures = figures_, &trim = trim_, wait = Wait,
                                    before = paging_.MinuteBefore()](std::stop_token stop)
                                       -> ui::BackgroundTask::Completion {
    TrimReport report = MeasureTrim(kind, figures, trim, before, wait, stop);
    return [this, byUser, report = std::move(report)] {
      const std::function<void(const std::string&)>& show = byUser ? ShowReport : OnRuleReport;
      if (show) show(TrimReportText(report, texts_, separators));
    };
  });
  if (!started && byUser) ui::MsgBox(TrimText(texts_, trim_text::kBusy), ui::mb::Information, ui::AppTitle());
  return started;
}

}  // namespace optimizer
