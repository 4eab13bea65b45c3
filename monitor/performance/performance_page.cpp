/*
 * Lays out the performance page and fills it on each tick. The constructor sets colours, fonts and
 * starting captions, and Open sets the bar ranges and fits the processor bars to the processor
 * count. ApplyLayout places the graphs, then the bars, then refits the processor bars, and each
 * step reads positions that the one before it wrote. ShowSample writes bars, figures and captions
 * from one Sample, then redraws the four graphs from the shared histories in bar or line style.
 */
#include "monitor/performance/performance_page.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "monitor/cpu_layout.h"
#include "monitor/graphs.h"

namespace monitor {
namespace {

// Language keys of the texts the page writes every tick.
constexpr std::string_view kCpuUsageKey = "7";
constexpr std::string_view kSwapUsedKey = "11";
constexpr std::string_view kScoreKey = "12";

// Twips.
constexpr int kGraphsTop = 360;
constexpr int kGraphRightMargin = 240;
constexpr int kCpuScaleGap = 40;
constexpr int kScaleWidth = 600, kScaleHeight = 200;
constexpr int kBarLeft = 240, kBarHeight = 300, kBarBeforeScale = 240;
constexpr int kCaptionHeight = 255, kCaptionStep = 300, kCpuLabelWidth = 600;
constexpr int kFigureWidth = 1200;
constexpr int kScoreAboveBottom = 640;

// The graph pictures from top to bottom: CPU, disk, memory, swap.
constexpr int kGraphOrder[] = {0, 3, 1, 2};
// Upper and lower scale label of each graph picture.
constexpr int kScaleLabels[4][2] = {{7, 6}, {0, 2}, {5, 3}, {8, 9}};
// Processor bars and their labels in processor order.
constexpr int kCpuBars[] = {0, 4, 6, 7};
// Label30 holds entries 0, 1, 6 and 7, and vkBar1 holds 0, 1, 2, 4, 5, 6 and 7; of the bars, 1 is
// memory, 2 is swap and 5 is disk.
constexpr int kCpuLabels[] = {0, 1, 7, 6};

// Writes a bar only when it would show something else: each write repaints it.
void ShowOnBar(controls::vkBar& bar, double value) {
  // The comparison is exact, so any change in the value, however small, causes a write.
  if (bar.Value() != value) bar.SetValue(value);
}

int WholeTwips(double twips) { return static_cast<int>(common::RoundHalfEven(twips)); }

}  // namespace

GraphGeometry GraphGeometryFor(const pages::PageLayout& layout) {
  if (!layout.maximized) return {2000, 800, 560};
  // Maximized, the graphs take 45% of the width, an eighth of the height, and a tenth of the
  // height less 1000 as the gap; for example, 12000 by 9000 gives {5400, 1125, 800}.
  return {WholeTwips(layout.width * 0.45), WholeTwips(layout.height / 8.0), WholeTwips((layout.height - 1000) / 10.0)};
}

PerformancePage::PerformancePage(ui::Frame& page, const pages::RunState& state, const i18n::LanguageTexts& texts,
                                 const Histories& histories)
    : Label3{page, "Label3"},
      Label30{page, "Label30", {0, 1, 6, 7}},
      vkBar1{page, "vkBar1", {0, 1, 2, 4, 5, 6, 7}},
      Label29{page, "Label29"},
      Label4{page, "Label4"},
      Label5{page, "Label5"},
      Label6{page, "Label6"},
      Label7{page, "Label7"},
      Label15{page, "Label15", {0, 1}},
      Label16{page, "Label16", {0, 1}},
      Picture2{page, "Picture2", {0, 1, 2, 3}},
      Label21{page, "Label21", {0, 2, 3, 5, 6, 7, 8, 9}},
      Label8{page, "Label8"},
      page_(page),
      state_(state),
      texts_(texts),
      histories_(histories) {
  // kGraphOrder visits all four pictures, so each graph gets a black background and a green pen.
  for (int picture : kGraphOrder) {
    Picture2[picture].SetBorder(false);
    Picture2[picture].SetBackColor(ui::Rgb(0, 0, 0));
    Picture2[picture].SetForeColor(0x00BF00);
  }
  Label21.ForEach([](ui::Label& scale) {
    scale.SetFont(ui::Font{"Arial", 7});
    scale.SetAlignment(ui::Alignment::Right);
    scale.SetTransparent(true);
  });
  for (const auto& labels : kScaleLabels) {
    Label21[labels[0]].SetCaption("100");
    Label21[labels[1]].SetCaption("0");
  }
  // Label21[0] is the memory graph's upper scale and Label21[5] is the swap graph's; ShowTotals
  // overwrites both with the real totals.
  Label21[0].SetCaption("8979");
  Label21[5].SetCaption("256");
  Label3.SetCaption("CPU Usage");
  Label3.SetTransparent(true);
  const char* cpuCaptions[] = {"-Cpu1:", "-Cpu2:", "-Cpu3:", "-Cpu4:"};
  for (int i = 0; i < 4; ++i) {
    // Captions go on in processor order through kCpuLabels, so "-Cpu3:" lands on Label30[7].
    Label30[kCpuLabels[i]].SetCaption(cpuCaptions[i]);
    Label30[kCpuLabels[i]].SetTransparent(true);
  }
  for (auto [label, text] : {std::pair<ui::Label*, const char*>{&Label29, "Disk Activity"}, {&Label4, "Total Memory"},
                             {&Label5, "Free Memory"}, {&Label6, "Swap Memory"}, {&Label7, "Swap Memory Used"}}) {
    label->SetCaption(text);
    label->SetTransparent(true);
  }
  // The figures are right-aligned because PlaceBars fixes their right edges, and changing digit
  // counts then grow leftward.
  for (ui::Label* figure : {&Label15[0], &Label15[1], &Label16[0], &Label16[1]}) {
    figure->SetAlignment(ui::Alignment::Right);
    figure->SetTransparent(true);
  }
  Label8.SetTransparent(true);
}

void PerformancePage::Open() {
  vkBar1.ForEach([](controls::vkBar& bar) {
    bar.SetDecimals(0);
    bar.SetMin(0);
  });
  // The four processor bars and the disk bar show percentages; the memory and swap bars, 1 and 2,
  // get their ranges from ShowTotals and ShowSample.
  for (int bar : {0, 4, 6, 7, 5}) {
    vkBar1[bar].SetMax(100);
    vkBar1[bar].SetValue(0);
  }
  // Fits the processor bars to state_.CpuCount from their current positions.
  ArrangeCpuBars();
}

void PerformancePage::ShowTotals(std::int64_t totalMemoryMB, std::int64_t totalSwapMB) {
  Label15[0].SetCaption(std::to_string(totalMemoryMB) + " MB");
  // The memory graph's upper scale label shows the memory total.
  Label21[0].SetCaption(std::to_string(totalMemoryMB));
  Label21[5].SetCaption(std::to_string(totalSwapMB));
  // The range is written only when the total changes, as with ShowOnBar, because each write
  // repaints the bar.
  if (vkBar1[1].Max() != static_cast<double>(totalMemoryMB)) vkBar1[1].SetMax(static_cast<double>(totalMemoryMB));
}

// The order is required: PlaceBars reads Label21[7] and the picture tops that PlaceGraphs sets,
// and ArrangeCpuBars starts from the processor bar positions that PlaceBars has just restored.
void PerformancePage::ApplyLayout(const pages::PageLayout& layout) {
  PlaceGraphs(layout);
  PlaceBars(layout);
  ArrangeCpuBars();
  // Every bar paints itself again at its new size.
  vkBar1.ForEach([](controls::vkBar& bar) {
    // Writing back the current value makes a visible bar repaint at its new size; hidden bars are
    // skipped.
    if (bar.Visible()) bar.SetValue(bar.Value());
  });
}

void PerformancePage::PlaceGraphs(const pages::PageLayout& layout) {
  const GraphGeometry graph = GraphGeometryFor(layout);
  // The graphs keep 240 twips from the right edge; with a width of 12000 and not maximized,
  // graphLeft = 12000 - 240 - 2000 = 9760 and cpuScaleLeft = 9760 - 40 - 600 = 9120.
  const int graphLeft = layout.width - kGraphRightMargin - graph.width;
  const int cpuScaleLeft = graphLeft - kCpuScaleGap - kScaleWidth;
  for (int row = 0; row < 4; ++row) {
    const int picture = kGraphOrder[row];
    // Row tops step by height plus gap; not maximized, that gives 360, 1720, 3080 and 4440.
    const int graphTop = kGraphsTop + row * (graph.height + graph.gap);
    Picture2[picture].Move(graphLeft, graphTop, graph.width, graph.height);
    ui::Label& upper = Label21[kScaleLabels[picture][0]];
    ui::Label& lower = Label21[kScaleLabels[picture][1]];
    // Only the CPU graph's upper label stands out at cpuScaleLeft; the other upper labels touch
    // their graph's left edge, and every lower label sits at cpuScaleLeft against its graph's
    // bottom.
    upper.Move(row == 0 ? cpuScaleLeft : graphLeft - kScaleWidth, graphTop, kScaleWidth, kScaleHeight);
    lower.Move(cpuScaleLeft, graphTop + graph.height - kScaleHeight, kScaleWidth, kScaleHeight);
  }
}

void PerformancePage::PlaceBars(const pages::PageLayout& layout) {
  // R: the left of the upper CPU scale label.
  const int scaleLeft = Label21[7].Left();
  // Processor bars as designed in two rows of two; ArrangeCpuBars then fits
  // them to the processors shown.
  const int barWidth = (scaleLeft - 2 * kCpuLabelWidth - 480) / 2;
  const int firstRowTop = kGraphsTop + 360, secondRowTop = firstRowTop + kBarHeight + 100;
  Label3.Move(kBarLeft, kGraphsTop, 3000, kCaptionHeight);
  // With scaleLeft 9120, barWidth = (9120 - 1200 - 480) / 2 = 3720, so the second column's label
  // starts at 240 + 600 + 40 + 3720 + 60 = 4660 and its bar spans 5300 to 9020.
  for (int i = 0; i < 4; ++i) {
    const int rowTop = i < 2 ? firstRowTop : secondRowTop;
    const int labelLeft = kBarLeft + (i % 2) * (kCpuLabelWidth + 40 + barWidth + 60);
    Label30[kCpuLabels[i]].Move(labelLeft, rowTop + 30, kCpuLabelWidth, kCaptionHeight);
    vkBar1[kCpuBars[i]].Move(labelLeft + kCpuLabelWidth + 40, rowTop, barWidth, kBarHeight);
  }

  // Disk, memory and swap bars sit on the bottom line of their graphs.
  const int wideWidth = scaleLeft - kBarBeforeScale - kBarLeft;
  // A bar's bottom sits 40 twips above its graph's bottom; the disk graph at top 1720, height 800,
  // puts the disk bar's top at 2180.
  const auto barTop = [this](int picture) {
    return Picture2[picture].Top() + Picture2[picture].Height() - 40 - kBarHeight;
  };
  vkBar1[5].Move(kBarLeft, barTop(3), wideWidth, kBarHeight);
  vkBar1[1].Move(kBarLeft, barTop(1), wideWidth, kBarHeight);
  vkBar1[2].Move(kBarLeft, barTop(2), wideWidth, kBarHeight);
  struct Caption {
    ui::Label& label;
    int bar;
    int rowsAbove;
  };
  // Captions stack above their bar at 300 twips a row: Total Memory and Swap Memory two rows up,
  // and Free Memory, Swap Memory Used and Disk Activity one row up.
  for (const Caption& caption : {Caption{Label29, 5, 1}, Caption{Label4, 1, 2}, Caption{Label5, 1, 1},
                                 Caption{Label6, 2, 2}, Caption{Label7, 2, 1}}) {
    caption.label.Move(kBarLeft, vkBar1[caption.bar].Top() - kCaptionStep * caption.rowsAbove, 2400, kCaptionHeight);
  }
  // The figures end where the bars end, on their captions' rows.
  for (auto [figure, row] : {std::pair<ui::Label*, ui::Label*>{&Label15[0], &Label4}, {&Label15[1], &Label5},
                             {&Label16[0], &Label6}, {&Label16[1], &Label7}}) {
    // Each figure shares the top of its caption, so figures are placed only after the captions
    // have moved.
    figure->Move(wideWidth - kFigureWidth, row->Top(), kFigureWidth, kCaptionHeight);
  }
  // The score line keeps 640 twips above the page's bottom edge, whatever the height.
  Label8.Move(kBarLeft, layout.height - kScoreAboveBottom, 4000, kCaptionHeight);
}

void PerformancePage::ArrangeCpuBars() {
  CpuBarsLayout designed;
  for (int i = 0; i < 4; ++i) {
    const controls::vkBar& bar = vkBar1[kCpuBars[i]];
    const ui::Label& label = Label30[kCpuLabels[i]];
    // The designed layout is whatever positions the controls hold now.
    designed.bars[static_cast<std::size_t>(i)] = {bar.Left(), bar.Top(), bar.Width(), true};
    designed.labels[static_cast<std::size_t>(i)] = {label.Left(), label.Top(), label.Width(), true};
  }
  designed.label3Top = Label3.Top();
  // One or two processors: a bar alone in its row reaches to 240 twips before R.
  designed.wideBarWidth = Label21[7].Left() - kBarBeforeScale - designed.bars[0].left;
  // The qualifier calls the free function of this name and not this member.
  const CpuBarsLayout arranged = monitor::ArrangeCpuBars(designed, state_.CpuCount);
  for (int i = 0; i < 4; ++i) {
    const ControlPlace& bar = arranged.bars[static_cast<std::size_t>(i)];
    const ControlPlace& label = arranged.labels[static_cast<std::size_t>(i)];
    controls::vkBar& barControl = vkBar1[kCpuBars[i]];
    ui::Label& labelControl = Label30[kCpuLabels[i]];
    // Only left, top, width and visibility come from the arrangement; heights keep their current
    // value.
    barControl.Move(bar.left, bar.top, bar.width, barControl.Height());
    barControl.SetVisible(bar.visible);
    labelControl.Move(label.left, label.top, label.width, labelControl.Height());
    labelControl.SetVisible(label.visible);
  }
  Label3.SetTop(arranged.label3Top);
}

void PerformancePage::ShowSample(const Sample& sample) {
  // Captions are read from the language texts on every tick, so a language change shows at the
  // next sample.
  Label3.SetCaption(texts_.Text(kCpuUsageKey));
  // Only the first CpuCount processor bars, and never more than four, get values; the others keep
  // their last value.
  for (int n = 0; n < std::min(state_.CpuCount, 4); ++n)
    ShowOnBar(vkBar1[kCpuBars[n]], sample.perCpu[static_cast<std::size_t>(n)]);
  ShowOnBar(vkBar1[5], sample.disk);
  // ShowTotals runs before the memory bar's write, so its range already matches the total when the
  // used figure arrives.
  ShowTotals(sample.totalMB, sample.totalSwapMB);

  Label15[1].SetCaption(std::to_string(sample.freeMB) + " MB");
  ShowOnBar(vkBar1[1], static_cast<double>(sample.usedMB));

  Label16[0].SetCaption(std::to_string(sample.totalSwapMB) + " MB");
  Label7.SetCaption(texts_.Text(kSwapUsedKey));
  // The caption reads "used", as the bar beside it shows.
  Label16[1].SetCaption(std::to_string(sample.usedSwapMB) + " MB");
  // totalSwapMB is 0 without a page file, and then the swap bar's range becomes 0 to 0 with 0
  // used.
  if (vkBar1[2].Max() != static_cast<double>(sample.totalSwapMB))
    vkBar1[2].SetMax(static_cast<double>(sample.totalSwapMB));
  ShowOnBar(vkBar1[2], static_cast<double>(sample.usedSwapMB));

  DrawGraphs(sample);
  // The score text is the key 12 text followed by the number and a percent sign, such as "42%".
  Label8.SetCaption(texts_.Text(kScoreKey) + std::to_string(sample.resourceScore) + "%");
}

void PerformancePage::DrawGraphs(const Sample& sample) {
  GraphPictures pictures;
  // Pictures are passed by index and not in display order; the monitor window's graphs may be null
  // while it is closed.
  for (int i = 0; i < 4; ++i) pictures.performance[static_cast<std::size_t>(i)] = &Picture2[i];
  pictures.monitor = monitorGraphs_;
  const GraphScales scales{sample.totalMB, sample.totalSwapMB};
  if (graphStyleBars_) {
    DrawGraphsBars(pictures, gridColor_, histories_, scales);
  } else {
    DrawGraphsLines(pictures, gridColor_, histories_, scales);
  }
}

}  // namespace monitor
