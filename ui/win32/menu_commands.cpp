#include "ui/win32/menu_commands.h"

#include <algorithm>

#include "common/utf.h"

namespace ui::win32 {

MENUITEMINFOW MenuCommands::Describe(const ui::MenuItem& item, std::wstring& text) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  if (item.Caption() == "-") {
    info.fType = MFT_SEPARATOR;
  } else {
    info.fType = MFT_STRING;
    info.fMask |= MIIM_STRING;
    text = common::Widen(item.Caption());
    info.dwTypeData = text.data();
  }
  info.fState = (item.Checked() ? MFS_CHECKED : MFS_UNCHECKED) | (item.Enabled() ? MFS_ENABLED : MFS_DISABLED);
  return info;
}

void MenuCommands::Fill(HMENU menu, const std::vector<ui::MenuItem*>& items) {
  for (ui::MenuItem* item : items) {
    if (!item->Visible()) continue;
    std::wstring text;
    MENUITEMINFOW info = Describe(*item, text);
    items_.push_back(item);
    info.fMask |= MIIM_ID;
    info.wID = kFirstId + static_cast<UINT>(items_.size() - 1);
    UniqueMenu submenu;
    if (!item->Items().empty()) {
      submenu.reset(CreatePopupMenu());
      Fill(submenu.get(), item->Items());
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = submenu.get();
    }
    // Once inserted, the submenu belongs to the menu.
    if (InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info)) (void)submenu.release();
  }
}

ui::MenuItem* MenuCommands::Find(UINT id) const {
  if (id < kFirstId || id - kFirstId >= items_.size()) return nullptr;
  return items_[id - kFirstId];
}

UINT MenuCommands::IdOf(const ui::MenuItem& item) const {
  auto it = std::find(items_.begin(), items_.end(), &item);
  return it == items_.end() ? 0 : kFirstId + static_cast<UINT>(it - items_.begin());
}

}  // namespace ui::win32
