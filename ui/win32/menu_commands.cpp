/*
 * Builds Win32 menus from MenuItem entries and maps command ids back to those entries. Fill
 * appends visible entries recursively and records each in items_, so that its id is kFirstId plus
 * its position there. It also keeps the bitmaps made from entry pictures in pictures_. Find and
 * IdOf translate between ids and entries until Clear drops both lists.
 */
#include "ui/win32/menu_commands.h"

#include <algorithm>

#include "common/utf.h"
#include "ui/win32/dib_section.h"

namespace ui::win32 {

MENUITEMINFOW MenuCommands::Describe(const ui::MenuItem& item, std::wstring& text) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  // A caption of "-" makes a separator, which carries no string, so text is left untouched.
  if (item.Caption() == "-") {
    info.fType = MFT_SEPARATOR;
  } else {
    info.fType = MFT_STRING;
    info.fMask |= MIIM_STRING;
    text = common::Widen(item.Caption());
    // info points into text, so the caller's string must outlive every use of info.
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
    // The id is taken before the children are filled, so a parent entry's id is lower than its
    // children's.
    items_.push_back(item);
    info.fMask |= MIIM_ID;
    info.wID = kFirstId + static_cast<UINT>(items_.size() - 1);
    // Beside the caption, so that a check mark still shows.
    if (const ui::Canvas* picture = item->Picture()) {
      if (const HBITMAP bitmap = PictureBitmap(*picture)) {
        info.fMask |= MIIM_BITMAP;
        info.hbmpItem = bitmap;
      }
    }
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

HBITMAP MenuCommands::PictureBitmap(const ui::Canvas& picture) {
  auto dib = CreateDibSection(nullptr, picture.Width(), picture.Height());
  if (!dib) return nullptr;
  // The white around the drawing is see-through: menus blend 32-bit
  // pictures by their (premultiplied) alpha.
  constexpr std::uint32_t kSeeThrough = 0x00FFFFFF;
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = picture.Pixels()[i] & 0x00FFFFFF;
    dib->pixels[i] = pixel == kSeeThrough ? 0 : pixel | 0xFF000000u;
  }
  // Kept in pictures_ until Clear, because the menu only refers to the bitmap.
  pictures_.push_back(std::move(dib->bitmap));
  return pictures_.back().get();
}

ui::MenuItem* MenuCommands::Find(UINT id) const {
  // An id below kFirstId is rejected first, so the unsigned subtraction cannot wrap.
  if (id < kFirstId || id - kFirstId >= items_.size()) return nullptr;
  return items_[id - kFirstId];
}

UINT MenuCommands::IdOf(const ui::MenuItem& item) const {
  auto it = std::find(items_.begin(), items_.end(), &item);
  return it == items_.end() ? 0 : kFirstId + static_cast<UINT>(it - items_.begin());
}

}  // namespace ui::win32
