// The main window's memory optimizer: the run with its progress window and
// sound, the two rules that start runs by themselves, the master switch and
// the options tab that edits their values.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/main_window/form5.h"
#include "common/debug_log.h"
#include "common/product.h"
#include "ui/app.h"

namespace app {
namespace {

// Language keys of the run's texts.
constexpr std::string_view kProgressCaptionKey = "98";
constexpr std::string_view kNothingToDoKey = "0";
constexpr std::string_view kRunCountKey = "100";

// The periodic rule counts whole minutes.
constexpr int kPeriodicTimerMs = optimizer::PeriodicRule::kMinuteMs;

}  // namespace

// --- the run ---

optimizer::RunOutcome Form5::DefragMemoryNow(std::int64_t amountMB, optimizer::RunOrigin origin) {
  return optimizer_.DefragMemoryNow(amountMB, origin);
}

std::int64_t Form5::OptimizerHost::FreeMemoryKB() { return form_.Memory().freePhysicalKB; }

void Form5::OptimizerHost::SetSampling(bool on) { form_.Timer1.SetEnabled(on); }

bool Form5::OptimizerHost::ProgressWanted() { return form_.Options.ShowProgress(); }

bool Form5::OptimizerHost::SoundWanted() { return form_.Options.PlaySound(); }

void Form5::OptimizerHost::ShowProgress(std::int64_t blockCount) {
  if (!form_.form2_) form_.form2_ = std::make_unique<optimizer::Form2>();
  form_.form2_->ShowRun(ui::AppTitle(), form_.LanguageText(kProgressCaptionKey), form_.BackColor(), form_.Performance.Label3.ForeColor(),
                        form_.Performance.vkBar1[0], blockCount);
}

void Form5::OptimizerHost::SetProgress(std::int64_t block) {
  if (form_.form2_) form_.form2_->SetStep(block);
}

void Form5::OptimizerHost::HideProgress() {
  if (form_.form2_) form_.form2_->Hide();
}

// A sound file that cannot be played leaves the run silent.
void Form5::OptimizerHost::PlaySound() {
  common::Traced(form_.platform_.os.PlaySoundSync(form_.Options.SoundFile()), "playing the run's sound");
}

void Form5::OptimizerHost::DoEvents() { ui::DoEvents(); }

void Form5::OptimizerHost::ShowNothingToDo(std::int64_t amountMB) {
  ui::MsgBox(optimizer::NothingToDoText(form_.LanguageText(kNothingToDoKey), amountMB), ui::mb::Ok | ui::mb::Information,
             common::kProductName);
}

void Form5::OptimizerHost::ShowRunCount(std::int32_t runs) {
  form_.runCountTip_ = optimizer::RunCountText(form_.LanguageText(kRunCountKey), runs);
  if (form_.form6_) monitor::RetipTrayIcon(form_.form6_->Picture521, form_.runCountTip_);
}

// --- the rules ---

void Form5::CheckFreeMemoryThreshold(int cpuUsage, std::int64_t freeMB) {
  const optimizer::TickState tick{
      .exitRequested = state_.ExitRequested,
      .switchOn = optimizationEnabled_,
      .running = optimizer_.Running(),
      .cpuUsage = cpuUsage,
      .freeMB = freeMB,
  };
  if (const auto amount = thresholdRule_.Check(Options.OptimizerTab.Values(), tick, platform_.system.TickCount()))
    RunRule(*amount);
}

void Form5::Timer5_Timer() {
  const auto readCpu = [this] { return sampler_.ReadCpuUsage(); };
  if (const auto amount = periodicRule_.Tick(Options.OptimizerTab.Values(), Memory().freePhysicalKB / 1024, readCpu))
    RunRule(*amount);
  if (state_.ExitRequested) {
    Unload();
    ui::EndProgram();
  }
}

void Form5::PeriodicSwitched() {
  if (!Options.OptimizerTab.PeriodicOn()) {
    Timer5.SetEnabled(false);
    return;
  }
  Timer5.SetInterval(kPeriodicTimerMs);
  periodicRule_.ResetCounter();
  Timer5.SetEnabled(optimizationEnabled_);
}

// --- the master switch ---

void Form5::ToggleOptimization() {
  // Changing the switch's box here runs its click, which toggles back to the
  // box's new state; both paths end with switch, caption, box and group
  // agreeing.
  optimizer::OptimizerTab& tab = Options.OptimizerTab;
  optimizationEnabled_ = !optimizationEnabled_;
  Timer5.SetEnabled(optimizationEnabled_ && tab.PeriodicOn());
  switchEntryCaption_ = LanguageText(optimizer::SwitchCaptionKey(optimizationEnabled_));
  tab.Check2.SetValue(optimizationEnabled_ ? 1 : 0);
  tab.SetGroupEnabled(optimizationEnabled_);
  // The run's sound belongs to the switch too.
  Options.EnableSoundFile(optimizationEnabled_ && Options.PlaySound());
  if (form6_) {
    form6_->disable_menu.SetCaption(switchEntryCaption_);
  }
  StoreChangedOptions();
}

void Form5::RunRule(std::int64_t amountMB) {
  switch (Options.OptimizerTab.RulesAction()) {
    case optimizer::RuleAction::MemoryRun:
      DefragMemoryNow(amountMB, optimizer::RunOrigin::Rule);
      return;
    case optimizer::RuleAction::TrimWorkingSets:
      trim_.Run(optimizer::TrimKind::WorkingSets, false);
      return;
    case optimizer::RuleAction::PurgeStandbyList:
      trim_.Run(optimizer::TrimKind::StandbyList, false);
      return;
  }
}

void Form5::WireOptimizerControls() {
  optimizer::OptimizerTab& tab = Options.OptimizerTab;
  tab.TrimSetsBtn.OnClick = [this] { trim_.Run(optimizer::TrimKind::WorkingSets, true); };
  tab.PurgeStandbyBtn.OnClick = [this] { trim_.Run(optimizer::TrimKind::StandbyList, true); };
  // A rule's trim reports in the main icon's tip, as a rule's run does.
  trim_.OnRuleReport = [this](const std::string& report) {
    runCountTip_ = report.substr(0, report.find('\r'));
    if (form6_) monitor::RetipTrayIcon(form6_->Picture521, runCountTip_);
  };
  tab.OnSwitchClick = [this, &tab] {
    optimizationEnabled_ = tab.Check2.Value() != 1;
    ToggleOptimization();
  };
  tab.OnPeriodicClick = [this] { PeriodicSwitched(); };
  tab.OnAmountChange = [this] { RefreshFreeUpCaption(); };
  Timer5.OnTimer = [this] { Timer5_Timer(); };
}

}  // namespace app
