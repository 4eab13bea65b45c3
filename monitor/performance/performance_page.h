#pragma once
// The performance page, Frame1(0): the processor, disk, memory and swap bars
// with their figures, the four history graphs with their scales, and the
// free-resources score.
#include <array>
#include <cstdint>

#include "controls/vk_bar.h"
#include "i18n/language_texts.h"
#include "monitor/history.h"
#include "monitor/sample.h"
#include "pages/page.h"
#include "pages/run_state.h"
#include "ui/controls.h"

namespace monitor {

// Where the graphs stand: width G, height K and gap V of the layout rules.
struct GraphGeometry {
  int width = 0;
  int height = 0;
  int gap = 0;
  bool operator==(const GraphGeometry&) const = default;
};
GraphGeometry GraphGeometryFor(const pages::PageLayout& layout);

class PerformancePage final : public pages::Page {
 public:
  PerformancePage(ui::Frame& page, const pages::RunState& state, const i18n::LanguageTexts& texts,
                  const Histories& histories);

  // Bars that show whole numbers, the processor bars for the processors
  // shown, and the memory bar's range.
  void Open();
  // The memory size and the swap size beside their captions and scales.
  void ShowTotals(std::int64_t totalMemoryMB, std::int64_t totalSwapMB);
  void SetGraphStyleBars(bool bars) { graphStyleBars_ = bars; }
  // The monitor window's CPU and memory graphs while it is open (null when
  // closed): drawn with the page's own graphs.
  void SetMonitorGraphs(ui::PictureBox* cpu, ui::PictureBox* memory) { monitorGraphs_ = {cpu, memory}; }
  bool GraphStyleBars() const { return graphStyleBars_; }
  // The graphs' grid; a skin may change it.
  ui::Color GridColor() const { return gridColor_; }

  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  void ShowSample(const Sample& sample) override;
  void TakeSkinColours(const skins::KeptColours& kept) override { gridColor_ = kept.grid; }
  void LoadSettings(const settings::Settings& stored) override { graphStyleBars_ = stored.graphStyleBars; }
  void SaveSettings(settings::Settings& into) const override { into.graphStyleBars = graphStyleBars_; }

  ui::Label Label3;
  ui::ControlArray<ui::Label> Label30;
  ui::ControlArray<controls::vkBar> vkBar1;
  ui::Label Label29;
  ui::Label Label4;
  ui::Label Label5;
  ui::Label Label6;
  ui::Label Label7;
  ui::ControlArray<ui::Label> Label15;
  ui::ControlArray<ui::Label> Label16;
  ui::ControlArray<ui::PictureBox> Picture2;
  ui::ControlArray<ui::Label> Label21;
  ui::Label Label8;

 private:
  void PlaceGraphs(const pages::PageLayout& layout);
  void PlaceBars(const pages::PageLayout& layout);
  void ArrangeCpuBars();
  void DrawGraphs(const Sample& sample);

  ui::Frame& page_;
  const pages::RunState& state_;
  const i18n::LanguageTexts& texts_;
  const Histories& histories_;
  bool graphStyleBars_ = true;
  ui::Color gridColor_ = 0x008000;
  std::array<ui::PictureBox*, 2> monitorGraphs_{};
};

}  // namespace monitor
