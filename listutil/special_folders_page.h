#pragma once
// The special-folders page, Frame1(3): the shell's special folders with
// their paths on this machine (ListView2), the chosen folder's name and path
// under the list (Label19), and opening a folder in the file explorer by a
// double click, Enter or a click on its path.
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/list_page.h"
#include "pages/page.h"
#include "platform/launcher.h"
#include "platform/shell.h"
#include "ui/controls.h"
#include "ui/image_list.h"
#include "ui/list_view.h"

namespace listutil {

class SpecialFoldersPage final : public pages::Page, public ListPage {
 public:
  // The image every row shows in the shared small icons.
  static constexpr int kFolderImage = 3;

  SpecialFoldersPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Shell& shell,
                     platform::Launcher& launcher, ui::ImageList& icons);

  void Shown() override;
  void Hidden() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // Folders are copied and opened, never searched for or exported; the list
  // sorts itself.
  CurrentList ListNow() override { return {&ListView2, std::nullopt, {}, tasks::ListSection::SpecialFolders}; }
  void WireListMenu(tasks::TaskManagerMenu& menu) override;

  // Fills the list: one row per folder, keyed "@" + its CSIDL.
  void BuildFolderList();
  void ListView2_ItemClick(int row);
  // Opens the chosen folder (the path under the list); nothing when the
  // folder does not exist here, a box when the shell cannot open it.
  void OpenFolder();

  ui::ListView ListView2;
  ui::ControlArray<ui::Label> Label19;
  FilterBox Filter;

 private:
  const i18n::LanguageTexts& texts_;
  platform::Shell& shell_;
  platform::Launcher& launcher_;
};

}  // namespace listutil
