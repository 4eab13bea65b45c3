#include "tray/form6.h"

#include "tray/menu_pictures.h"

namespace tray {
namespace {

// The quick amounts' shares of the memory, as their captions name them.
constexpr const char* kQuickShares[Form6::kQuickEntries] = {" MB  [ 12.5% ]", " MB  [ 25.0% ]", " MB  [ 50.0% ]",
                                                           " MB  [ 75.0% ]"};

std::string KeyHint(bool shown, std::string_view key) {
  return shown ? "\tCtrl+Alt+" + std::string(key) : std::string();
}

}  // namespace

Form6::Form6() : ui::Form("Form6") {
  // Never shown: it only owns the tray icon and its menu.
  SetStyle({.border = ui::BorderStyle::None,
            .controlBox = false,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .moveable = false});
  file_menu.SetVisible(false);
  search_engines.SetVisible(false);
  DrawMenuPictures(ilsMenu);
  SetItemPictures();
}

void Form6::SetItemPictures() {
  const std::pair<ui::MenuItem*, int> pictures[] = {
      {&extras_menu, 2},         {&screen_menu, 3},   {&screen_savers_menu, 4}, {&ControlPanel_Menu, 5},
      {&shortcuts_menu, 7},      {&close_windows_menu, 8},
      {&restore_menu, 9},        {&disable_menu, 19}, {&free_up_menu, 11},      {&Quick_Defrag_Menu, 18},
      {&show_monitor_menu, 12},  {&lock_computer_menu, 14}, {&about_menu, 15},   {&exit_menu, 16},         {&cancel_menu, 17}};
  for (auto [item, number] : pictures) item->SetPicture(&ilsMenu.Picture(number));
}

void Form6::ShowRestoreCaption(std::string_view restoreText, const std::optional<ActionLetters>& actionKeys) {
  restore_menu.SetCaption(std::string(restoreText) + KeyHint(actionKeys.has_value(), actionKeys ? actionKeys->restore : ""));
}

void Form6::ShowFreeUpCaption(std::string_view freeUpText, std::string_view amountMB,
                              const std::optional<ActionLetters>& actionKeys) {
  free_up_menu.SetCaption(std::string(freeUpText) + "  [" + std::string(amountMB) + " MB]" +
                          KeyHint(actionKeys.has_value(), actionKeys ? actionKeys->freeUp : ""));
}

void Form6::ShowQuickCaptions(const std::array<std::int64_t, kQuickEntries>& amountsMB, bool actionKeys) {
  for (int i = 0; i < kQuickEntries; ++i) {
    Quick_Defrag_Values_Menu[i].SetCaption(std::to_string(amountsMB[static_cast<std::size_t>(i)]) + kQuickShares[i] +
                                           KeyHint(actionKeys, std::to_string(i + 1)));
  }
}

void Form6::ShowShortcutEntries(const std::vector<ShortcutEntry>& entries) {
  more_shortcuts.clear();
  shortcut1_menu.SetEnabled(!entries.empty());
  if (entries.empty()) {
    shortcut1_menu.SetCaption("---");
    shortcut1_menu.OnClick = nullptr;
    return;
  }
  shortcut1_menu.SetCaption(entries.front().caption);
  BindShortcutEntry(shortcut1_menu, entries.front().key);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    more_shortcuts.push_back(
        std::make_unique<ui::MenuItem>(shortcuts_menu, "shortcut1_menu", entries[i].caption, static_cast<int>(i)));
    BindShortcutEntry(*more_shortcuts.back(), entries[i].key);
  }
}

void Form6::BindShortcutEntry(ui::MenuItem& entry, std::string key) {
  entry.OnClick = [this, key = std::move(key)] {
    if (OnShortcutChosen) OnShortcutChosen(key);
  };
}

}  // namespace tray
