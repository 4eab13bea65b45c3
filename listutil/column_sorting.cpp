#include "listutil/column_sorting.h"

#include <optional>
#include <string>

#include "common/ascii.h"
#include "common/text_edit.h"

namespace listutil {
namespace {

// Separators a user's number format may group thousands with: ",", ".",
// "'", a blank, and the no-break and narrow no-break spaces in UTF-8.
constexpr std::string_view kGroupSeparators[] = {",", ".", "'", " ", "\xC2\xA0", "\xE2\x80\xAF"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The separator `text` starts with, "" when none.
std::string_view SeparatorAt(std::string_view text) {
  for (std::string_view separator : kGroupSeparators)
    if (text.starts_with(separator)) return separator;
  return {};
}

// A whole number as its sign and its digits without leading zeros, so two
// numbers compare by length first and then digit by digit; no size limit.
struct WholeNumber {
  bool negative = false;
  std::string digits;
};

std::optional<WholeNumber> ParseWholeNumber(std::string_view text) {
  WholeNumber number;
  if (text.starts_with('-')) {
    number.negative = true;
    text.remove_prefix(1);
  }
  std::size_t group = 0;  // digits in the group being read
  std::string_view separator;
  bool grouped = false;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      number.digits += text.front();
      text.remove_prefix(1);
      ++group;
      continue;
    }
    const std::string_view next = SeparatorAt(text);
    // A separator follows one to three digits (three after the first
    // group), and every group uses the same one.
    if (next.empty() || group == 0 || group > 3 || (grouped && (group != 3 || next != separator))) return std::nullopt;
    separator = next;
    grouped = true;
    group = 0;
    text.remove_prefix(next.size());
  }
  if (group == 0 || (grouped && group != 3)) return std::nullopt;
  const std::size_t first = number.digits.find_first_not_of('0');
  number.digits.erase(0, first == std::string::npos ? number.digits.size() : first);
  if (number.digits.empty()) number.negative = false;  // "-0" is 0
  return number;
}

int CompareMagnitudes(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CompareNumbers(const WholeNumber& a, const WholeNumber& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int magnitude = CompareMagnitudes(a.digits, b.digits);
  return a.negative ? -magnitude : magnitude;
}

}  // namespace

int CompareCells(std::string_view a, std::string_view b) {
  // Three classes in a fixed order keep the comparison a strict weak order
  // when a column mixes numbers with other texts.
  const bool blankA = common::IsBlank(a), blankB = common::IsBlank(b);
  if (blankA || blankB) return blankA == blankB ? 0 : (blankA ? -1 : 1);
  const std::optional<WholeNumber> numberA = ParseWholeNumber(a), numberB = ParseWholeNumber(b);
  if (numberA && numberB) return CompareNumbers(*numberA, *numberB);
  if (numberA || numberB) return numberA ? -1 : 1;
  return common::CompareIgnoringCase(a, b);
}

void SortOnColumnClick(ui::ListView& list) {
  list.SetTextOrder(CompareCells);
  list.OnColumnClick = [&list](int column) {
    const bool again = list.Sorted() && list.SortKey() == column && list.SortOrder() == ui::SortOrder::Ascending;
    list.SortBy(column, again ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
  };
}

}  // namespace listutil
