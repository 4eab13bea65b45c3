// The tray menu on the hidden tray form: opening it from the main icon or
// from "Extras", the captions that carry amounts and action keys, and what
// each entry does.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/main_window/form5.h"
#include "optimizer/rules.h"
#include "ui/app.h"

namespace app {
namespace {

// Language keys of the captions that carry amounts and key hints.
constexpr std::string_view kRestoreKey = "33";
constexpr std::string_view kFreeUpKey = "35";

}  // namespace

void Form5::LoadTrayForm() {
  form6_ = std::make_unique<tray::Form6>();
  form6_->Load();
  tray::Form6& tray = *form6_;
  tray.Picture521.OnButtonDown = [this](ui::MouseButton) { OpenTrayMenu(); };
  tray.restore_menu.OnClick = [this] { RestoreWindow(); };
  tray.disable_menu.OnClick = [this] { optimization_.Toggle(); };
  tray.free_up_menu.OnClick = [this] { optimization_.FreeUpNow(state_.TotalMemoryMB); };
  for (int i = 0; i < tray::Form6::kQuickEntries; ++i) {
    tray.Quick_Defrag_Values_Menu[i].OnClick = [this, i] {
      optimization_.DefragMemoryNow(quickAmountsMB_[static_cast<std::size_t>(i)], optimizer::RunOrigin::User);
    };
  }
  tray.trim_sets_menu.OnClick = [this] { optimization_.Trim(optimizer::TrimKind::WorkingSets); };
  tray.purge_standby_menu.OnClick = [this] { optimization_.Trim(optimizer::TrimKind::StandbyList); };
  // The standby list belongs to the system: only an administrator may purge it.
  tray.purge_standby_menu.SetEnabled(platform_.os.IsUserAdmin().value_or(false));
  tray.lock_computer_menu.OnClick = [this] { LockComputer(); };
  tray.about_menu.OnClick = [this] { help_.ShowAbout(); };
  tray.exit_menu.OnClick = [this] { ExitProgram(); };
  monitor_ = std::make_unique<monitor_window::MonitorWindow>(tray.show_monitor_menu, monitorHost_);
  monitor_->SetSkinPicture(skin_.PagePicture());
  tray.show_monitor_menu.OnClick = [this] { monitor_->show_monitor_menu_Click(); };
  extras_ = std::make_unique<extras::ExtrasMenu>(tray, platform_, extrasHost_);
  extras_->FillLists();
  WireTrayShortcuts();
  listTools_.UseSearchPopup(tray);
}

void Form5::ExtrasHost::HideForSessionEnd() {
  form_.Hide();
  ui::DoEvents();
}

void Form5::ExtrasHost::ScreenModeChanged() {
  // The maximized layout is built again for the new screen size.
  if (form_.layout_ != Layout::Maximized) return;
  form_.layout_ = Layout::None;
  form_.ApplyLayout();
}

void Form5::OpenTrayMenu() {
  if (state_.DialogOpen) return;
  if (Visible()) BringToFront();
  RefreshFreeUpCaption();
  // The notification area shows the icon's tip over the open menu, where it
  // covers the last entries; without a tip it shows nothing.
  ui::TrayIcon& icon = form6_->Picture521;
  const std::string tip = icon.Tip();
  const ui::Canvas picture = icon.Picture();
  if (icon.Shown()) icon.Modify(picture, "");
  ui::CurrentBackend().PopupMenu(*form6_, form6_->file_menu, &form6_->restore_menu);
  // Unless a chosen entry gave the icon a tip of its own (a run's count), or
  // took it away (the exit).
  if (icon.Shown() && icon.Tip().empty()) icon.Modify(icon.Picture(), tip);
}

void Form5::extras_menu_Click() { ui::CurrentBackend().PopupMenu(*form6_, form6_->file_menu, nullptr); }

std::optional<tray::Form6::ActionLetters> Form5::ActionKeyLetters() const {
  if (!actionKeys_.Active()) return std::nullopt;
  using Letter = OptionsPage::ActionLetter;
  return tray::Form6::ActionLetters{Options.Letter(Letter::Restore), Options.Letter(Letter::FreeUp)};
}

void Form5::RefreshFreeUpCaption() {
  if (form6_)
    form6_->ShowFreeUpCaption(LanguageText(kFreeUpKey), optimization_.FreeUpAmountText(), ActionKeyLetters());
}

void Form5::RefreshOptimizerCaptions() {
  if (!form6_) return;
  form6_->ShowRestoreCaption(LanguageText(kRestoreKey), ActionKeyLetters());
  RefreshFreeUpCaption();
  quickAmountsMB_ = optimizer::QuickAmountsMB(state_.TotalMemoryMB);
  form6_->ShowQuickCaptions(quickAmountsMB_, actionKeys_.Active());
}

void Form5::RestoreWindow() {
  if (!state_.WindowShownOnce) {
    // The first restore after a start in the tray builds the maximized
    // layout and shows the performance page.
    state_.LoadComplete = false;
    Show();
    SetWindowState(ui::WindowState::Maximized);
    shownSection_ = static_cast<int>(Section::Performance);
    ApplyLayout();
    ShowOnlyPageOf(shownSection_);
    ui::DoEvents();
    state_.LoadComplete = true;
    state_.WindowShownOnce = true;
  }
  state_.UiUpdatesEnabled = true;
  SampleNow();
  Network.UpdateNetworkBandwidth_Labels();
  Show();
  SetWindowState(layout_ == Layout::Maximized ? ui::WindowState::Maximized : ui::WindowState::Normal);
  BringToFront();
}

void Form5::BringToFront() {
  SetTopMost(true);
  ui::DoEvents();
  SetTopMost(false);
}

}  // namespace app
