// The user's choices reach the store when they are made, not only at exit:
// a killed process or a crashed session keeps them. Every control that holds
// a choice gets one more step after its own handler; the step writes only the
// keys whose values changed, and never runs inside the sampling tick.
#include <functional>

#include "app/main_window/form5.h"

namespace app {

void Form5::StoreOptionsOnChange() {
  const std::function<void()> store = [this] { StoreChangedOptions(); };
  ForEachPage([&store](pages::Page& page) { page.AfterEachChoice(store); });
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
