#pragma once
// A list written to a text file with aligned columns, as a user keeps it or
// mails it: the title, the date and time, then the header and the rows.
#include <string>
#include <string_view>

#include "ui/list_view.h"

namespace listutil {

// The text right-aligned in a field of `width` characters; a blank text
// counts as one space, a longer one is cut to width - 1 characters, so every
// cell starts with at least one space. Characters, not bytes, are counted.
std::string PadCell(std::string_view text, int width);

// The file's lines, each ending in CR LF: the title, "date<TAB>time", an
// empty line, the column captions and one line per row in list order. Each
// cell is padded to its column's width + 1 (the longest of its caption and
// its texts) and the cells are separated by a TAB.
std::string ExportText(const ui::ListView& list, std::string_view title, std::string_view date,
                       std::string_view time);

// The texts of a row, column by column, separated by a TAB: a copied row as
// a spreadsheet or an editor takes it. "" for a row that does not exist.
std::string RowLine(const ui::ListView& list, std::string_view key);

// The export's title line for a list: `title` as it is, or, while a filter
// keeps rows out of sight, with `filteredBy` and the filter text after it,
// since the file then holds only the rows shown.
std::string ExportTitle(std::string_view title, const ui::ListView& list, std::string_view filteredBy);

// A chosen file name with ".txt" at its end (a name ending in ".txt" in any
// letter case stays as it is).
std::string WithTextExtension(std::string name);

}  // namespace listutil
