/*
 * Moves a list's column widths and shown-column choice between the settings section and a
 * ListColumnWidths, and between that and a list view. The list-view overloads chain them:
 * UnstoredWidthsOf seeds every column with kUnstoredWidth, LoadColumnWidths overwrites what the
 * store holds, and ApplyColumnWidths sets only columns holding a real width. Saving goes back
 * through ColumnWidthsOf and skips unstored widths. Column numbers count from 1 in keys and
 * choices, from 0 in the widths vector.
 */
#include "settings/settings_columns.h"

#include <algorithm>
#include <string>

#include "settings/settings_values.h"

namespace settings {
namespace {

std::string ColumnKey(const std::string& list, std::size_t column) { return list + "_" + std::to_string(column); }
std::string ShownColumnsKey(const std::string& list) { return list + "_columns"; }

}  // namespace

void LoadColumnWidths(const platform::SettingsSection& section, ListColumnWidths& list) {
  for (std::size_t column = 0; column < list.widths.size(); ++column)
    if (const auto stored = section.Read(ColumnKey(list.list, column + 1)))
      if (const auto width = ParseWholeNumber(*stored)) list.widths[column] = std::max(*width, kNarrowestColumn);
  if (const auto stored = section.Read(ShownColumnsKey(list.list)))
    list.shownColumns = ParseColumnList(*stored, static_cast<int>(list.widths.size()));
}

void SaveColumnWidths(const platform::SettingsSection& section, const ListColumnWidths& list) {
  for (std::size_t column = 0; column < list.widths.size(); ++column)
    if (list.widths[column] != kUnstoredWidth)
      section.Write(ColumnKey(list.list, column + 1), std::to_string(std::max(list.widths[column], kNarrowestColumn)));
  if (!list.shownColumns.empty()) section.Write(ShownColumnsKey(list.list), ColumnListText(list.shownColumns));
}

std::string ColumnListText(const std::vector<int>& columns) {
  std::string text;
  // The comma goes before every number but the first: {1,2,14} gives "1,2,14".
  for (const int column : columns) text += (text.empty() ? "" : ",") + std::to_string(column);
  return text;
}

std::vector<int> ParseColumnList(std::string_view text, int columnCount) {
  std::vector<int> columns;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const auto column = ParseWholeNumber(text.substr(0, comma));
    // With columnCount 4, "2,9,2,x,1" gives {2,1}: 9 is out of range, the second 2 repeats and x
    // does not convert.
    if (column && *column >= 1 && *column <= columnCount &&
        std::find(columns.begin(), columns.end(), *column) == columns.end())
      columns.push_back(*column);
    // Once no comma is left the last piece has been read, so the view is emptied to end the loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return columns;
}

ListColumnWidths ColumnWidthsOf(const ui::ListView& list, std::string_view name) {
  ListColumnWidths widths{name.empty() ? list.Name() : std::string(name), {}, {}};
  for (int column = 1; column <= list.ColumnCount(); ++column)
    widths.widths.push_back(list.Column(column).chosen ? list.WidthOutsideOutline(column) : kUnstoredWidth);
  for (const int column : list.ColumnOrder())
    if (list.ColumnShown(column)) widths.shownColumns.push_back(column);
  return widths;
}

ListColumnWidths UnstoredWidthsOf(const ui::ListView& list, std::string_view name) {
  return ListColumnWidths{name.empty() ? list.Name() : std::string(name),
                          std::vector<int>(static_cast<std::size_t>(list.ColumnCount()), kUnstoredWidth), {}};
}

void ApplyColumnWidths(const ListColumnWidths& widths, ui::ListView& list) {
  // Only columns present in both the view and the stored widths are set, so a length mismatch
  // never indexes past either.
  const int columns = std::min(list.ColumnCount(), static_cast<int>(widths.widths.size()));
  for (int column = 1; column <= columns; ++column)
    if (const int width = widths.widths[static_cast<std::size_t>(column - 1)]; width != kUnstoredWidth)
      list.RestoreColumnWidth(column, width);
  ApplyShownColumns(widths.shownColumns, list);
}

void ApplyShownColumns(const std::vector<int>& shown, ui::ListView& list) {
  if (shown.empty()) return;
  // The row's own column is always there, at the left unless placed.
  std::vector<int> order;
  // Shown {3,2} on four columns gives order {1,3,2,4}, with 1, 3 and 2 shown and 4 hidden.
  if (std::find(shown.begin(), shown.end(), 1) == shown.end()) order.push_back(1);
  for (const int column : shown)
    if (column >= 1 && column <= list.ColumnCount() && std::find(order.begin(), order.end(), column) == order.end())
      order.push_back(column);
  // Entries before this index are shown; the rest are appended in number order and hidden.
  const std::size_t shownCount = order.size();
  for (int column = 1; column <= list.ColumnCount(); ++column)
    if (std::find(order.begin(), order.end(), column) == order.end()) order.push_back(column);
  for (std::size_t i = 0; i < order.size(); ++i) list.SetColumnShown(order[i], i < shownCount);
  list.SetColumnOrder(std::move(order));
}

void LoadColumnWidths(const platform::SettingsSection& section, ui::ListView& list) {
  ListColumnWidths widths = UnstoredWidthsOf(list);
  LoadColumnWidths(section, widths);
  ApplyColumnWidths(widths, list);
}

void SaveColumnWidths(const platform::SettingsSection& section, const ui::ListView& list) {
  SaveColumnWidths(section, ColumnWidthsOf(list));
}

}  // namespace settings
