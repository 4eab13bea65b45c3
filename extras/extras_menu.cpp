/*
 * Binds the tray form's extras items to actions and fills its screen-mode and screen-saver lists.
 * The constructor wires each fixed item once, and every handler captures this, so the object must
 * outlive the tray menu. Tips, cleaning and Other entries go straight to the WindowsExtras member,
 * session entries go through EndSession, and FillLists rebuilds both lists from the platform.
 */
#include "extras/extras_menu.h"

#include <vector>

#include "common/debug_log.h"
#include "common/product.h"
#include "extras/display_mode_menu.h"
#include "extras/screen_saver_list.h"
#include "ui/app.h"

namespace extras {
namespace {

// Language key whose text captions the task-bar popup's button; the popup's language row uses the
// same key.
constexpr std::string_view kShowTaskbarKey = "40";
constexpr std::string_view kEmptyList = "---";
constexpr std::string_view kEmergencyQuestion =
    "Every program will be closed without saving its work and Windows will shut down.\r\r"
    "Shut down Windows now?";

using EntryList = std::vector<std::unique_ptr<ui::MenuItem>>;

// Each new item's index is its position in the list, so the first gets 0 and the third gets 2.
ui::MenuItem& AddEntry(EntryList& list, ui::MenuItem& parent, std::string_view name, std::string caption) {
  list.push_back(std::make_unique<ui::MenuItem>(parent, std::string(name), std::move(caption),
                                                static_cast<int>(list.size())));
  return *list.back();
}

// A list with nothing in it shows one greyed "---".
void MarkEmpty(EntryList& list, ui::MenuItem& parent, std::string_view name) {
  if (list.empty()) AddEntry(list, parent, name, std::string(kEmptyList)).SetEnabled(false);
}

}  // namespace

ExtrasMenu::ExtrasMenu(tray::Form6& tray, platform::Platform& platform, ExtrasHost& host)
    : tray_(tray), platform_(platform), host_(host), extras_(platform) {
  WireEntries();
}

ExtrasMenu::~ExtrasMenu() = default;

void ExtrasMenu::WireEntries() {
  // The form's menu arrays are indexed by these enum values, so the enums and the form's item
  // order must stay in step.
  for (WindowTip tip : {WindowTip::HideDesktop, WindowTip::ShowDesktop, WindowTip::DisableStart,
                        WindowTip::EnableStart}) {
    tray_.extras1_menu[static_cast<int>(tip)].OnClick = [this, tip] { extras_.Run(tip); };
  }
  // The taskbar entries go through this class rather than straight to extras_, so the popup
  // appears and goes with the task bar.
  tray_.extras1_menu[static_cast<int>(WindowTip::HideTaskbar)].OnClick = [this] { HideTaskbar(); };
  tray_.extras1_menu[static_cast<int>(WindowTip::ShowTaskbar)].OnClick = [this] { ShowTaskbar(); };
  for (CleanEntry entry : {CleanEntry::MediaPlayer, CleanEntry::TypedUrls, CleanEntry::RunMenu, CleanEntry::FindFiles,
                           CleanEntry::Documents, CleanEntry::RecycleBin}) {
    tray_.system_menu[static_cast<int>(entry)].OnClick = [this, entry] { extras_.Run(entry); };
  }
  for (OtherEntry entry : {OtherEntry::MinimizeAll, OtherEntry::UndoMinimizeAll}) {
    tray_.other_menu[static_cast<int>(entry)].OnClick = [this, entry] { extras_.Run(entry); };
  }
  tray_.Run_Current_SSaver.OnClick = [this] { platform_.extras.StartScreenSaver(); };
  tray_.enable_screen_saver.OnClick = [this] { platform_.extras.SetScreenSaverActive(true); };
  tray_.disable_screen_saver.OnClick = [this] { platform_.extras.SetScreenSaverActive(false); };
  const std::pair<ui::MenuItem*, SessionEntry> sessionEntries[] = {
      {&tray_.log_off_menu, SessionEntry::LogOff},       {&tray_.hibernate_windows, SessionEntry::Hibernate},
      {&tray_.StandBy_Windows, SessionEntry::StandBy},   {&tray_.restart_menu, SessionEntry::Restart},
      {&tray_.exit_windows_menu, SessionEntry::ShutDown}, {&tray_.exit_windows_emergency_menu, SessionEntry::Emergency}};
  for (auto [item, entry] : sessionEntries) item->OnClick = [this, entry = entry] { EndSession(entry); };
}

void ExtrasMenu::FillLists() {
  FillScreenSavers();
  FillScreenModes();
}

void ExtrasMenu::FillScreenModes() {
  // Both lists are emptied first, so a second fill replaces the old entries instead of adding to
  // them.
  tray_.screen_res1.clear();
  tray_.screen_res2.clear();
  const ModeLists lists = BuildModeLists(platform_.display.List(), platform_.display.Current());
  const auto fill = [this](EntryList& list, ui::MenuItem& parent, std::string_view name,
                           const std::vector<ModeEntry>& modes) {
    for (const ModeEntry& mode : modes) {
      ui::MenuItem& entry = AddEntry(list, parent, name, ModeCaption(mode.mode));
      entry.SetChecked(mode.checked);
      // On a click the mode is read back from the caption, so the caption must keep ModeCaption's
      // format.
      entry.OnClick = [this, &entry] { SwitchMode(entry); };
    }
    MarkEmpty(list, parent, name);
  };
  // screen_res2 holds the 16-bit modes and screen_res1 holds the 32-bit ones.
  fill(tray_.screen_res2, tray_.colors_16bit_menu, "screen_res2", lists.bits16);
  fill(tray_.screen_res1, tray_.colors_32bit, "screen_res1", lists.bits32);
}

void ExtrasMenu::FillScreenSavers() {
  tray_.install_screen_savers.clear();
  for (const ScreenSaverEntry& saver :
       ListScreenSavers(platform_.extras, platform_.os.SystemFolder(), platform_.os.WindowsFolder())) {
    ui::MenuItem& entry = AddEntry(tray_.install_screen_savers, tray_.screensavers_menu, "install_screen_savers",
                                   saver.caption);
    // The path is copied into the handler because saver is gone once the loop moves on.
    entry.OnClick = [this, path = saver.path] {
      common::Traced(platform_.extras.RunScreenSaver(path), "starting a screen saver");
    };
  }
  MarkEmpty(tray_.install_screen_savers, tray_.screensavers_menu, "install_screen_savers");
}

void ExtrasMenu::SwitchMode(ui::MenuItem& entry) {
  const auto mode = ParseModeCaption(entry.Caption());
  // A mode the display refuses changes nothing: the marks stay on the mode shown.
  if (!mode || !platform_.display.Change(*mode)) return;
  // After a switch that succeeds, only the clicked item is checked across both depth lists, so
  // moving from a 16-bit to a 32-bit mode clears the old mark.
  for (EntryList* list : {&tray_.screen_res1, &tray_.screen_res2}) {
    for (auto& item : *list) item->SetChecked(item.get() == &entry);
  }
  ui::DoEvents();
  host_.ScreenModeChanged();
}

void ExtrasMenu::HideTaskbar() {
  extras_.Run(WindowTip::HideTaskbar);
  if (!form4_) {
    // Created on the first hide and then kept, because ShowTaskbar only unloads it; the click
    // handler is therefore wired only once.
    form4_ = std::make_unique<Form4>(host_.Text(kShowTaskbarKey));
    form4_->Check1.OnClick = [this] { ShowTaskbar(); };
  }
  // The caption is set again on every show, so a language change since creation is picked up.
  form4_->Check1.SetCaption(host_.Text(kShowTaskbarKey));
  form4_->Show();
}

void ExtrasMenu::ShowTaskbar() {
  extras_.Run(WindowTip::ShowTaskbar);
  if (form4_) form4_->Unload();
}

void ExtrasMenu::EndSession(SessionEntry entry) {
  // Forcing closes programs without letting them save: the user says so first.
  if (entry == SessionEntry::Emergency &&
      ui::MsgBox(kEmergencyQuestion, ui::mb::YesNo | ui::mb::Exclamation | ui::mb::DefaultButton2,
                 common::kProductName) != ui::MsgBoxResult::Yes)
    return;
  // Only a requested session end (log off, restart, shut down, emergency) hides the main window;
  // hibernate and stand-by leave it where it is.
  if (extras_.Run(entry).asked) host_.HideForSessionEnd();
}

void ExtrasMenu::Close() {
  // RestoreShell also shows again a task bar that was hidden through the menu.
  if (form4_) form4_->Unload();
  extras_.RestoreShell();
}

}  // namespace extras
