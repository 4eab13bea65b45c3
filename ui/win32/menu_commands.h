#pragma once
// Windows menus built from menu entries: entries with children become
// submenus, "-" a separator, hidden entries are left out. Each entry gets a
// command id for as long as the menu exists.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "ui/menu.h"

namespace ui::win32 {

struct MenuTraits {
  using Value = HMENU;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::DestroyMenu(value); }
};
using UniqueMenu = platform::win32::UniqueResource<MenuTraits>;

class MenuCommands {
 public:
  // Above the child window ids, so a menu command never looks like a control's.
  static constexpr UINT kFirstId = 0x1000;

  // Appends the visible entries of `items` to `menu`.
  void Fill(HMENU menu, const std::vector<ui::MenuItem*>& items);
  void Clear() {
    items_.clear();
    pictures_.clear();
  }

  ui::MenuItem* Find(UINT id) const;
  // 0 when the entry is not in the menu.
  UINT IdOf(const ui::MenuItem& item) const;

  // The text, kind and state of one entry; `text` holds the string that
  // `info` points to.
  static MENUITEMINFOW Describe(const ui::MenuItem& item, std::wstring& text);

 private:
  // The entries' pictures as bitmaps, kept while the menu shows them.
  HBITMAP PictureBitmap(const ui::Canvas& picture);

  std::vector<ui::MenuItem*> items_;
  std::vector<platform::win32::UniqueBitmap> pictures_;
};

}  // namespace ui::win32
