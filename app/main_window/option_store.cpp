// The user's choices reach the store when they are made, not only at exit:
// a killed process or a crashed session keeps them. Every control that holds
// a choice gets one more step after its own handler; the step writes only the
// keys whose values changed, and never runs inside the sampling tick.
#include <functional>
#include <initializer_list>

#include "app/main_window/form5.h"

namespace app {
namespace {

// Runs `after` behind whatever the event already does.
void Append(std::function<void()>& event, std::function<void()> after) {
  event = [before = std::move(event), after = std::move(after)] {
    if (before) before();
    after();
  };
}

}  // namespace

void Form5::StoreOptionsOnChange() {
  const auto store = [this] { StoreChangedOptions(); };
  for (int index : {0, 1, 2, 3}) {
    Append(Options.Check1[index].OnClick, store);
    Append(Options.Label28[index].OnClick, store);
  }
  for (int index : {0, 1, 2, 3, 4}) Append(Options.Check4[index].OnClick, store);
  for (ui::ComboBox* combo : {&Options.Combo1, &Options.Combo2, &Options.Combo3, &Options.Combo4, &Network.Combo5,
                              &Options.OptimizerTab.ComboTrimRules})
    Append(combo->OnClick, store);
  for (ui::TextBox* box : {&Options.Text5, &Options.Text9, &Options.Text6}) Append(box->OnChange, store);
  optimizer::OptimizerTab& tab = Options.OptimizerTab;
  for (ui::CheckBox* box : {&tab.Check3, &tab.Check7}) Append(box->OnClick, store);
  for (ui::ScrollBar* spin : {&tab.VScroll4, &tab.VScroll5, &tab.VScroll6, &tab.VScroll9, &tab.VScroll10}) {
    Append(spin->OnChange, store);
    Append(spin->OnScroll, store);
  }
}

void Form5::BeginStoringOptions() {
  // From here on a control that changes is the user's doing. What the load
  // itself mended (a skin or language that is gone) is kept at exit.
  storedOptions_ = settings_;
  CollectOptions(*storedOptions_);
  // Starting with Windows is on for a new user: the Run value says so from
  // the first start, not only after the first exit.
  storage_->SaveRunValue(*storedOptions_);
}

void Form5::StopStoringOptions() { storedOptions_.reset(); }

void Form5::StoreChangedOptions() {
  if (!storedOptions_ || !storage_) return;
  settings::Settings now = *storedOptions_;
  CollectOptions(now);
  storage_->SaveChanged(*storedOptions_, now);
  // The log-on task goes with the Run value, which a portable copy leaves alone.
  if (now.startOnWindowsStartUp != storedOptions_->startOnWindowsStartUp && platform_.settings.RegistersOnMachine())
    logonTask_.Follow(now.startOnWindowsStartUp);
  storedOptions_ = std::move(now);
}

}  // namespace app
