#include "tasks/applications_view.h"

#include <algorithm>
#include <vector>

#include "tasks/process_row.h"

namespace tasks {
namespace {

// The columns copied from a process row; the parent column stays empty.
constexpr int kFirstCopied = kCpuColumn, kLastCopied = kPathColumn;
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

void ApplicationsView::CopyFigures(int processRow, const std::string& key) {
  for (int column = kFirstCopied; column <= kLastCopied; ++column) {
    // Found again for each cell: a row moves when the view is sorted by a
    // column that changed.
    const int row = applications_.FindKey(key);
    const std::string& text = processes_.Text(processRow, column);
    if (applications_.Text(row, column) != text) applications_.SetText(row, column, text);
  }
}

void ApplicationsView::Rebuild() {
  applications_.Clear();
  processes_.SetEnabled(false);
  for (int row = processes_.RowCount() - 1; row >= 0; --row) {
    if (processes_.CellTag(row, kUserColumn) != kHasVisibleMainWindow) continue;
    const std::string& key = processes_.Key(row);
    if (applications_.AddRow(key, processes_.Text(row), processes_.SmallIcon(row)) >= 0) CopyFigures(row, key);
  }
  processes_.SetEnabled(true);
}

void ApplicationsView::KeepLive() {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(applications_.RowCount()));
  for (int row = applications_.RowCount() - 1; row >= 0; --row) keys.push_back(applications_.Key(row));
  for (const std::string& key : keys) {
    const int processRow = processes_.FindKey(key);
    if (processRow < 0 || processes_.Text(processRow).empty())
      RemoveFromListview7(key);
    else
      CopyFigures(processRow, key);
  }
}

void ApplicationsView::RemoveFromListview7(const std::string& key) {
  const int row = applications_.FindKey(key);
  if (row >= 0) applications_.RemoveRow(row);
}

void ApplicationsView::CopyColumnWidths(const ui::ListView& from, ui::ListView& to) {
  const int columns = std::min(from.ColumnCount(), to.ColumnCount());
  for (int column = 1; column <= columns; ++column) to.SetColumnWidth(column, from.Column(column).width);
}

}  // namespace tasks
