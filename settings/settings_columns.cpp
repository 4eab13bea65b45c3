#include "settings/settings_columns.h"

#include <algorithm>
#include <string>

#include "settings/settings_values.h"

namespace settings {
namespace {

std::string ColumnKey(const std::string& list, std::size_t column) { return list + "_" + std::to_string(column); }

}  // namespace

void LoadColumnWidths(const platform::SettingsSection& section, ListColumnWidths& list) {
  for (std::size_t column = 0; column < list.widths.size(); ++column)
    if (const auto stored = section.Read(ColumnKey(list.list, column + 1)))
      if (const auto width = ParseWholeNumber(*stored)) list.widths[column] = std::max(*width, kNarrowestColumn);
}

void SaveColumnWidths(const platform::SettingsSection& section, const ListColumnWidths& list) {
  for (std::size_t column = 0; column < list.widths.size(); ++column)
    section.Write(ColumnKey(list.list, column + 1), std::to_string(std::max(list.widths[column], kNarrowestColumn)));
}

ListColumnWidths ColumnWidthsOf(const ui::ListView& list) {
  ListColumnWidths widths{list.Name(), {}};
  for (int column = 1; column <= list.ColumnCount(); ++column) widths.widths.push_back(list.Column(column).width);
  return widths;
}

ListColumnWidths UnstoredWidthsOf(const ui::ListView& list) {
  return ListColumnWidths{list.Name(), std::vector<int>(static_cast<std::size_t>(list.ColumnCount()), kUnstoredWidth)};
}

void ApplyColumnWidths(const ListColumnWidths& widths, ui::ListView& list) {
  const int columns = std::min(list.ColumnCount(), static_cast<int>(widths.widths.size()));
  for (int column = 1; column <= columns; ++column)
    if (const int width = widths.widths[static_cast<std::size_t>(column - 1)]; width != kUnstoredWidth)
      list.SetColumnWidth(column, width);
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
