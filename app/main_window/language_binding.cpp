#include "app/main_window/language_binding.h"

#include "ui/controls.h"
#include "ui/menu.h"

namespace app {
namespace {

bool Matches(const ui::Widget& widget, const i18n::LanguageTarget& row) {
  if (widget.Name() != row.control) return false;
  if (row.index == i18n::kEveryMember) return true;
  return widget.Index() == row.index;
}

template <class F>
void ForEachMatchingMenu(const std::vector<ui::MenuItem*>& items, const i18n::LanguageTarget& row, F&& apply) {
  for (ui::MenuItem* item : items) {
    if (Matches(*item, row)) apply(*item);
    ForEachMatchingMenu(item->Items(), row, apply);
  }
}

// Entries of a refilled list arrive in item order: the first empties it, and
// the entry chosen before is chosen again once it is back.
void SetComboItem(ui::ComboBox& combo, int item, std::string text) {
  const int chosen = combo.ListIndex();
  if (item == 1) combo.Clear();
  combo.AddItem(std::move(text));
  if (chosen == item - 1 && combo.ListIndex() < 0) combo.SetListIndex(chosen);
}

void Apply(ui::Form& form, const i18n::LanguageTarget& row, const std::string& text, const TrayTipSink& trayTip) {
  using P = i18n::TargetProperty;
  switch (row.property) {
    case P::FormCaption:
      form.SetCaption(text);
      return;
    case P::MenuCaption:
      ForEachMatchingMenu(form.MenuBar(), row, [&](ui::MenuItem& item) { item.SetCaption(text); });
      return;
    case P::Caption:
    case P::ToolTip:
    case P::ComboItem:
      for (ui::Control* control : form.AllControls()) {
        if (!Matches(*control, row)) continue;
        if (row.property == P::Caption) {
          control->SetCaption(text);
        } else if (row.property == P::ToolTip) {
          control->SetToolTipText(text);
        } else if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
          SetComboItem(*combo, row.item, text);
        }
      }
      return;
    case P::TrayTip:
      if (trayTip) trayTip(std::string(row.control), text);
      return;
    case P::None:
    case P::ColumnHeader:
    case P::ListItemText:
    case P::TabCaption:
      // Lists and their tab strips take their texts when they exist.
      return;
  }
}

}  // namespace

void ApplyLanguageStep(ui::Form& form, i18n::LanguageStep step, const i18n::LanguageTexts& texts,
                       const TargetValueSource& valueOf, const TrayTipSink& trayTip) {
  for (const i18n::LanguageTarget& row : i18n::LanguageTargets()) {
    if (row.step != step || row.form != form.Name()) continue;
    Apply(form, row, i18n::ComposeTargetText(row, texts.Text(row.key), valueOf), trayTip);
  }
}

}  // namespace app
