/*
 * Builds the optimizer's options tab and handles its controls. The constructor gives each control
 * its caption and places it in twips, row by row from the top, and then Wire connects the events.
 * Five number fields each pair a text box with a scroll bar: the scroll bar's value is the
 * accepted one, while the box may be edited freely and is committed on Enter or on losing focus
 * through NumberBoxLeft, which checks the text against that scroll bar's range. SetRanges and
 * SetValues fill the scroll bars from the rules' ranges and the stored values, and Values reads
 * them back. SetGroupEnabled greys the group below the master switch and restores the check-box
 * dependencies when it comes back on.
 */
#include "optimizer/optimizer_tab.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace optimizer {
namespace {

// Twips of the tab's rows.
constexpr int kRowHeight = 480, kTextHeight = 285, kSpinWidth = 255, kBoxSize = 255, kCaptionHeight = 255;
// Frame5 is sized for kRows rows of kRowHeight each.
constexpr int kButtonHeight = 375, kRows = 9;

// The scroll bars are given their high end as Min, so the range is rebuilt by min and max: Min
// 1023 and Max 0 give {0, 1023}.
SpinRange RangeOf(const ui::ScrollBar& spin) {
  return {std::min(spin.Min(), spin.Max()), std::max(spin.Min(), spin.Max())};
}

// Any value other than 1 becomes 1, and 1 becomes 0.
void Toggle(ui::CheckBox& box) { box.SetValue(box.Value() == 1 ? 0 : 1); }

}  // namespace

// Label24, Label11 and Text2 are made with the indices that the code below uses.
OptimizerTab::OptimizerTab(ui::Container& optionsPage)
    : Frame4{optionsPage, "Frame4"},
      Frame5{Frame4, "Frame5"},
      Check2{Frame5, "Check2"},
      Check7{Frame5, "Check7"},
      Check3{Frame5, "Check3"},
      Label24{Frame5, "Label24", {0, 1, 2}},
      Label11{Frame5, "Label11", {0, 1}},
      Text2{Frame5, "Text2", {3, 4, 7}},
      VScroll4{Frame5, "VScroll4"},
      VScroll5{Frame5, "VScroll5"},
      VScroll10{Frame5, "VScroll10"},
      Label12{Frame5, "Label12"},
      Text3{Frame5, "Text3"},
      VScroll6{Frame5, "VScroll6"},
      Label13{Frame5, "Label13"},
      Text4{Frame5, "Text4"},
      VScroll9{Frame5, "VScroll9"},
      Label14{Frame5, "Label14"},
      LabelTrimRules{Frame5, "LabelTrimRules"},
      ComboTrimRules{Frame5, "ComboTrimRules"},
      TrimSetsBtn{Frame5, "TrimSetsBtn"},
      PurgeStandbyBtn{Frame5, "PurgeStandbyBtn"} {
  Frame4.SetCaption("");
  Frame4.SetBorder(false);
  // Frame4 starts hidden and without a border; Place only moves and sizes it.
  Frame4.SetVisible(false);
  Frame5.SetCaption("");
  const auto checkRow = [](ui::CheckBox& box, ui::Label& label, const char* caption, int top) {
    box.Move(240, top, kBoxSize, kBoxSize);
    label.SetCaption(caption);
    label.Move(540, top, 3600, kCaptionHeight);
  };
  const auto numberAt = [](const NumberField& field, int left, int top, int width) {
    // The box sits 30 twips above the row's top, so that it lines up with the caption, and its
    // spin sits against the box's right edge.
    field.box.Move(left, top - 30, width, kTextHeight);
    field.spin.Move(left + width, top - 30, kSpinWidth, kTextHeight);
  };
  // The order is fixed: 0 threshold, 1 amount, 2 CPU limit, 3 periodic amount, 4 interval.
  const std::array<NumberField, 5> fields = NumberFields();
  int top = 300;
  checkRow(Check2, Label24[2], "Enable Memory Optimization.", top);
  top += kRowHeight;
  // The threshold and the amount rows: each box is at 3000 and 900 wide, so its spin starts at
  // 3900.
  for (int row = 0; row < 2; ++row, top += kRowHeight) {
    Label11[row].SetCaption(row == 0 ? "Limit Free Memory:" : "Free Memory:");
    Label11[row].Move(540, top, 2400, kCaptionHeight);
    numberAt(fields[static_cast<std::size_t>(row)], 3000, top, 900);
  }
  checkRow(Check7, Label24[0], "Defrag only if CPU usage is less than:", top);
  // The CPU limit shares the row of its check box.
  numberAt(fields[2], 4200, top, 600);
  top += kRowHeight;
  checkRow(Check3, Label24[1], "Enable periodical free up memory.", top);
  top += kRowHeight;
  // "Free up [n] MB, every [m] min." reads as one line.
  int left = 540;
  // top is captured by value after it has advanced, so the whole line sits on one row, while left
  // moves on after each part. From 540: "Free up" is 800 wide, so the box starts at 1400; after
  // box 900, spin 255 and a 120 gap, "MB, every" is at 2675; the interval box is at 3735, and
  // "min." is at 3735+500+255+120 = 4610.
  const auto labelAt = [&left, top](ui::Label& label, const char* caption, int width) {
    label.SetCaption(caption);
    label.Move(left, top, width, kCaptionHeight);
    left += width + 60;
  };
  const auto fieldAt = [&left, top, &numberAt](const NumberField& field, int width) {
    numberAt(field, left, top, width);
    left += width + kSpinWidth + 120;
  };
  labelAt(Label12, "Free up", 800);
  fieldAt(fields[3], 900);
  labelAt(Label13, "MB, every", 1000);
  fieldAt(fields[4], 500);
  labelAt(Label14, "min.", 600);
  top += kRowHeight;
  LabelTrimRules.SetCaption("The rules trim instead of the memory run:");
  LabelTrimRules.Move(240, top, 3600, kCaptionHeight);
  // Off by default: the rules run the memory run until the user chooses.
  for (const char* choice : {"No, the memory run", "Trim working sets", "Purge standby list"})
    ComboTrimRules.AddItem(choice);
  // The list index is RuleAction's value, in the order the three items were added; RulesAction
  // reads it back the same way.
  ComboTrimRules.SetListIndex(static_cast<int>(RuleAction::MemoryRun));
  ComboTrimRules.Move(3900, top - 30, 2400, kTextHeight);
  top += kRowHeight;
  TrimSetsBtn.SetCaption("Trim working sets");
  // The buttons are taller than a row's text, so they start 60 twips higher.
  TrimSetsBtn.Move(240, top - 60, 2400, kButtonHeight);
  PurgeStandbyBtn.SetCaption("Purge standby list");
  PurgeStandbyBtn.Move(2760, top - 60, 2400, kButtonHeight);
  // Wire runs last, after every control exists and has its caption.
  Wire();
}

RuleAction OptimizerTab::RulesAction() const {
  const int index = ComboTrimRules.ListIndex();
  // No selection (-1) or any index outside 1 and 2 counts as the memory run.
  return index == 1 ? RuleAction::TrimWorkingSets : index == 2 ? RuleAction::PurgeStandbyList : RuleAction::MemoryRun;
}

void OptimizerTab::SetRulesAction(RuleAction action) { ComboTrimRules.SetListIndex(static_cast<int>(action)); }

std::array<OptimizerTab::NumberField, 5> OptimizerTab::NumberFields() {
  // SetRanges and SetValues build their arrays in this same order.
  return {NumberField{Text2[3], VScroll4}, NumberField{Text2[4], VScroll5}, NumberField{Text2[7], VScroll10},
          NumberField{Text3, VScroll6}, NumberField{Text4, VScroll9}};
}

void OptimizerTab::Place(int left, int top, int width, int height) {
  Frame4.Move(left, top, width, height);
  // Frame5 is inset by 120 twips on each side and is nine rows tall, 4320 twips.
  Frame5.Move(120, 120, width - 240, kRows * kRowHeight);
}

void OptimizerTab::Wire() {
  for (const NumberField& field : NumberFields()) {
    // A value typed into a box counts on Enter and on leaving the box; a box
    // entered selects its value, so typing replaces it.
    field.box.SetSelectAllOnFocus(true);
    // The field is copied into the handler, but it holds only references to the tab's own members.
    field.box.OnLostFocus = [this, field] { NumberBoxLeft(field); };
    field.spin.OnChange = [this, field] {
      // Every change of a spin shows the spin's value in its box, which is how a committed value
      // reaches the box.
      field.box.SetText(std::to_string(field.spin.Value()));
      // Only the amount spin reports its changes, so the tray's caption follows that one value.
      if (&field.spin == &VScroll5 && OnAmountChange) OnAmountChange();
    };
    // Scrolling is handled the same way as a change.
    field.spin.OnScroll = field.spin.OnChange;
    field.box.OnKeyPress = [this, field](int& keyAscii) {
      switch (FilterNumberKey(keyAscii)) {
        case KeyVerdict::Accept:
          return;
        case KeyVerdict::Leave:
          // Setting the key to 0 swallows it; Enter then commits the box's text as leaving would.
          keyAscii = 0;
          NumberBoxLeft(field);
          return;
        case KeyVerdict::Discard:
          keyAscii = 0;
          return;
      }
    };
  }
  Check7.OnClick = [this] { Check7_Click(); };
  Check3.OnClick = [this] {
    // The periodic controls follow the box before the control is told.
    EnablePeriodicControls(PeriodicOn());
    if (OnPeriodicClick) OnPeriodicClick();
  };
  Check2.OnClick = [this] {
    if (OnSwitchClick) OnSwitchClick();
  };
  // Clicking a caption toggles its box, which then runs that box's own click handling.
  Label24[0].OnClick = [this] { Toggle(Check7); };
  Label24[1].OnClick = [this] { Toggle(Check3); };
  Label24[2].OnClick = [this] { Toggle(Check2); };
}

void OptimizerTab::SetRanges(std::int64_t totalMemoryMB) {
  const OptimizerRanges ranges = OptimizerRangesFor(totalMemoryMB);
  const SpinRange byField[] = {ranges.threshold, ranges.amount, ranges.cpuLimit, ranges.periodicAmount,
                               ranges.interval};
  std::size_t i = 0;
  // byField follows the order of NumberFields.
  for (const NumberField& field : NumberFields()) {
    // The top end is the highest value, so the up arrow raises it.
    field.spin.SetMin(byField[i].high);
    field.spin.SetMax(byField[i].low);
    ++i;
  }
}

void OptimizerTab::SetValues(const OptimizerValues& values, bool periodicOn) {
  const std::int64_t stored[] = {values.thresholdMB, values.amountMB, values.cpuLimit, values.periodicAmountMB,
                                 values.intervalMinutes};
  std::size_t i = 0;
  // The boxes are filled afterwards, so they show the stored values however the spins report their
  // changes.
  for (const NumberField& field : NumberFields()) field.spin.SetValue(stored[i++]);
  ShowStoredValues();
  Check3.SetValue(periodicOn ? 1 : 0);
  Check7.SetValue(values.cpuCondition ? 1 : 0);
}

OptimizerValues OptimizerTab::Values() const {
  // The CPU limit and the interval are narrowed to int, which their ranges of 1 to 99 and 1 to 60
  // allow.
  return OptimizerValues{
      .thresholdMB = VScroll4.Value(),
      .amountMB = VScroll5.Value(),
      .cpuCondition = Check7.Value() == 1,
      .cpuLimit = static_cast<int>(VScroll10.Value()),
      .periodicAmountMB = VScroll6.Value(),
      .intervalMinutes = static_cast<int>(VScroll9.Value()),
  };
}

void OptimizerTab::ShowStoredValues() {
  for (const NumberField& field : NumberFields()) field.box.SetText(std::to_string(field.spin.Value()));
}

void OptimizerTab::NumberBoxLeft(const NumberField& field) {
  // Text outside the range, or too long to fit, gives nothing. With a range of 1 to 60, "75" is
  // refused and the box shows its spin again, while "12abc" is taken as 12.
  const auto value = AcceptedValue(field.box.Text(), RangeOf(field.spin));
  if (value && *value != field.spin.Value()) {
    field.spin.SetValue(*value);  // its change handling shows the value
    return;
  }
  // An unchanged or refused value rewrites the box from the spin, so " 012" is shown as "12".
  field.box.SetText(std::to_string(field.spin.Value()));
}

void OptimizerTab::Check7_Click() {
  const bool on = Check7.Value() == 1;
  // The CPU limit box and its spin can be used only while the CPU condition is checked.
  VScroll10.SetEnabled(on);
  Text2[7].SetEnabled(on);
}

void OptimizerTab::EnablePeriodicControls(bool on) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Label12, &Label13, &Label14, &Text3, &Text4,
                                                                  &VScroll6, &VScroll9})
    control->SetEnabled(on);
}

void OptimizerTab::SetGroupEnabled(bool enabled) {
  // The switch itself stays usable, or it could never be turned on again
  // from this tab; the trimming commands are the user's own, not the rules'.
  for (ui::Control* control : Frame5.Children()) {
    if (control != &Check2 && control != &Label24[2] && control != &TrimSetsBtn && control != &PurgeStandbyBtn)
      control->SetEnabled(enabled);
  }
  // Disabling stops here; only enabling has dependencies to restore.
  if (!enabled) return;
  // Back on, the values that hang on a check box follow it again.
  Check7_Click();
  EnablePeriodicControls(PeriodicOn());
}

}  // namespace optimizer
