#pragma once
// Sorting a list by the column whose header the user clicks. The figures of
// our lists (IDs, kilobytes, counts) are whole numbers, often with thousands
// separators; they sort by their value, so 9 comes before 10, while a column
// of names sorts as text.
#include <string_view>

#include "ui/list_view.h"

namespace listutil {

// The order of two cells: blank cells first, then numbers by value, then
// texts without regard to letter case. A number is an optional "-" and
// digits, which may be grouped by threes with one separator ("12,345",
// "12.345", "12 345"); "1.2.3.4" or "1,5" are texts.
int CompareCells(std::string_view a, std::string_view b);

// A click on a column header sorts the list by that column, ascending; a
// second click on the same header reverses the order. The header shows the
// sort arrow, and the list keeps the order while rows change or are rebuilt.
void SortOnColumnClick(ui::ListView& list);

}  // namespace listutil
