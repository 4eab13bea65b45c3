#pragma once
// The memory optimizer's tab of the options page, Frame4 with its group
// Frame5: the master switch, the threshold and the amount, the CPU condition
// and the periodic rule. Each number is a box with a spin beside it; the spin
// holds the last accepted value and the box commits on Enter or on leaving.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "optimizer/rules.h"
#include "optimizer/trim_run.h"
#include "ui/controls.h"

namespace optimizer {

class OptimizerTab {
 public:
  explicit OptimizerTab(ui::Container& optionsPage);

  struct NumberField {
    ui::TextBox& box;
    ui::ScrollBar& spin;
  };
  // Threshold, amount, CPU limit, periodic amount, interval.
  std::array<NumberField, 5> NumberFields();

  // Places the tab over the rectangle of the general options group.
  void Place(int left, int top, int width, int height);
  // The spins' ranges for the memory size.
  void SetRanges(std::int64_t totalMemoryMB);
  // The stored values into the spins and the boxes, and back.
  void SetValues(const OptimizerValues& values, bool periodicOn);
  // The spins, not the boxes: a box being edited may hold anything, its spin
  // always holds the last value that was accepted.
  OptimizerValues Values() const;
  bool PeriodicOn() const { return Check3.Value() == 1; }
  // The amount to free now as typed, which may be anything.
  const std::string& FreeUpAmountText() const { return Text2[4].Text(); }
  // The boxes show their spins' values again.
  void ShowStoredValues();
  // Greys or enables the group below the master switch.
  void SetGroupEnabled(bool enabled);

  // The master switch's box was clicked; the periodic rule's box was clicked;
  // the amount to free changed.
  std::function<void()> OnSwitchClick;
  std::function<void()> OnPeriodicClick;
  std::function<void()> OnAmountChange;

  ui::Frame Frame4;
  ui::Frame Frame5;
  ui::CheckBox Check2;  // the master switch
  ui::CheckBox Check7;  // only while the CPU is quiet
  ui::CheckBox Check3;  // periodic freeing
  ui::ControlArray<ui::Label> Label24;
  ui::ControlArray<ui::Label> Label11;
  ui::ControlArray<ui::TextBox> Text2;
  ui::ScrollBar VScroll4;
  ui::ScrollBar VScroll5;
  ui::ScrollBar VScroll10;
  ui::Label Label12;
  ui::TextBox Text3;
  ui::ScrollBar VScroll6;
  ui::Label Label13;
  ui::TextBox Text4;
  ui::ScrollBar VScroll9;
  ui::Label Label14;
  // What the rules run, and the two trimming commands.
  ui::Label LabelTrimRules;
  ui::ComboBox ComboTrimRules;
  ui::CommandButton TrimSetsBtn;
  ui::CommandButton PurgeStandbyBtn;
  RuleAction RulesAction() const;
  void SetRulesAction(RuleAction action);

 private:
  void Wire();
  void NumberBoxLeft(const NumberField& field);
  void Check7_Click();
  void EnablePeriodicControls(bool on);
};

}  // namespace optimizer
