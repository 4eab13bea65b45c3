#pragma once
// The stored widths of a list's columns: one key per column, the list's name,
// "_" and the column number from 1 ("ListView20_3"), in twips. Beside them
// the columns the user chose to show, in the order shown: the list's name
// and "_columns", column numbers separated by commas ("ListView1_columns" =
// "1,2,14,4").
#include "platform/settings_store.h"
#include "settings/settings.h"
#include "ui/list_view.h"

namespace settings {

// A key that is missing or does not hold a whole number keeps the width the
// column has; no column is read or written narrower than kNarrowestColumn.
// Failing writes are ignored.
void LoadColumnWidths(const platform::SettingsSection& section, ListColumnWidths& list);
void SaveColumnWidths(const platform::SettingsSection& section, const ListColumnWidths& list);

// A list view's current widths under its name, and the way back. A width of
// kUnstoredWidth stands for a width the user never chose, in this run or an
// earlier one: it is not stored, and the column stays free to fit its content
// when the list first fills and to follow the page's layout.
// `name` is the name the list is kept under; by default its own. A column
// that the outline widened is kept at its width outside the outline.
inline constexpr int kUnstoredWidth = 0;
ListColumnWidths ColumnWidthsOf(const ui::ListView& list, std::string_view name = {});
ListColumnWidths UnstoredWidthsOf(const ui::ListView& list, std::string_view name = {});
void ApplyColumnWidths(const ListColumnWidths& widths, ui::ListView& list);
// Shows the columns of `shown` in that order and hides the others; an empty
// choice leaves the list as it is.
void ApplyShownColumns(const std::vector<int>& shown, ui::ListView& list);

// "1,2,14,4" and back; the numbers that do not name a column of a list of
// `columnCount` columns, and repeats, are left out.
std::string ColumnListText(const std::vector<int>& columns);
std::vector<int> ParseColumnList(std::string_view text, int columnCount);

// Both at once, for one list view.
void LoadColumnWidths(const platform::SettingsSection& section, ui::ListView& list);
void SaveColumnWidths(const platform::SettingsSection& section, const ui::ListView& list);

}  // namespace settings
