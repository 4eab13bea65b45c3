/*
 * Puts the texts of one language step into one form. ApplyLanguageStep walks the rows, composes
 * each row's text, and hands it to Apply. Apply sets the form's caption, searches the menu bar
 * recursively, or tries every control of the row's name through ApplyToControl. It can also pass a
 * tray tip to the sink. One ComboRefill lives for each call, so the combo rows of that call
 * rebuild each list together. Rows that find no place are handed back, and names missing from the
 * form are also written to the debug log.
 */
#include "app/main_window/language_binding.h"

#include <map>

#include "common/debug_log.h"
#include "controls/tarvel_tab.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/menu.h"

namespace app {
namespace {

// A row targeting member 2 matches only the array member whose Index() is 2; kEveryMember matches
// every control of that name.
bool Matches(const ui::Widget& widget, const i18n::LanguageTarget& row) {
  if (widget.Name() != row.control) return false;
  if (row.index == i18n::kEveryMember) return true;
  return widget.Index() == row.index;
}

// Submenus are searched at every depth, so one row may set several entries when it targets every
// member.
template <class F>
void ForEachMatchingMenu(const std::vector<ui::MenuItem*>& items, const i18n::LanguageTarget& row, F&& apply) {
  for (ui::MenuItem* item : items) {
    if (Matches(*item, row)) apply(*item);
    ForEachMatchingMenu(item->Items(), row, apply);
  }
}

// Entries of a refilled list arrive in item order: the first empties it, and
// the entry chosen before is chosen again once it is back.
class ComboRefill {
 public:
  // Item 1 remembers the current choice and empties the list; each item is then appended. For
  // example, with index 2 chosen and rows 1, 2, 3 arriving, row 1 stores 2 and clears, and row 3
  // adds index 2 and, since 2 == 3 - 1, chooses it again.
  void SetItem(ui::ComboBox& combo, int item, std::string text) {
    if (item == 1) {
      chosenBefore_[&combo] = combo.ListIndex();
      combo.Clear();
    }
    combo.AddItem(std::move(text));
    const auto chosen = chosenBefore_.find(&combo);
    if (chosen != chosenBefore_.end() && chosen->second == item - 1) combo.SetListIndex(chosen->second);
  }

 private:
  // Keyed by the list's address, so several lists refilled in one step each keep their own earlier
  // choice.
  std::map<const ui::ComboBox*, int> chosenBefore_;
};

// Items are numbered from 1 as the language rows number them; an item the
// control does not have (yet) is skipped. True when the text found its place.
bool ApplyToControl(ui::Control& control, const i18n::LanguageTarget& row, const std::string& text,
                    ComboRefill& refill) {
  using P = i18n::TargetProperty;
  switch (row.property) {
    case P::Caption:
      control.SetCaption(text);
      return true;
    case P::ToolTip:
      control.SetToolTipText(text);
      return true;
    case P::ComboItem:
      if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
        refill.SetItem(*combo, row.item, text);
        return true;
      }
      return false;
    case P::TabCaption:
      // Tabs are checked against the upper bound, and columns and rows against their counts, all
      // with items numbered from 1.
      if (auto* strip = dynamic_cast<controls::TarvelTab*>(&control); strip && row.item <= strip->TabUBound()) {
        strip->SetTabCaption(row.item, text);
        return true;
      }
      return false;
    case P::ColumnHeader:
      if (auto* list = dynamic_cast<ui::ListView*>(&control); list && row.item <= list->ColumnCount()) {
        list->SetColumnCaption(row.item, text);
        return true;
      }
      return false;
    case P::ListItemText:
      if (auto* list = dynamic_cast<ui::ListView*>(&control); list && row.item <= list->RowCount()) {
        // row.item - 1 turns the 1-based row into the 0-based position Key expects; the text goes
        // into column 1.
        list->SetText(list->Key(row.item - 1), 1, text);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void NoTarget(const ui::Form& form, const i18n::LanguageTarget& row) {
  common::DebugLog("the language row " + row.key + " finds no " + std::string(row.control) + " on " + form.Name());
}

// False makes ApplyLanguageStep hand the row back as unbound.
bool Apply(ui::Form& form, const i18n::LanguageTarget& row, const std::string& text, const TrayTipSink& trayTip,
           ComboRefill& refill) {
  using P = i18n::TargetProperty;
  switch (row.property) {
    case P::FormCaption:
      form.SetCaption(text);
      return true;
    case P::MenuCaption: {
      bool found = false;
      ForEachMatchingMenu(form.MenuBar(), row, [&](ui::MenuItem& item) {
        item.SetCaption(text);
        found = true;
      });
      if (!found) NoTarget(form, row);
      return found;
    }
    case P::Caption:
    case P::ToolTip:
    case P::ComboItem:
    case P::TabCaption:
    case P::ColumnHeader:
    case P::ListItemText: {
      // An item a list has not (yet) got is expected; a control the form
      // lacks altogether is a row that lost its control.
      bool named = false, found = false;
      // Every control of the row's name is tried. A named control that lacks the item returns
      // false without a log line.
      for (ui::Control* control : form.AllControls()) {
        if (!Matches(*control, row)) continue;
        named = true;
        found |= ApplyToControl(*control, row, text, refill);
      }
      if (!named) NoTarget(form, row);
      return found;
    }
    case P::TrayTip:
      // Without a sink, a tray-tip row counts as not found.
      if (trayTip) trayTip(std::string(row.control), text);
      return static_cast<bool>(trayTip);
    case P::None:
      break;
  }
  return true;  // a text kept for later has no place to find
}

}  // namespace

// Rows of another step or form are neither applied nor returned. The returned pointers point into
// `rows`, so they last only as long as its storage.
std::vector<const i18n::LanguageTarget*> ApplyLanguageStep(ui::Form& form, std::span<const i18n::LanguageTarget> rows,
                                                           i18n::LanguageStep step,
                                                           const i18n::LanguageTexts& texts,
                                                           const TargetValueSource& valueOf,
                                                           const TrayTipSink& trayTip) {
  ComboRefill refill;
  std::vector<const i18n::LanguageTarget*> unbound;
  for (const i18n::LanguageTarget& row : rows) {
    if (row.step != step || row.form != form.Name()) continue;
    if (!Apply(form, row, i18n::ComposeTargetText(row, texts.Text(row.key), valueOf), trayTip, refill))
      unbound.push_back(&row);
  }
  return unbound;
}

}  // namespace app
