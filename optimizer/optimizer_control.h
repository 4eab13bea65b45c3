#pragma once
// The memory optimizer as the program runs it: the master switch, the two
// rules that start runs by themselves, runs and trims on the user's command,
// and the options tab that edits their values. What it shows outside its own
// tab and progress window (the tray's entries and tip, the sound option, the
// sampling) goes through an OptimizerControlHost.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/vk_bar.h"
#include "i18n/language_texts.h"
#include "optimizer/form2.h"
#include "optimizer/memory_optimizer.h"
#include "optimizer/optimizer_tab.h"
#include "optimizer/rules.h"
#include "optimizer/trim_command.h"
#include "platform/memory.h"
#include "platform/memory_trim.h"
#include "platform/system_figures.h"
#include "ui/timer.h"

namespace optimizer {

// The user's choices for a run, read when it starts.
struct RunChoices {
  bool progress = false;
  bool sound = false;
  std::string soundFile;
};

// The progress window takes the main window's look.
struct ProgressLook {
  ui::Color back = 0;
  ui::Color text = 0;
  const controls::vkBar* bar = nullptr;
};

class OptimizerControlHost {
 public:
  virtual ~OptimizerControlHost() = default;
  // The last sample's free physical memory, and a fresh CPU reading.
  virtual std::int64_t FreeMemoryKB() = 0;
  virtual int ReadCpuUsage() = 0;
  // The sampling timer: off for the length of a run.
  virtual void SetSampling(bool on) = 0;
  virtual RunChoices Choices() = 0;
  virtual ProgressLook Look() = 0;
  virtual bool PlaySound(const std::string& file) = 0;
  // The switch changed; `caption` is what the tray's switch entry says now.
  virtual void SwitchChanged(bool on, const std::string& caption) = 0;
  // The main tray icon's tip after a run, or after a rule's trim.
  virtual void Report(const std::string& tip) = 0;
};

struct OptimizerSystem {
  platform::Memory& memory;
  platform::SystemFigures& figures;
  platform::MemoryTrim& trim;
};

class OptimizerControl {
 public:
  // `periodic` is the timer of the periodic rule, which counts minutes.
  OptimizerControl(const OptimizerSystem& system, OptimizerTab& tab, ui::Timer& periodic,
                   const i18n::LanguageTexts& texts, OptimizerControlHost& host);
  ~OptimizerControl();

  // Frees `amountMB` of physical memory now (see MemoryOptimizer).
  RunOutcome DefragMemoryNow(std::int64_t amountMB, RunOrigin origin);
  // The tab's ranges follow the memory's size.
  void SetMemorySize(std::int64_t totalMemoryMB) { tab_.SetRanges(totalMemoryMB); }
  // "Free up now": the tab's amount, if it is one within the memory's size.
  RunOutcome FreeUpNow(std::int64_t totalMemoryMB);
  // The amount as the tab shows it, for the tray entry's caption; raised
  // when the user changes it.
  const std::string& FreeUpAmountText() const { return tab_.FreeUpAmountText(); }
  std::function<void()> OnFreeUpAmountChange;
  void Trim(TrimKind kind) { trim_.Run(kind, true); }
  const MemoryOptimizer& Optimizer() const { return optimizer_; }
  TrimCommand& Trimming() { return trim_; }

  // Automatic optimization on or off; the tray's "Disable"/"Enable" entry
  // and the tab's box run the toggle.
  bool Enabled() const { return enabled_; }
  void Toggle();
  // The caption the tray's switch entry shows now, and the main tray icon's
  // tip after the last run (empty before the first).
  const std::string& SwitchEntryCaption() const { return switchEntryCaption_; }
  const std::string& RunCountTip() const { return runCountTip_; }

  // The threshold rule, at the end of every sampling tick; the tick also
  // keeps the paging at hand that a trim compares its cost with.
  void CheckThreshold(int cpuUsage, std::int64_t freeMB, bool exitRequested);
  // The periodic rule's minute.
  void PeriodicTick();
  // Everything stops at exit: no rule may start a run while settings are written.
  void Stop() { periodic_.SetEnabled(false); }
  void CloseProgress();

 private:
  class RunHostOf;
  void RunRule(std::int64_t amountMB);
  void PeriodicSwitched();
  void SetReport(const std::string& tip);

  OptimizerTab& tab_;
  ui::Timer& periodic_;
  const i18n::LanguageTexts& texts_;
  OptimizerControlHost& host_;
  platform::SystemFigures& figures_;
  std::unique_ptr<RunHostOf> runHost_;
  MemoryOptimizer optimizer_;
  TrimCommand trim_;
  ThresholdRule thresholdRule_;
  PeriodicRule periodicRule_;
  std::unique_ptr<Form2> progress_;  // made on first use
  bool enabled_ = true;
  std::string switchEntryCaption_;
  std::string runCountTip_;
};

}  // namespace optimizer
