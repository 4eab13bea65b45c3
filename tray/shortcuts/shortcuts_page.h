#pragma once
// The shortcuts page, Frame1(4): the user's own files and programs, which
// the tray menu opens. The list is the working copy of "shortcuts.srt":
// read once at start, written once at exit. Every row has a key of its own,
// so a tray entry finds its shortcut whatever order the list is sorted in
// and whatever names the shortcuts share.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/picture_button.h"
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/icon_cache.h"
#include "listutil/list_page.h"
#include "pages/page.h"
#include "platform/platform.h"
#include "tray/form6.h"
#include "tray/shortcuts/description_form.h"
#include "tray/shortcuts/shortcut_file.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace tray {

class ShortcutsPage final : public pages::Page, public listutil::ListPage {
 public:
  ShortcutsPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
                tasks::IconCache& icons);
  ~ShortcutsPage() override;

  // "shortcuts.srt" into the list at start (an empty file is made when there
  // is none), and the list back into it at exit.
  void LoadShortcuts();
  void SaveShortcuts();
  std::string FilePath() const;

  void Shown() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // Shortcuts are neither searched for nor exported; the file behind one is
  // its target.
  listutil::CurrentList ListNow() override { return {&ListView3, std::nullopt, {}, tasks::ListSection::Other}; }
  listutil::RowFile SelectedFile() override;
  std::vector<ui::ListView*> SortedLists() override { return {&ListView3}; }
  listutil::ToolButtonSet ToolButtons() override { return {&FilePropertiesBtn[3], nullptr, nullptr}; }

  // The list's shortcuts in its current order.
  std::vector<Shortcut> Shortcuts() const;

  // What the tray menu shows: one entry per row, in list order, each with
  // the key of its row.
  std::vector<Form6::ShortcutEntry> TrayEntries() const;
  // A tray entry was chosen.
  void OpenShortcut(std::string_view key);

  // The page's actions.
  void AddShortcut();
  void RemoveShortcut();
  void OpenSelectedShortcut();
  void EditShortcut();

  // Told after every change of the list, so the tray entries follow it.
  std::function<void()> OnShortcutsChanged;
  // Told when the name dialog opens (true) and closes (false): the tray
  // ignores clicks meanwhile.
  std::function<void(bool open)> OnDialogOpen;

  // The name dialog, made on first use.
  Description_form& NameDialog();
  // The skin's colours the name dialog takes when it opens; the system's
  // when unset.
  std::function<ui::DialogColours()> DialogColours;

  ui::ListView ListView3;
  ui::ControlArray<ui::CommandButton> Command5;
  ui::ControlArray<controls::PictureButton> FilePropertiesBtn;
  listutil::FilterBox Filter;

 private:
  void AddRow(const Shortcut& shortcut);
  // The dialog over the list; false when it was cancelled.
  bool AskName(const std::string& name, const std::string& parameters);
  // Whether the file can hold the shortcut; the user is told when not.
  bool Fits(const Shortcut& shortcut);
  // Opens the row's target with its parameters; what fails is reported.
  void OpenRow(const std::string& key);
  // The file a link points to, its environment variables replaced; the link
  // itself when it points to no file, and when it cannot be read (then the
  // user is told why).
  std::string LinkTarget(const std::string& linkPath);
  void LoadListIcons();
  void Changed();
  // The button's own stop: an empty list, or one row whose name is blank.
  bool NothingToActOn() const;

  const i18n::LanguageTexts& texts_;
  platform::Platform& platform_;
  tasks::IconCache& icons_;
  std::unique_ptr<Description_form> nameDialog_;
  int nextKey_ = 0;
  bool fileRead_ = false;
};

}  // namespace tray
