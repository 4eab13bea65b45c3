// The sampling tick of the main window and the processor bars it fills.
#include <algorithm>

#include "app/main_window/form5.h"
#include "monitor/cpu_layout.h"
#include "monitor/graphs.h"
#include "monitor/uptime.h"
#include "ui/app.h"

namespace app {
namespace {

// Processor bars and their labels in processor order.
constexpr int kCpuBars[] = {0, 4, 6, 7};
constexpr int kCpuLabels[] = {0, 1, 7, 6};

// Writes a bar only when it would show something else: each write repaints it.
void ShowOnBar(controls::vkBar& bar, double value) {
  if (bar.Value() != value) bar.SetValue(value);
}

}  // namespace

void Form5::ArrangeCpuBars() {
  monitor::CpuBarsLayout designed;
  for (int i = 0; i < 4; ++i) {
    const controls::vkBar& bar = vkBar1[kCpuBars[i]];
    const ui::Label& label = Label30[kCpuLabels[i]];
    designed.bars[static_cast<std::size_t>(i)] = {bar.Left(), bar.Top(), bar.Width(), bar.Visible()};
    designed.labels[static_cast<std::size_t>(i)] = {label.Left(), label.Top(), label.Width(), label.Visible()};
  }
  designed.label3Top = Label3.Top();
  const monitor::CpuBarsLayout arranged = monitor::ArrangeCpuBars(designed, CpuCount);
  for (int i = 0; i < 4; ++i) {
    const monitor::ControlPlace& bar = arranged.bars[static_cast<std::size_t>(i)];
    const monitor::ControlPlace& label = arranged.labels[static_cast<std::size_t>(i)];
    controls::vkBar& barControl = vkBar1[kCpuBars[i]];
    ui::Label& labelControl = Label30[kCpuLabels[i]];
    barControl.Move(bar.left, bar.top, bar.width, barControl.Height());
    barControl.SetVisible(bar.visible);
    labelControl.Move(label.left, label.top, label.width, labelControl.Height());
    labelControl.SetVisible(label.visible);
  }
  Label3.SetTop(arranged.label3Top);
}

void Form5::DrawGraphs() {
  monitor::GraphPictures pictures;
  for (int i = 0; i < 4; ++i) pictures.performance[static_cast<std::size_t>(i)] = &Picture2[i];
  const monitor::GraphScales scales{TotalMemoryMB, memory_.totalSwapKB >= 1 ? memory_.totalSwapKB / 1024 : 0};
  if (GraphStyleBars) {
    monitor::DrawGraphsBars(pictures, GridColor, Histories, scales);
  } else {
    monitor::DrawGraphsLines(pictures, GridColor, Histories, scales);
  }
}

void Form5::Combo4_Click() {
  // The drawing routines pick the pen for the style; the next tick shows it.
  GraphStyleBars = Combo4.ListIndex() != 1;
}

void Form5::Timer1_Timer() {
  // 1, 2. Blocked while loading; never overlaps itself.
  if (!Timer1.Tag.empty()) return;
  Timer1.SetEnabled(false);
  if (ExitRequested) return;

  // 3, 4. Processors and the total.
  cpuCounters_.CollectCpuCounters();
  int perProcessor[4] = {};
  for (int n = 0; n < std::min(CpuCount, 4); ++n) perProcessor[n] = cpuCounters_.ReadCpuCounter(n);
  if (!cpuUsage_) cpuUsage_.emplace(platform_.system);
  const int total = std::clamp(cpuUsage_->CurrentCPUUsage(), 0, 100);
  CpuUsage = total;
  // 5, 7.
  Label3.SetCaption(LanguageText("7"));
  Histories.CpuHistory.Push(total);
  if (ExitRequested) return;

  // 8.
  if (UiUpdatesEnabled) {
    for (int n = 0; n < std::min(CpuCount, 4); ++n) ShowOnBar(vkBar1[kCpuBars[n]], perProcessor[n]);
    StatusLbl[0].SetCaption(" " + LanguageText("67") + " " + monitor::UptimeText(platform_.system.TickCount()));
  }

  // 9, 10. The busiest fixed drive.
  int disk = 0;
  for (std::size_t i = 0; i < disks_.FixedDriveSamples().size(); ++i) {
    disk = std::max(disk, disks_.DiskActivity(i));
    if (ExitRequested) return;
  }
  Histories.DiskHistory.Push(disk);
  if (UiUpdatesEnabled) ShowOnBar(vkBar1[5], disk);

  // 11.
  UpdateScaleLabels();
  monitor::UpdateMemoryAndScore(platform_.system, TotalMemoryMB, Histories.CpuHistory.At(0),
                                Histories.DiskHistory.At(0), memory_);
  if (ExitRequested) return;

  // 12, 13. Physical memory.
  const std::int64_t freeMB = memory_.freePhysicalKB / 1024;
  Label15[1].SetCaption(std::to_string(freeMB) + " MB");
  const std::int64_t usedMB = TotalMemoryMB - freeMB;
  if (UiUpdatesEnabled) ShowOnBar(vkBar1[1], static_cast<double>(usedMB));
  Histories.MemoryHistory.Push(static_cast<monitor::History::Sample>(usedMB));
  if (ExitRequested) return;

  // 14, 15. Swap.
  std::int64_t totalSwapMB = 0, usedSwapMB = 0;
  if (memory_.totalSwapKB >= 1) {
    totalSwapMB = memory_.totalSwapKB / 1024;
    usedSwapMB = (memory_.totalSwapKB - memory_.freeSwapKB) / 1024;
  }
  Label16[0].SetCaption(std::to_string(totalSwapMB) + " MB");
  Label7.SetCaption(LanguageText("11"));
  Label16[1].SetCaption(std::to_string(totalSwapMB - usedSwapMB) + " MB");
  if (ExitRequested) return;
  if (UiUpdatesEnabled) {
    if (vkBar1[2].Max() != static_cast<double>(totalSwapMB)) vkBar1[2].SetMax(static_cast<double>(totalSwapMB));
    ShowOnBar(vkBar1[2], static_cast<double>(usedSwapMB));
  }
  Histories.SwapHistory.Push(static_cast<monitor::History::Sample>(usedSwapMB));
  if (ExitRequested) return;

  // 16.
  if (UiUpdatesEnabled) {
    DrawGraphs();
    Label8.SetCaption(LanguageText("12") + std::to_string(memory_.ResourceScore) + "%");
  }

  // 17.
  DrawTrayIcons(total, freeMB);
  if (ExitRequested) return;

  // 18.
  CheckFreeMemoryThreshold(total, freeMB);

  // 19. A handler that ran meanwhile may have asked to exit.
  if (ExitRequested) {
    Unload();
    ui::EndProgram();
  } else {
    Timer1.SetEnabled(true);
  }
}

}  // namespace app
