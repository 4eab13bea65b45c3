#include "tasks/applications_view.h"

#include <algorithm>
#include <vector>

#include "tasks/process_row.h"

namespace tasks {
namespace {

// Every column of a process row is copied but the parent, which stays empty.
bool IsCopied(int column) { return column != kParentColumn; }

}  // namespace

ApplicationsView::ApplicationsView(ui::ListView& ListView7, ui::ListView& ListView1)
    : applications_(ListView7), processes_(ListView1) {}

void ApplicationsView::AddColumns() {
  if (applications_.ColumnCount() != 0) return;
  for (int column = 1; column <= processes_.ColumnCount(); ++column) {
    const ui::ListColumn& look = processes_.Column(column);
    applications_.AddColumn(look.caption, look.width, look.alignment);
    applications_.SetColumnShown(column, processes_.ColumnShown(column));
  }
  applications_.SetFullRowSelect(processes_.FullRowSelect());
  applications_.SetGridLines(processes_.GridLines());
  applications_.SetSmallIcons(processes_.SmallIcons());
}

void ApplicationsView::CopyFigures(const std::string& key) {
  for (int column = kCpuColumn; column <= kProcessColumnCount; ++column)
    if (IsCopied(column)) applications_.SetText(key, column, processes_.TextOf(key, column));
}

void ApplicationsView::Rebuild() {
  applications_.Clear();
  processes_.SetEnabled(false);
  const std::vector<std::string> keys = processes_.KeysInOrder();
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    if (processes_.CellTagOf(*key, kUserColumn) != kHasVisibleMainWindow) continue;
    std::vector<std::string> texts;
    for (int column = kNameColumn; column <= kProcessColumnCount; ++column)
      texts.push_back(IsCopied(column) ? processes_.TextOf(*key, column) : std::string());
    applications_.AddRow(*key, std::move(texts), processes_.SmallIconOf(*key));
  }
  processes_.SetEnabled(true);
}

void ApplicationsView::KeepLive() {
  const std::vector<std::string> keys = applications_.KeysInOrder();
  for (const std::string& key : keys) {
    if (processes_.TextOf(key).empty())
      RemoveFromListview7(key);
    else
      CopyFigures(key);
  }
}

void ApplicationsView::RemoveFromListview7(const std::string& key) {
  applications_.RemoveRow(key);
}

void ApplicationsView::CopyColumnWidths(const ui::ListView& from, ui::ListView& to) {
  const int columns = std::min(from.ColumnCount(), to.ColumnCount());
  for (int column = 1; column <= columns; ++column) to.SetColumnWidth(column, from.Column(column).width);
}

}  // namespace tasks
