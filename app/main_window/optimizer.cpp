// The main window's memory optimizer: the run with its progress window and
// sound, the two rules that start runs by themselves, the master switch and
// the options tab that edits their values.
#include <algorithm>
#include <string>

#include "app/main_window/form5.h"
#include "common/product.h"
#include "ui/app.h"

namespace app {
namespace {

// The periodic rule's timer: a little over a minute, as it always was.
constexpr int kPeriodicTimerMs = 65535;

// Twips of the tab's rows.
constexpr int kRowHeight = 480, kTextHeight = 285, kSpinWidth = 255, kBoxSize = 255, kCaptionHeight = 255;

optimizer::SpinRange RangeOf(const ui::ScrollBar& spin) {
  return {std::min(spin.Min(), spin.Max()), std::max(spin.Min(), spin.Max())};
}

void Toggle(ui::CheckBox& box) { box.SetValue(box.Value() == 1 ? 0 : 1); }

}  // namespace

// --- the run ---

optimizer::RunOutcome Form5::DefragMemoryNow(std::int64_t amountMB, optimizer::RunOrigin origin) {
  return optimizer_.DefragMemoryNow(amountMB, origin);
}

std::int64_t Form5::OptimizerHost::FreeMemoryKB() { return form_.memory_.freePhysicalKB; }

void Form5::OptimizerHost::SetSampling(bool on) { form_.Timer1.SetEnabled(on); }

bool Form5::OptimizerHost::ProgressWanted() { return form_.Check4[2].Value() == 1; }

bool Form5::OptimizerHost::SoundWanted() { return form_.Check4[3].Value() == 1; }

void Form5::OptimizerHost::ShowProgress(std::int64_t blockCount) {
  if (!form_.form2_) form_.form2_ = std::make_unique<optimizer::Form2>();
  form_.form2_->ShowRun(ui::AppTitle(), form_.LanguageText("98"), form_.BackColor(), form_.Label3.ForeColor(),
                        form_.vkBar1[0], blockCount);
}

void Form5::OptimizerHost::SetProgress(std::int64_t block) {
  if (form_.form2_) form_.form2_->SetStep(block);
}

void Form5::OptimizerHost::HideProgress() {
  if (form_.form2_) form_.form2_->Hide();
}

void Form5::OptimizerHost::PlaySound() { form_.platform_.os.PlaySoundSync(form_.Text6.Text()); }

void Form5::OptimizerHost::DoEvents() { ui::DoEvents(); }

void Form5::OptimizerHost::ShowNothingToDo(std::int64_t amountMB) {
  ui::MsgBox(optimizer::NothingToDoText(form_.LanguageText("0"), amountMB), ui::mb::Ok | ui::mb::Information,
             common::kProductName);
}

void Form5::OptimizerHost::ShowRunCount(std::int32_t runs) {
  form_.runCountTip_ = optimizer::RunCountText(form_.LanguageText("100"), runs);
  form_.SetTrayTip("Picture521", form_.runCountTip_);
}

// --- the rules ---

optimizer::OptimizerValues Form5::OptimizerValuesNow() const {
  // The spins, not the boxes: a box being edited may hold anything, its spin
  // always holds the last value that was accepted.
  return optimizer::OptimizerValues{
      .thresholdMB = thresholdMB_,
      .amountMB = amountMB_,
      .cpuCondition = Check7.Value() == 1,
      .cpuLimit = static_cast<int>(VScroll10.Value()),
      .periodicAmountMB = VScroll6.Value(),
      .intervalMinutes = static_cast<int>(VScroll9.Value()),
  };
}

void Form5::CheckFreeMemoryThreshold(int cpuUsage, std::int64_t freeMB) {
  const optimizer::TickState tick{
      .exitRequested = ExitRequested,
      .switchOn = optimizationEnabled_,
      .running = optimizer_.Running(),
      .cpuUsage = cpuUsage,
      .freeMB = freeMB,
  };
  if (const auto amount = optimizer::ThresholdCheck(OptimizerValuesNow(), tick))
    DefragMemoryNow(*amount, optimizer::RunOrigin::Rule);
}

void Form5::Timer5_Timer() {
  const auto readCpu = [this] {
    if (!cpuUsage_) cpuUsage_.emplace(platform_.system);
    return std::clamp(cpuUsage_->CurrentCPUUsage(), 0, 100);
  };
  if (const auto amount = periodicRule_.Tick(OptimizerValuesNow(), memory_.freePhysicalKB / 1024, readCpu))
    DefragMemoryNow(*amount, optimizer::RunOrigin::Rule);
  if (ExitRequested) {
    Unload();
    ui::EndProgram();
  }
}

// --- the master switch ---

void Form5::ToggleOptimization() {
  // Changing Check2 here runs its click, which toggles back to the box's new
  // state; both paths end with switch, caption, box and group agreeing.
  if (optimizationEnabled_) {
    Timer5.SetEnabled(false);
    optimizationEnabled_ = false;
    switchEntryCaption_ = LanguageText(optimizer::SwitchCaptionKey(false));
    Check2.SetValue(0);
    SetOptimizerGroupEnabled(false);
  } else {
    if (Check3.Value() == 1) Timer5.SetEnabled(true);
    switchEntryCaption_ = LanguageText(optimizer::SwitchCaptionKey(true));
    optimizationEnabled_ = true;
    Check2.SetValue(1);
    SetOptimizerGroupEnabled(true);
  }
  if (form6_) {
    form6_->disable_menu.SetCaption(switchEntryCaption_);
    form6_->disable_menu.Tag = optimizationEnabled_ ? "" : "xx";
  }
}

void Form5::Check2_Click() {
  optimizationEnabled_ = Check2.Value() != 1;
  ToggleOptimization();
}

void Form5::SetOptimizerGroupEnabled(bool enabled) {
  // The switch itself stays usable, or it could never be turned on again
  // from this tab.
  for (ui::Control* control : Frame5.Children()) {
    if (control != &Check2 && control != &Label24[2]) control->SetEnabled(enabled);
  }
  if (!enabled) return;
  // Back on, the values that hang on a check box follow it again.
  Check7_Click();
  EnablePeriodicControls(Check3.Value() == 1);
}

std::array<Form5::NumberField, 5> Form5::NumberFields() {
  return {NumberField{Text2[3], VScroll4}, NumberField{Text2[4], VScroll5}, NumberField{Text2[7], VScroll10},
          NumberField{Text3, VScroll6}, NumberField{Text4, VScroll9}};
}

void Form5::PlaceOptimizerControls() {
  // The tab strip puts the two option groups in the same place.
  Frame4.SetCaption("");
  Frame4.SetBorder(false);
  Frame4.Move(Frame3.Left(), Frame3.Top(), Frame3.Width(), Frame3.Height());
  Frame4.SetVisible(false);
  Frame5.SetCaption("");
  Frame5.Move(120, 120, Frame4.Width() - 240, 7 * kRowHeight);

  const auto checkRow = [](ui::CheckBox& box, ui::Label& label, const char* caption, int top) {
    box.Move(240, top, kBoxSize, kBoxSize);
    label.SetCaption(caption);
    label.Move(540, top, 3600, kCaptionHeight);
  };
  const auto numberAt = [](const NumberField& field, int left, int top, int width) {
    field.box.Move(left, top - 30, width, kTextHeight);
    field.spin.Move(left + width, top - 30, kSpinWidth, kTextHeight);
  };
  const std::array<NumberField, 5> fields = NumberFields();
  int top = 300;
  checkRow(Check2, Label24[2], "Enable Memory Optimization.", top);
  top += kRowHeight;
  for (int row = 0; row < 2; ++row, top += kRowHeight) {
    Label11[row].SetCaption(row == 0 ? "Limit Free Memory:" : "Free Memory:");
    Label11[row].Move(540, top, 2400, kCaptionHeight);
    numberAt(fields[static_cast<std::size_t>(row)], 3000, top, 900);
  }
  checkRow(Check7, Label24[0], "Defrag only if CPU usage is less than:", top);
  numberAt(fields[2], 4200, top, 600);
  top += kRowHeight;
  checkRow(Check3, Label24[1], "Enable periodical free up memory.", top);
  top += kRowHeight;
  // "Free up [n] MB, every [m] min." reads as one line.
  int left = 540;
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
}

void Form5::WireOptimizerControls() {
  // Each box shows its spin; the threshold and the amount keep working copies.
  for (const NumberField& field : NumberFields()) {
    field.spin.OnChange = [this, field] {
      field.box.SetText(std::to_string(field.spin.Value()));
      if (&field.spin == &VScroll4) thresholdMB_ = field.spin.Value();
      if (&field.spin == &VScroll5) {
        amountMB_ = field.spin.Value();
        RefreshFreeUpCaption();
      }
    };
    field.spin.OnScroll = field.spin.OnChange;
    field.box.OnKeyPress = [this, field](int& keyAscii) {
      switch (optimizer::FilterNumberKey(keyAscii)) {
        case optimizer::KeyVerdict::Accept:
          return;
        case optimizer::KeyVerdict::Leave:
          keyAscii = 0;
          NumberBoxLeft(field);
          return;
        case optimizer::KeyVerdict::Discard:
          keyAscii = 0;
          return;
      }
    };
  }
  Check7.OnClick = [this] { Check7_Click(); };
  Check3.OnClick = [this] { Check3_Click(); };
  Check2.OnClick = [this] { Check2_Click(); };
  Label24[0].OnClick = [this] { Toggle(Check7); };
  Label24[1].OnClick = [this] { Toggle(Check3); };
  Label24[2].OnClick = [this] { Toggle(Check2); };
  Timer5.OnTimer = [this] { Timer5_Timer(); };
}

void Form5::SetOptimizerRanges() {
  const optimizer::OptimizerRanges ranges = optimizer::OptimizerRangesFor(TotalMemoryMB);
  const optimizer::SpinRange byField[] = {ranges.threshold, ranges.amount, ranges.cpuLimit, ranges.periodicAmount,
                                          ranges.interval};
  std::size_t i = 0;
  for (const NumberField& field : NumberFields()) {
    // The top end is the highest value, so the up arrow raises it.
    field.spin.SetMin(byField[i].high);
    field.spin.SetMax(byField[i].low);
    ++i;
  }
}

void Form5::NumberBoxLeft(const NumberField& field) {
  const auto value = optimizer::AcceptedValue(field.box.Text(), RangeOf(field.spin));
  if (value && *value != field.spin.Value()) {
    field.spin.SetValue(*value);  // its change handling shows the value
    return;
  }
  field.box.SetText(std::to_string(field.spin.Value()));
}

void Form5::Check7_Click() {
  const bool on = Check7.Value() == 1;
  VScroll10.SetEnabled(on);
  Text2[7].SetEnabled(on);
}

void Form5::EnablePeriodicControls(bool on) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Label12, &Label13, &Label14, &Text3, &Text4,
                                                                  &VScroll6, &VScroll9})
    control->SetEnabled(on);
}

void Form5::Check3_Click() {
  const bool on = Check3.Value() == 1;
  EnablePeriodicControls(on);
  if (!on) {
    Timer5.SetEnabled(false);
    return;
  }
  Timer5.SetInterval(kPeriodicTimerMs);
  periodicRule_.ResetCounter();
  Timer5.SetEnabled(optimizationEnabled_);
}

}  // namespace app
