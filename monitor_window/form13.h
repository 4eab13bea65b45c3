#pragma once
// The monitor window: a small tool window with the CPU usage and the free
// memory, their two graphs with scales, and a pin that keeps it on top.
#include "ui/controls.h"
#include "ui/form.h"

namespace monitor_window {

// Whether the pin holds the window above the others; Unset until first used.
enum class Pin { Unset, OnTop, NotOnTop };

// The round mark behind the pin: its colours tell the pin's state.
struct PinShape {
  ui::Color border = 0;
  ui::Color fill = 0;
  bool operator==(const PinShape&) const = default;
};

class Form13 : public ui::Form {
 public:
  static constexpr int kWidth = 4260, kHeight = 1875;

  Form13();

  // Flips the pin: on top, or back among the other windows.
  void Image1_Click();
  Pin PinState() const { return pin_; }
  const PinShape& Shape1() const { return shape1_; }

  // The skin's picture behind everything, its top-left part unscaled; null
  // shows the back colour only.
  void ShowBackground(ui::Color backColor, const ui::Canvas* picture);

  // Everything stands on one picture, so that a skin's picture shows behind.
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Label Label3{Picture1, "Label3"};
  ui::Label Label5{Picture1, "Label5"};
  ui::ControlArray<ui::PictureBox> Picture2{Picture1, "Picture2", {0, 1}};
  ui::ControlArray<ui::Label> Label21{Picture1, "Label21", {0, 2, 6, 7}};
  ui::PictureBox Image1{Picture1, "Image1"};
  ui::Label Label1{Picture1, "Label1"};

 private:
  void DrawPin();

  Pin pin_ = Pin::Unset;
  PinShape shape1_;
};

}  // namespace monitor_window
