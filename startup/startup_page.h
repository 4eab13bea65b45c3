#pragma once
// The startup page, Frame1(5): what Windows starts at log-on, the browser
// add-ons and the drivers, one tab each of TarvelTab2 in the same list. An
// entry is renamed, given another command or removed; add-ons and drivers
// open in the registry editor.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/list_tool_buttons.h"
#include "i18n/language_texts.h"
#include "listutil/filter_box.h"
#include "listutil/icon_cache.h"
#include "listutil/list_page.h"
#include "pages/tabbed_page.h"
#include "platform/platform.h"
#include "startup/description_form2.h"
#include "startup/scheduled_entries.h"
#include "startup/startup_entries.h"
#include "tasks/publisher_column.h"
#include "ui/background_task.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace startup {

// The tabs of the strip, numbered as the strip numbers them.
enum class StartupView { Programs = 1, AddOns = 2, Drivers = 3 };

// The default images of the shared image list the rows fall back to.
inline constexpr int kProgramImage = 1;
inline constexpr int kDriverImage = 4;

class StartupPage final : public pages::TabbedPage, public listutil::ListPage {
 public:
  StartupPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
              tasks::IconCache& icons);
  ~StartupPage() override;

  // Shows a tab's list (the sections 7, 700 and 701).
  void ShowView(StartupView view);
  StartupView View() const { return view_; }
  void Hidden() override;
  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // One list, three views: startup programs, add-ons and drivers.
  listutil::CurrentList ListNow() override;
  // A startup program's command line names its file; add-ons and drivers
  // name theirs.
  listutil::RowFile SelectedFile() override;
  std::vector<ui::ListView*> SortedLists() override { return {&ListView5}; }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }
  void WireListMenu(tasks::TaskManagerMenu& menu) override;
  void ShowSelectedInRegistry() override { ShowInRegistry(); }

  void BuildStartupList();
  void BuildAddOnList();
  void BuildDriverList();
  void ListView5_ItemClick(int row);

  // The actions the page's buttons and the list's context menu offer.
  // Edit the selected entry; on the add-on and driver tabs show it in the
  // registry editor instead.
  void EditStartupEntry();
  // Removes the ticked entries, each after its question.
  void RemoveTickedEntries();
  // Opens the registry editor at the selected add-on's or driver's key.
  void ShowInRegistry();
  // Leaves out the rows whose file the operating system's own publisher
  // signed; switched off, the list is built again with them.
  void SetHideWindowsEntries(bool hide) override;
  bool HidingWindowsEntries() const override { return publishers_.HidingWindows(); }
  // Switches the selected scheduled task off, or on again (Command6(2)).
  void ToggleSelectedTask();
  // The scheduler is asked off the user-interface thread; its rows come later.
  bool ListingTasks() const { return scheduler_.Running(); }
  // Files are checked for their publisher one after another, off the thread too.
  bool CheckingPublishers() const { return publishers_.Checking(); }

  // The name dialog, made on first use.
  Description_form2& NameDialog();
  // The skin's colours the name dialog takes when it opens; the system's
  // when unset.
  std::function<ui::DialogColours()> DialogColours;

  ui::ListView ListView5;
  ui::ControlArray<ui::CommandButton> Command6;
  ui::ControlArray<ui::Label> Label55;
  // FilePropertiesBtn(2), the search button and ExportBtn(2).
  controls::ListToolButtons Tools;
  controls::PictureButton& Command12 = Tools.Search;
  listutil::FilterBox Filter;

 private:
  void LoadListIcons(int defaultImage);
  // A row's details from its file's version strings.
  void AddDetails(const std::string& key, const std::string& command, const std::string& registryKey);
  void PrepareView(StartupView view);
  void SelectFirst(bool select);
  // No row is selected: no details, and the buttons that act on the
  // selected row (edit or registry, the task's switch) wait for one.
  void ShowNoEntry();
  const StartupEntry* EntryOf(std::string_view key) const;
  void RebuildPrograms();
  // The scheduled tasks: changes the user asked for are made, then the tasks
  // are listed again, all on the scheduler's own thread, one run at a time.
  void ListTasks();
  struct TaskListing;
  void ShowTasks(const TaskListing& listing);
  const TaskEntry* TaskOf(std::string_view key) const;

  const i18n::LanguageTexts& texts_;
  platform::Platform& platform_;
  tasks::IconCache& icons_;
  StartupView view_ = StartupView::Programs;
  // The startup tab's entries by the keys of their rows.
  std::map<std::string, StartupEntry, std::less<>> entries_;
  std::vector<TaskEntry> tasks_;       // its scheduled-task rows, keyed by their path
  struct TaskChange {
    std::string path;
    enum class Kind { Enable, Disable, Delete } kind;
  };
  std::vector<TaskChange> pendingTaskChanges_;  // made at the next listing
  bool relistTasks_ = false;  // asked for while a listing ran
  ui::BackgroundTask scheduler_;
  tasks::PublisherColumn publishers_;
  std::unique_ptr<Description_form2> nameDialog_;
  bool folderSelected_ = false;  // the selected startup entry is a file in a folder
  pages::PageLayout layout_;
};

}  // namespace startup
