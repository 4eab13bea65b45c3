#pragma once
// The network page, Frame1(6): the interface combo with its refresh button,
// the chosen interface's rates, peaks and figures, and the graph of both
// directions. Its tick runs on Timer3 whether or not the page is shown.
#include <optional>
#include <string>

#include "common/numbers.h"
#include "monitor/history.h"
#include "monitor/network/interfaces.h"
#include "monitor/network/network_meter.h"
#include "pages/page.h"
#include "pages/run_state.h"
#include "platform/network.h"
#include "platform/system_figures.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace monitor {

// The interface the user chose: its 1-based place in the table as stored,
// and what names it while others come and go (empty when not known yet).
struct ChosenAdapter {
  int index = 0;  // 1-based; 0 when the user never chose one
  std::string identity;
};

// Where the chosen interface stands in `interfaces` now: where its identity
// is, else its stored place when nothing is known of its identity; 0 when it
// is gone. With nothing chosen, the first interface that is up and not the
// loopback, else the first.
int LocateAdapter(const CInterfaces& interfaces, const ChosenAdapter& chosen);

class NetworkPage final : public pages::Page {
 public:
  // Timer3 drives the tick: its interval is the update period and its Tag
  // carries "change" after a choice.
  NetworkPage(ui::Frame& page, const pages::RunState& state, platform::Network& network,
              platform::SystemFigures& clock, Histories& histories, ui::Timer& Timer3,
              const common::NumberSeparators& separators);

  // Lists the interfaces again and chooses the remembered one.
  void FillAdapterList();
  // The network tick.
  void Timer3_Timer();
  // The peak figures and the graph.
  void UpdateNetworkBandwidth_Labels();

  const ChosenAdapter& Chosen() const { return chosen_; }
  void SetGraphStyleBars(bool bars) { graphStyleBars_ = bars; }
  // The graph style and the chosen interface.
  void LoadSettings(const settings::Settings& stored) override;
  void SaveSettings(settings::Settings& into) const override;
  void AfterEachChoice(const std::function<void()>& step) override;
  const NetworkMeter& Meter() const { return meter_; }

  // Colours from the skin; the squares beside the legends show the lines'.
  void TakeSkinColours(const skins::KeptColours& kept) override;
  ui::Color DownloadColor() const { return downloadColor_; }
  ui::Color UploadColor() const { return uploadColor_; }
  ui::Color GridColor() const { return gridColor_; }

  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  void Shown() override { UpdateNetworkBandwidth_Labels(); }

  ui::ComboBox Combo5;
  ui::CommandButton Command8;
  ui::PictureBox Picture_Net;
  ui::ControlArray<ui::Label> Label21;  // 10: the graph's scale; 11: its unit
  ui::ControlArray<ui::Label> Label30;  // 2: speed; 3: its caption; 4, 5: upload
  ui::Label Label34, Label33, Label36, Label35, Label17, Label31, Label40, Label41, Label32, Label39;
  ui::Label Label48, Label54, Label50, Label52, Label49, Label53, Label47, Label45, Label43, Label42, Label46,
      Label44;
  ui::Label Label37, Label38;
  ui::ControlArray<ui::Label> Label51;

 private:
  void Combo5_Click();
  void ShowLineColours();
  void FollowMovedAdapter(int place);
  void ShowStaticFigures(const CInterface& item);
  std::string Figure(double value) const;
  void DrawNetworkGrid();
  void DrawNetworkBars(double scale);
  void DrawNetworkLines(double scale);

  ui::Frame& page_;
  const pages::RunState& state_;
  platform::Network& network_;
  platform::SystemFigures& clock_;
  Histories& histories_;
  ui::Timer& timer3_;
  const common::NumberSeparators& separators_;
  std::optional<CIpHelper> ipHelper_;
  CInterfaces interfaces_;  // as the last read found them
  bool refilling_ = false;  // the combo's entries change without a choice
  ChosenAdapter chosen_;
  // A new adapter was chosen: the next tick shows its fixed figures (name,
  // speed, addresses) once.
  bool staticFiguresDue_ = false;
  NetworkMeter meter_;
  bool ticked_ = false;  // the scale reads 10 until the first tick
  bool graphStyleBars_ = true;
  ui::Color gridColor_ = 0x008000;
  ui::Color downloadColor_ = 0x00FF00;
  ui::Color uploadColor_ = 0x0000FF;
};

}  // namespace monitor
