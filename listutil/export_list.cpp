#include "listutil/export_list.h"

#include <algorithm>
#include <vector>

#include "common/ascii.h"
#include "common/text_edit.h"
#include "common/utf.h"

namespace listutil {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::size_t CharacterCount(std::string_view text) {
  // Every character has exactly one byte that does not continue another.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<int> ColumnWidths(const ui::ListView& list) {
  std::vector<int> widths;
  for (int column = 1; column <= list.ColumnCount(); ++column) {
    std::size_t width = CharacterCount(list.Column(column).caption);
    for (int row = 0; row < list.RowCount(); ++row) width = std::max(width, CharacterCount(list.Text(row, column)));
    widths.push_back(static_cast<int>(width));
  }
  return widths;
}

template <typename TextOfColumn>
void AppendLine(std::string& out, const std::vector<int>& widths, TextOfColumn textOf) {
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) out += '\t';
    out += PadCell(textOf(static_cast<int>(i) + 1), widths[i] + 1);
  }
  out += kLineEnd;
}

}  // namespace

std::string PadCell(std::string_view text, int width) {
  if (common::IsBlank(text)) text = " ";
  const std::size_t room = width > 1 ? static_cast<std::size_t>(width - 1) : 0;
  if (CharacterCount(text) > room) text = common::FirstCharacters(text, room);
  const std::size_t length = CharacterCount(text);
  const std::size_t field = width > 0 ? static_cast<std::size_t>(width) : 0;
  return std::string(field > length ? field - length : 0, ' ') + std::string(text);
}

std::string ExportText(const ui::ListView& list, std::string_view title, std::string_view date,
                       std::string_view time) {
  std::string out;
  out.append(title).append(kLineEnd);
  out.append(date).append("\t").append(time).append(kLineEnd);
  out += kLineEnd;
  const std::vector<int> widths = ColumnWidths(list);
  AppendLine(out, widths, [&list](int column) -> std::string_view { return list.Column(column).caption; });
  for (int row = 0; row < list.RowCount(); ++row)
    AppendLine(out, widths, [&list, row](int column) -> std::string_view { return list.Text(row, column); });
  return out;
}

std::string RowLine(const ui::ListView& list, std::string_view key) {
  if (!list.HasKey(key)) return {};
  std::string line;
  for (int column = 1; column <= list.ColumnCount(); ++column) {
    if (column > 1) line += '\t';
    line += list.TextOf(key, column);
  }
  return line;
}

std::string ExportTitle(std::string_view title, const ui::ListView& list, std::string_view filteredBy) {
  std::string line(title);
  if (!list.FilterText().empty()) line += " (" + std::string(filteredBy) + " \"" + list.FilterText() + "\")";
  return line;
}

std::string WithTextExtension(std::string name) {
  constexpr std::string_view kExtension = ".txt";
  const bool has = name.size() >= kExtension.size() &&
                   common::EqualsIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension);
  if (!has) name += kExtension;
  return name;
}

}  // namespace listutil
