#include "tasks/applications_view.h"

#include <algorithm>
#include <vector>

#include "tasks/process_row.h"

namespace tasks {
namespace {

// Every column of a process row is copied but the parent, which stays empty.
bool IsCopied(int column) { return column != kParentColumn; }
constexpr std::string_view kHasVisibleMainWindow = "-1";

}  // namespace

ApplicationsView::ApplicationsView(ui::ListView& ListView7, ui::ListView& ListView1)
    : applications_(ListView7), processes_(ListView1) {}

void ApplicationsView::AddColumns() {
  if (applications_.ColumnCount() != 0) return;
  for (int column = 1; column <= processes_.ColumnCount(); ++column) {
    const ui::ListColumn& look = processes_.Column(column);
    applications_.AddColumn(look.caption, look.width, look.alignment);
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
  for (int row = processes_.RowCount() - 1; row >= 0; --row) {
    if (processes_.CellTag(row, kUserColumn) != kHasVisibleMainWindow) continue;
    std::vector<std::string> texts;
    for (int column = kNameColumn; column <= kProcessColumnCount; ++column)
      texts.push_back(IsCopied(column) ? processes_.Text(row, column) : std::string());
    applications_.AddRow(processes_.Key(row), std::move(texts), processes_.SmallIcon(row));
  }
  processes_.SetEnabled(true);
}

void ApplicationsView::KeepLive() {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(applications_.RowCount()));
  for (int row = applications_.RowCount() - 1; row >= 0; --row) keys.push_back(applications_.Key(row));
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
