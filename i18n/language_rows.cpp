#include "i18n/language_rows.h"

#include <algorithm>
#include <utility>

#include "common/utf.h"
#include "i18n/language_texts.h"

namespace i18n {

LanguageTarget& TableBuilder::Add(std::string key, std::string_view control, int index, TargetProperty property,
                                  int item) {
  LanguageTarget row;
  row.key = std::move(key);
  row.step = step_;
  row.form = form_;
  row.control = control;
  row.index = index;
  row.property = property;
  row.item = item;
  return rows_.emplace_back(std::move(row));
}

void TableBuilder::ForForm(std::string_view form, const std::function<void(TableBuilder&)>& add) {
  std::string outer = std::exchange(form_, std::string(form));
  const LanguageStep outerStep = std::exchange(step_, LanguageStep::LoadLanguage);
  add(*this);
  form_ = std::move(outer);
  step_ = outerStep;
}

void TableBuilder::ComboItems(std::string_view combo, std::initializer_list<std::string_view> keys) {
  int item = 1;
  for (std::string_view key : keys) Add(std::string(key), combo, kNoIndex, TargetProperty::ComboItem, item++);
}

void TableBuilder::Columns(std::string_view list, std::span<const std::string_view> keys) {
  int column = 1;
  for (std::string_view key : keys) {
    LanguageTarget& row = Add(std::string(key), list, kNoIndex, TargetProperty::ColumnHeader, column++);
    if (key.empty()) row.fixedText = "User";
  }
}

void TableBuilder::Kept(std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) Add(std::string(key), {}, kNoIndex, TargetProperty::None);
}

void TableBuilder::Numbered(std::string_view prefix, int firstNumber, int count, std::string_view target, int first,
                            TargetProperty property) {
  const bool isRow = property == TargetProperty::ListItemText;
  for (int n = 0; n < count; ++n)
    Add(std::string(prefix) + std::to_string(firstNumber + n), target, isRow ? kNoIndex : first + n, property,
        isRow ? first + n : 0);
}

LanguageTable::LanguageTable(std::vector<LanguageTarget> rows) : rows_(std::move(rows)) {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const LanguageTarget& a, const LanguageTarget& b) { return a.step < b.step; });
  for (const LanguageTarget& row : rows_)
    if (!row.key.empty() && std::find(keys_.begin(), keys_.end(), row.key) == keys_.end()) keys_.push_back(row.key);
}

std::string ComposeTargetText(const LanguageTarget& target, std::string_view text,
                              const std::function<std::string(TargetValue)>& valueOf) {
  const std::string_view own = target.key.empty() ? target.fixedText : text;
  std::string composed =
      std::string(target.prefix) + std::string(common::DropLastCharacters(own, target.dropLast)) + std::string(target.suffix);
  if (target.value == TargetValue::None || !valueOf) return composed;
  const std::string value = valueOf(target.value);
  switch (target.value) {
    case TargetValue::AppTitle:
      return value + composed;
    case TargetValue::OptimizationCount:
      return ReplacePlaceholder(composed, "%", value);
    default:
      return composed + value;
  }
}

}  // namespace i18n
