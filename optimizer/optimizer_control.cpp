/*
 * Ties the memory run, the two rules and the trim command to the options tab and to the program
 * around them. The constructor wires the tab's buttons, boxes and the periodic timer to member
 * functions. RunHostOf turns each request of a run into a call on the OptimizerControlHost, the
 * language texts or the progress window, which is made only when first needed. Each sampling tick
 * reaches CheckThreshold and each periodic timer event reaches PeriodicTick; either one hands its
 * amount to RunRule, which picks a memory run or a trim by the tab's combo box. runHost_ is
 * declared before optimizer_, so it already exists when the optimizer takes a reference to it.
 */
#include "optimizer/optimizer_control.h"

#include <string_view>

#include "common/debug_log.h"
#include "common/product.h"
#include "ui/app.h"

namespace optimizer {
namespace {

// Language keys of the run's texts.
constexpr std::string_view kProgressCaptionKey = "98";
constexpr std::string_view kNothingToDoKey = "0";
constexpr std::string_view kRunCountKey = "100";

}  // namespace

// What a run asks: the control's own progress window, the rest of the host.
class OptimizerControl::RunHostOf final : public RunHost {
 public:
  explicit RunHostOf(OptimizerControl& control) : control_(control) {}

  std::int64_t FreeMemoryKB() override { return control_.host_.FreeMemoryKB(); }
  void SetSampling(bool on) override { control_.host_.SetSampling(on); }
  bool ProgressWanted() override { return control_.host_.Choices().progress; }
  bool SoundWanted() override { return control_.host_.Choices().sound; }
  void ShowProgress(std::int64_t blockCount) override {
    const ProgressLook look = control_.host_.Look();
    // Without a bar to copy, no window is made or shown, and the run goes on without progress.
    if (!look.bar) return;
    // The window is made by the first run that shows progress and is kept for later runs; until
    // then SetProgress and HideProgress do nothing.
    if (!control_.progress_) control_.progress_ = std::make_unique<Form2>();
    control_.progress_->ShowRun(ui::AppTitle(), control_.texts_.Text(kProgressCaptionKey), look.back, look.text,
                                *look.bar, blockCount);
  }
  void SetProgress(std::int64_t block) override {
    if (control_.progress_) control_.progress_->SetStep(block);
  }
  void HideProgress() override {
    if (control_.progress_) control_.progress_->Hide();
  }
  // A sound file that cannot be played leaves the run silent.
  void PlaySound() override {
    common::Traced(control_.host_.PlaySound(control_.host_.Choices().soundFile), "playing the run's sound");
  }
  void DoEvents() override { ui::DoEvents(); }
  void ShowNothingToDo(std::int64_t amountMB) override {
    ui::MsgBox(NothingToDoText(control_.texts_.Text(kNothingToDoKey), amountMB), ui::mb::Ok | ui::mb::Information,
               common::kProductName);
  }
  // SetReport also keeps the text, so RunCountTip can give it back later.
  void ShowRunCount(std::int32_t runs) override { control_.SetReport(RunCountText(control_.texts_.Text(kRunCountKey), runs)); }

 private:
  OptimizerControl& control_;
};

OptimizerControl::OptimizerControl(const OptimizerSystem& system, OptimizerTab& tab, ui::Timer& periodic,
                                   const i18n::LanguageTexts& texts, OptimizerControlHost& host)
    : tab_(tab),
      periodic_(periodic),
      texts_(texts),
      host_(host),
      figures_(system.figures),
      runHost_(std::make_unique<RunHostOf>(*this)),
      optimizer_(system.memory, *runHost_),
      trim_(system.figures, system.trim, texts) {
  tab_.TrimSetsBtn.OnClick = [this] { Trim(TrimKind::WorkingSets); };
  tab_.PurgeStandbyBtn.OnClick = [this] { Trim(TrimKind::StandbyList); };
  // A rule's trim reports in the main icon's tip, as a rule's run does.
  trim_.OnRuleReport = [this](const std::string& report) { SetReport(report.substr(0, report.find('\r'))); };
  tab_.OnSwitchClick = [this] {
    // The box says where the switch goes; the toggle takes it there.
    enabled_ = tab_.Check2.Value() != 1;
    // enabled_ is first set to the opposite of what the box now shows, so that Toggle's flip lands
    // on the box's value: box now 1, enabled_ false, Toggle makes it true.
    Toggle();
  };
  tab_.OnPeriodicClick = [this] { PeriodicSwitched(); };
  tab_.OnAmountChange = [this] {
    if (OnFreeUpAmountChange) OnFreeUpAmountChange();
  };
  periodic_.OnTimer = [this] { PeriodicTick(); };
}

OptimizerControl::~OptimizerControl() = default;

RunOutcome OptimizerControl::DefragMemoryNow(std::int64_t amountMB, RunOrigin origin) {
  return optimizer_.DefragMemoryNow(amountMB, origin);
}

// The amount box may hold anything typed: only an amount within its range runs.
RunOutcome OptimizerControl::FreeUpNow(std::int64_t totalMemoryMB) {
  // A user run, so an amount that free memory already reaches is reported in a message box.
  return DefragMemoryNow(RunAmountFromText(tab_.FreeUpAmountText(), totalMemoryMB), RunOrigin::User);
}

void OptimizerControl::Toggle() {
  // Changing the switch's box here runs its click, which toggles back to the
  // box's new state; both paths end with switch, caption, box and group
  // agreeing.
  enabled_ = !enabled_;
  // The periodic timer runs only while both the master switch and the periodic box are on.
  periodic_.SetEnabled(enabled_ && tab_.PeriodicOn());
  switchEntryCaption_ = texts_.Text(SwitchCaptionKey(enabled_));
  tab_.Check2.SetValue(enabled_ ? 1 : 0);
  tab_.SetGroupEnabled(enabled_);
  host_.SwitchChanged(enabled_, switchEntryCaption_);
}

void OptimizerControl::CheckThreshold(int cpuUsage, std::int64_t freeMB, bool exitRequested) {
  trim_.WatchPaging();
  const TickState tick{
      .exitRequested = exitRequested,
      .switchOn = enabled_,
      .running = optimizer_.Running(),
      .cpuUsage = cpuUsage,
      .freeMB = freeMB,
  };
  // The figures' tick count is the clock that the rule's back-off is measured against.
  if (const auto amount = thresholdRule_.Check(tab_.Values(), tick, figures_.TickCount())) RunRule(*amount);
}

void OptimizerControl::PeriodicTick() {
  const auto readCpu = [this] { return host_.ReadCpuUsage(); };
  // Kilobytes become whole megabytes by integer division: 1,049,000 KB gives 1024 MB. The CPU is
  // passed as a reader, so it is read only when the interval completes.
  if (const auto amount = periodicRule_.Tick(tab_.Values(), host_.FreeMemoryKB() / 1024, readCpu)) RunRule(*amount);
}

void OptimizerControl::CloseProgress() {
  if (progress_) progress_->Unload();
}

void OptimizerControl::PeriodicSwitched() {
  if (!tab_.PeriodicOn()) {
    periodic_.SetEnabled(false);
    return;
  }
  // The timer always fires once a minute; the rule counts the minutes of the user's interval
  // itself. Turning the rule on starts that count again from zero.
  periodic_.SetInterval(static_cast<int>(PeriodicRule::kMinuteMs));
  periodicRule_.ResetCounter();
  // Turning the periodic box on does not start the timer while the master switch is off.
  periodic_.SetEnabled(enabled_);
}

void OptimizerControl::RunRule(std::int64_t amountMB) {
  switch (tab_.RulesAction()) {
    case RuleAction::MemoryRun:
      // As a rule's run, it shows no message when there is nothing to do.
      DefragMemoryNow(amountMB, RunOrigin::Rule);
      return;
    case RuleAction::TrimWorkingSets:
      // The rules pass false here, where the tab's buttons pass true through Trim.
      trim_.Run(TrimKind::WorkingSets, false);
      return;
    case RuleAction::PurgeStandbyList:
      trim_.Run(TrimKind::StandbyList, false);
      return;
  }
}

void OptimizerControl::SetReport(const std::string& tip) {
  runCountTip_ = tip;
  host_.Report(tip);
}

}  // namespace optimizer
