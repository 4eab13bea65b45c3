#pragma once
// The menu a right click on a list's column headers opens: every column of
// the list by its caption, in the order the list shows them, ticked when
// shown; choosing one shows or hides it (the user's change, which the list
// reports through OnColumnsChanged; the main window stores it at once for
// every list a page names in ListPage::ColumnLists). The row's own column stays.
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/menu.h"

namespace listutil {

class ColumnChooser {
 public:
  explicit ColumnChooser(ui::Form& owner);

  // The list's right clicks on its headers open the menu for it.
  void Serve(ui::ListView& list);
  // Fills the menu for `list` (without opening it).
  void Prepare(ui::ListView& list);
  // Fills and opens it.
  void Open(ui::ListView& list);

  // The entries are made anew for each list; they stay until the next one.
  ui::MenuItem Root;
  const std::vector<std::unique_ptr<ui::MenuItem>>& Entries() const { return entries_; }

 private:
  ui::Form& owner_;
  std::vector<std::unique_ptr<ui::MenuItem>> entries_;
};

}  // namespace listutil
