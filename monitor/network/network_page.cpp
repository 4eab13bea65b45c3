/*
 * Runs the network page. It lists the interfaces in Combo5 and keeps the chosen one by index and
 * identity. On each Timer3 tick it rereads the table, feeds the chosen row's counters to
 * NetworkMeter, writes the rate, peak and packet figures, and redraws the graph. Choosing an entry
 * resets the meter and runs a tick at once. ApplyLayout places every control in twips from the
 * page's size.
 */
#include "monitor/network/network_page.h"

#include <algorithm>
#include <utility>

#include "pages/append_step.h"
#include "ui/app.h"
#include "ui/form.h"

namespace monitor {
namespace {

// Digits are grouped, and at least one integer digit is shown with no decimals.
constexpr std::string_view kRateFormat = "###,###,###,###,#0";

// Twips. The figures stand in rows under the combo, the graph under them.
constexpr int kMargin = 240;
constexpr int kComboTop = 240, kComboHeight = 315;
constexpr int kButtonWidth = 375, kButtonRightGap = 420, kComboButtonGap = 120;
constexpr int kRowsTop = 780, kRowStep = 285, kRowHeight = 255;
constexpr int kCaptionWidth = 2700, kKBpsLeft = 3060, kKBpsWidth = 1800, kKbpsLeft = 5000, kKbpsWidth = 1900;
constexpr int kGraphLeft = 840, kGraphRightGap = 730, kGraphTopGap = 240, kLegendHeight = 480;
constexpr int kUnitGap = 40, kUnitWidth = 500;
constexpr int kSquareSize = 150, kLegendWidth = 1400;
// Twips between neighbouring samples. The bars match HistoryLast's 30 twips, and the lines are
// spread wider.
constexpr int kBarStepTwips = 30, kLineStepTwips = 45;
// Even a zero rate draws a bar 10 twips tall.
constexpr int kShortestBarTwips = 10;

}  // namespace

int LocateAdapter(const CInterfaces& interfaces, const ChosenAdapter& chosen) {
  // A stored identity wins over the index. If no row has it, the result is 0 and the adapter
  // counts as missing.
  if (!chosen.identity.empty()) return interfaces.Find(chosen.identity);
  // An index without an identity is used only while it is within the table.
  if (chosen.index != 0) return chosen.index >= 1 && chosen.index <= interfaces.Count() ? chosen.index : 0;
  // Nothing chosen yet: the loopback carries no traffic worth watching and
  // the table lists it first, so the first interface that is up and real.
  for (int i = 1; i <= interfaces.Count(); ++i) {
    const platform::InterfaceRow& row = interfaces.Item(i)->Row;
    if (row.up && row.type != kLoopbackType) return i;
  }
  // When every interface is down or a loopback, the first one is taken. An empty table gives 0.
  return interfaces.Count() >= 1 ? 1 : 0;
}

NetworkPage::NetworkPage(ui::Frame& page, const pages::RunState& state, platform::Network& network,
                         platform::SystemFigures& clock, Histories& histories, ui::Timer& Timer3,
                         const common::NumberSeparators& separators)
    : Combo5{page, "Combo5"},
      Command8{page, "Command8"},
      Picture_Net{page, "Picture_Net"},
      Label21{page, "Label21", {10, 11}},
      Label30{page, "Label30", {2, 3, 4, 5}},
      Label34{page, "Label34"},
      Label33{page, "Label33"},
      Label36{page, "Label36"},
      Label35{page, "Label35"},
      Label17{page, "Label17"},
      Label31{page, "Label31"},
      Label40{page, "Label40"},
      Label41{page, "Label41"},
      Label32{page, "Label32"},
      Label39{page, "Label39"},
      Label48{page, "Label48"},
      Label54{page, "Label54"},
      Label50{page, "Label50"},
      Label52{page, "Label52"},
      Label49{page, "Label49"},
      Label53{page, "Label53"},
      Label47{page, "Label47"},
      Label45{page, "Label45"},
      Label43{page, "Label43"},
      Label42{page, "Label42"},
      Label46{page, "Label46"},
      Label44{page, "Label44"},
      Label37{page, "Label37"},
      Label38{page, "Label38"},
      Label51{page, "Label51", {0, 1}},
      page_(page),
      state_(state),
      network_(network),
      clock_(clock),
      histories_(histories),
      timer3_(Timer3),
      separators_(separators),
      ipHelper_(network) {
  timer3_.OnTimer = [this] { Timer3_Timer(); };
  Combo5.SetStyle(ui::ComboBox::Style::DropDownList);
  Combo5.OnClick = [this] { Combo5_Click(); };
  Command8.SetCaption("R");
  Command8.SetToolTipText("Refresh Adapters");
  // Refresh rebuilds the helper and the list, then moves the focus to the graph.
  Command8.OnClick = [this] {
    FillAdapterList();
    Picture_Net.SetFocus();
  };
  Picture_Net.SetBorder(false);
  Picture_Net.SetBackColor(ui::Rgb(0, 0, 0));
  // Label21 holds elements 10 and 11: the scale figure at the graph's top left and its unit.
  Label21.ForEach([](ui::Label& label) {
    label.SetFont(ui::Font{"Arial", 7});
    label.SetTransparent(true);
  });
  Label21[10].SetAlignment(ui::Alignment::Right);
  Label21[10].SetCaption("10");
  Label21[11].SetCaption("KB/s");
  Label37.SetCaption("Download");
  Label38.SetCaption("Upload");
  for (ui::Label* label : {&Label34, &Label33, &Label36, &Label35, &Label17, &Label31, &Label40, &Label41,
                           &Label32, &Label39, &Label30[3], &Label37, &Label38})
    label->SetTransparent(true);
  for (ui::Label* figure : {&Label48, &Label54, &Label30[4], &Label30[5], &Label50, &Label52, &Label49, &Label53}) {
    figure->SetAlignment(ui::Alignment::Right);
    figure->SetTransparent(true);
  }
  for (ui::Label* figure : {&Label47, &Label30[2], &Label45, &Label43, &Label42, &Label46, &Label44})
    figure->SetTransparent(true);
  // The legend squares show the current download and upload colours.
  ShowLineColours();
}

void NetworkPage::TakeSkinColours(const skins::KeptColours& kept) {
  gridColor_ = kept.grid;
  downloadColor_ = kept.download;
  uploadColor_ = kept.upload;
  ShowLineColours();
}

void NetworkPage::LoadSettings(const settings::Settings& stored) {
  graphStyleBars_ = stored.graphStyleBars;
  // Both the index and the identity are kept, so LocateAdapter can still find the adapter after
  // the table order changes.
  chosen_ = ChosenAdapter{stored.curIndexAdapter, stored.curAdapterIdentity};
}

void NetworkPage::SaveSettings(settings::Settings& into) const {
  into.curIndexAdapter = chosen_.index;
  into.curAdapterIdentity = chosen_.identity;
}

void NetworkPage::AfterEachChoice(const std::function<void()>& step) { pages::AppendStep(Combo5.OnClick, step); }

void NetworkPage::ShowLineColours() {
  Label51[0].SetBackColor(downloadColor_);
  Label51[1].SetBackColor(uploadColor_);
}

void NetworkPage::FillAdapterList() {
  // A fresh helper starts with both byte counters at 0 before the table is read again.
  ipHelper_.emplace(network_);
  interfaces_ = ipHelper_->Interfaces(chosen_.index);
  // While refilling_ is set, Combo5_Click ignores any click raised by Clear and AddItem.
  refilling_ = true;
  Combo5.Clear();
  for (const CInterface& item : interfaces_) Combo5.AddItem(item.InterfaceDescription);
  refilling_ = false;
  const int place = LocateAdapter(interfaces_, chosen_);
  // Choosing the entry runs the combo's click: a fresh start on it.
  if (place >= 1) Combo5.SetListIndex(place - 1);
}

void NetworkPage::Combo5_Click() {
  const int entry = Combo5.ListIndex();
  // An entry of -1 means nothing is selected.
  if (refilling_ || entry < 0) return;
  // The reset comes before the tick below, so the new adapter's first reading only sets the
  // baseline and shows zero rates.
  meter_.Reset(histories_);
  const CInterface* item = interfaces_.Item(entry + 1);
  // An entry beyond the stored list stores an empty identity. The next tick fills it in.
  chosen_ = ChosenAdapter{entry + 1, item ? item->Identity() : std::string()};
  // Type, speed and addresses are shown once per choice, at the next tick that finds the adapter.
  staticFiguresDue_ = true;
  Timer3_Timer();
}

void NetworkPage::Timer3_Timer() {
  // Once exit is requested, the timer stops itself and nothing more is read.
  if (state_.ExitRequested) {
    timer3_.SetEnabled(false);
    return;
  }
  interfaces_ = ipHelper_->Interfaces(chosen_.index);
  const int place = LocateAdapter(interfaces_, chosen_);
  const CInterface* item = interfaces_.Item(place);
  // When the adapter found by identity now sits at another place, the index and the list follow
  // it.
  if (item != nullptr && place != chosen_.index) FollowMovedAdapter(place);
  // An adapter chosen only by index, or taken by default, gets its identity fixed on the first
  // tick that finds it.
  if (item != nullptr && chosen_.identity.empty()) chosen_.identity = item->Identity();

  std::optional<ByteCounters> counters;
  if (item != nullptr)
    counters = ByteCounters{static_cast<double>(item->Row.octetsReceived), static_cast<double>(item->Row.octetsSent)};
  // The meter ticks even when the adapter is missing. It pushes zero rates, so the graph keeps
  // moving.
  const NetworkRates rates = meter_.Tick(counters, clock_.TickCount(), timer3_.Interval(), histories_);
  // From now on the graph scale comes from the meter instead of the starting 10.
  ticked_ = true;

  if (item != nullptr) {
    if (staticFiguresDue_) {
      ShowStaticFigures(*item);
      staticFiguresDue_ = false;
    }
    // Packet counts add the unicast and non-unicast packets.
    Label46.SetCaption(std::to_string(item->Row.unicastPacketsReceived + item->Row.nonunicastPacketsReceived));
    Label44.SetCaption(std::to_string(item->Row.unicastPacketsSent + item->Row.nonunicastPacketsSent));
  }
  Label30[4].SetCaption(Figure(rates.upload) + " KB/s");
  // KB/s become kilobits by × 1024 × 8 / 1000, so 1 KB/s is 8.192 Kbps.
  Label30[5].SetCaption(Figure(rates.upload * 1024 * 8 / 1000) + " Kbps");
  Label48.SetCaption(Figure(rates.download) + " KB/s");
  Label54.SetCaption(Figure(rates.download * 1024 * 8 / 1000) + " Kbps");
  // Peaks and the graph are drawn only while the page and its form are visible. The histories
  // still fill while they are hidden.
  if (page_.Visible() && page_.OwnerForm().Visible()) UpdateNetworkBandwidth_Labels();
  ui::DoEvents();
}

void NetworkPage::FollowMovedAdapter(int place) {
  // Interfaces came or went before the chosen one: it keeps its figures, and
  // the list shows the table as it is now.
  chosen_.index = place;
  // The same guard as in FillAdapterList, but here SetListIndex is inside it, so following the
  // adapter does not reset the meter.
  refilling_ = true;
  Combo5.Clear();
  for (const CInterface& item : interfaces_) Combo5.AddItem(item.InterfaceDescription);
  Combo5.SetListIndex(place - 1);
  refilling_ = false;
}

void NetworkPage::ShowStaticFigures(const CInterface& item) {
  // Type and speed come from the row itself. The addresses come from a second read of the
  // adapters.
  Label47.SetCaption(InterfaceTypeName(item.Row.type));
  Label30[2].SetCaption(SpeedText(item.Row.speed));
  platform::AdapterAddresses addresses;
  // Adapters are matched by the interface index. Without a match, the gateway and IP captions take
  // a default-constructed AdapterAddresses.
  for (const platform::AdapterAddresses& adapter : network_.ReadAdapters()) {
    if (adapter.index == item.Row.index) {
      addresses = adapter;
      break;
    }
  }
  Label42.SetCaption(addresses.gateway);
  Label43.SetCaption(addresses.ipAddress);
  Label45.SetCaption(item.AdapterAddress);
}

std::string NetworkPage::Figure(double value) const { return common::FormatNumber(value, kRateFormat, separators_); }

void NetworkPage::UpdateNetworkBandwidth_Labels() {
  Label50.SetCaption(Figure(meter_.PeakDownload) + " KB/s");
  // 8192 / 1000 is the same KB/s-to-Kbps factor as the one used for the current rates.
  Label52.SetCaption(Figure(meter_.PeakDownload * 8192 / 1000) + " Kbps");
  Label49.SetCaption(Figure(meter_.PeakUpload) + " KB/s");
  Label53.SetCaption(Figure(meter_.PeakUpload * 8192 / 1000) + " Kbps");
  // Before the first tick the scale is 10, matching the caption set in the constructor. After it,
  // the scale is the larger visible maximum of the two histories, at least 1.
  const double scale = ticked_ ? std::max(meter_.VisibleMaxDownload, meter_.VisibleMaxUpload) : 10;
  Label21[10].SetCaption(Figure(scale));
  Picture_Net.SetEnabled(false);
  DrawNetworkGrid();
  if (graphStyleBars_) {
    DrawNetworkBars(scale);
  } else {
    DrawNetworkLines(scale);
  }
  Picture_Net.Refresh();
  Picture_Net.SetEnabled(true);
}

void NetworkPage::DrawNetworkGrid() {
  ui::Canvas& image = Picture_Net.Image();
  image.Clear(Picture_Net.BackColor());
  // Lines are counted every 140 and 160 twips but spaced 155 and 163 twips apart. For example, a
  // 1400-twip-high picture gets 11 horizontal lines, at 0 to 1550 twips.
  const int rows = Picture_Net.Height() / 140;
  const int columns = static_cast<int>(common::RoundHalfEven(Picture_Net.Width() / 160.0));
  const auto at = [this](double twips) { return Picture_Net.PixelAt(twips); };
  for (int i = 0; i <= rows; ++i) image.Line(0, at(155 * i), at(Picture_Net.Width()), at(155 * i), gridColor_);
  for (int i = 0; i <= columns; ++i) image.Line(at(163 * i), 0, at(163 * i), at(Picture_Net.Height()), gridColor_);
}

void NetworkPage::DrawNetworkBars(double scale) {
  ui::Canvas& image = Picture_Net.Image();
  const double height = Picture_Net.Height(), width = Picture_Net.Width();
  const auto top = [&](History::Sample value) {
    // The top of a bar is given in twips from the top edge. For example, height 2000, scale 100
    // and a value of 50 give 1000. A value of 0 would reach the bottom, so the minimum keeps the
    // bar 10 twips high.
    return std::min(height - height / scale * value, height - kShortestBarTwips);
  };
  const auto bar = [&](double x, double y, ui::Color color) {
    const int column = Picture_Net.PixelAt(x);
    // Each bar runs from the bottom edge up to y and is 2 pixels wide.
    image.Line(column, Picture_Net.PixelAt(height), column, Picture_Net.PixelAt(y), color, 2);
  };
  // The sample at i = 0, the newest, sits at the right edge. Index Last() is not drawn.
  for (int i = 0; i < histories_.DownloadHistory.Last(); ++i) {
    const double x = width - kBarStepTwips * i;
    const History::Sample download = histories_.DownloadHistory.At(i), upload = histories_.UploadHistory.At(i);
    double yd = top(download);
    const double yu = top(upload);
    // The shorter bar is drawn last, so both stay visible.
    if (download < upload) {
      // Upload is the taller bar here, so it goes first and the download bar is painted over it.
      bar(x, yu, uploadColor_);
      bar(x, yd, downloadColor_);
    } else {
      // With equal tops, the download bar is raised one twip so it still shows above the upload
      // bar drawn over it.
      if (yd == yu && yd > 2) yd -= 1;
      bar(x, yd, downloadColor_);
      bar(x, yu, uploadColor_);
    }
  }
}

void NetworkPage::DrawNetworkLines(double scale) {
  ui::Canvas& image = Picture_Net.Image();
  const double height = Picture_Net.Height(), width = Picture_Net.Width();
  const auto at = [this](double twips) { return Picture_Net.PixelAt(twips); };
  // The same height rule as the bars, without the 10-twip floor.
  const auto y = [&](const History& history, int i) { return at(height - height / scale * history.At(i)); };
  // Segment i joins sample i to the newer sample i - 1, so this loop also reads index Last().
  for (int i = 1; i <= histories_.DownloadHistory.Last(); ++i) {
    const int x1 = at(width - kLineStepTwips * i), x0 = at(width - kLineStepTwips * (i - 1));
    image.Line(x1, y(histories_.DownloadHistory, i), x0, y(histories_.DownloadHistory, i - 1), downloadColor_);
    image.Line(x1, y(histories_.UploadHistory, i), x0, y(histories_.UploadHistory, i - 1), uploadColor_);
  }
}

void NetworkPage::ApplyLayout(const pages::PageLayout& layout) {
  // The refresh button sits at the right end of the combo row, and the combo fills the room to its
  // left.
  const int buttonLeft = layout.width - kButtonRightGap - kButtonWidth;
  Command8.Move(buttonLeft, kComboTop, kButtonWidth, kComboHeight);
  Combo5.Move(kMargin, kComboTop, buttonLeft - kComboButtonGap - kMargin, kComboHeight);

  struct Row {
    ui::Label& caption;
    ui::Label& first;
    ui::Label* second;
  };
  // Rows with a second label hold a KB/s and a Kbps figure. The others give their single figure
  // the width of both columns.
  const Row rows[] = {{Label34, Label48, &Label54},   {Label33, Label30[4], &Label30[5]}, {Label36, Label50, &Label52},
                      {Label35, Label49, &Label53},   {Label17, Label47, nullptr},       {Label30[3], Label30[2], nullptr},
                      {Label31, Label45, nullptr},    {Label40, Label43, nullptr},       {Label41, Label42, nullptr},
                      {Label32, Label46, nullptr},    {Label39, Label44, nullptr}};
  int top = kRowsTop;
  for (const Row& row : rows) {
    row.caption.Move(kMargin, top, kCaptionWidth, kRowHeight);
    if (row.second != nullptr) {
      row.first.Move(kKBpsLeft, top, kKBpsWidth, kRowHeight);
      row.second->Move(kKbpsLeft, top, kKbpsWidth, kRowHeight);
    } else {
      // The single figure spans 5000 + 1900 - 3060 = 3840 twips.
      row.first.Move(kKBpsLeft, top, kKbpsLeft + kKbpsWidth - kKBpsLeft, kRowHeight);
    }
    top += kRowStep;
  }

  // Eleven rows put the graph at 780 + 11 × 285 + 240 = 4155 twips.
  const int graphTop = top + kGraphTopGap;
  const int graphWidth = layout.width - kGraphRightGap - kGraphLeft;
  // The graph is at least one row high, even on a short page.
  const int graphHeight = std::max(layout.height - graphTop - kLegendHeight - kMargin, kRowHeight);
  Picture_Net.Move(kGraphLeft, graphTop, graphWidth, graphHeight);
  // The scale takes the whole room left of the graph: a peak of gigabytes
  // per second reads "2,764,689".
  Label21[10].Move(0, graphTop, kGraphLeft - kUnitGap, kRowHeight);
  Label21[11].Move(kGraphLeft + graphWidth + kUnitGap, graphTop, kUnitWidth, kRowHeight);
  // The legend sits 120 twips below the graph. Its colour squares sit 50 twips lower than their
  // captions.
  const int legendTop = graphTop + graphHeight + 120;
  Label51[0].Move(kGraphLeft, legendTop + 50, kSquareSize, kSquareSize);
  Label37.Move(kGraphLeft + kSquareSize + 80, legendTop, kLegendWidth, kRowHeight);
  const int secondLeft = kGraphLeft + kSquareSize + 80 + kLegendWidth;
  Label51[1].Move(secondLeft, legendTop + 50, kSquareSize, kSquareSize);
  Label38.Move(secondLeft + kSquareSize + 80, legendTop, kLegendWidth, kRowHeight);
}

}  // namespace monitor
