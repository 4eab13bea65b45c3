#include "listutil/column_chooser.h"

#include "ui/app.h"

namespace listutil {

ColumnChooser::ColumnChooser(ui::Form& owner) : Root(owner, "column_chooser_menu", "Columns"), owner_(owner) {
  Root.SetVisible(false);
}

void ColumnChooser::Serve(ui::ListView& list) {
  list.OnColumnMenu = [this, &list] { Open(list); };
}

void ColumnChooser::Prepare(ui::ListView& list) {
  entries_.clear();
  for (const int column : list.ColumnOrder()) {
    auto& entry = entries_.emplace_back(
        std::make_unique<ui::MenuItem>(Root, "column_menu", list.Column(column).caption, column));
    entry->SetChecked(list.ColumnShown(column));
    entry->SetEnabled(column != 1);
    entry->OnClick = [&list, column] { list.RaiseColumnShown(column, !list.ColumnShown(column)); };
  }
}

void ColumnChooser::Open(ui::ListView& list) {
  Prepare(list);
  ui::CurrentBackend().PopupMenu(owner_, Root, nullptr);
}

}  // namespace listutil
