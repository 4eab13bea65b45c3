#pragma once
// The gradient bar: a value between a minimum and a maximum shown as a
// colour-gradient fill over a gradient background, with an optional label.
// The whole image (frame, background, fill, label) is painted into the
// control's canvas, so a test sees the same pixels the screen shows.
#include <functional>
#include <string>

#include "ui/controls.h"

namespace controls {

class vkBar : public ui::CanvasControl {
 public:
  enum class Label { None = 0, Percent = 1, Value = 2, ValueOfMax = 3 };
  static constexpr int kGradientWholeWidth = 2;
  static constexpr int kMaxDecimals = 22;

  vkBar(ui::Container& parent, std::string name, int index = -1);

  double Min() const { return min_; }
  // Does not redraw: callers set the range, then the value.
  void SetMin(double min);
  double Max() const { return max_; }
  // A maximum not greater than Min() is ignored.
  void SetMax(double max);
  double Value() const { return value_; }
  // Clamped to Min()..Max(); raises OnChange (even when unchanged), then
  // OnValueIsMin / OnValueIsMax, then redraws.
  void SetValue(double value);

  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  int DisplayLabel() const { return displayLabel_; }
  void SetDisplayLabel(int mode) { SetAndRedraw(displayLabel_, mode); }
  // 1..9 like a numeric keypad turned upside down: 1 top left, 5 centre,
  // 9 bottom right.
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { SetAndRedraw(alignment_, alignment); }
  int OffSetX() const { return offsetX_; }
  void SetOffSetX(int pixels) { SetAndRedraw(offsetX_, pixels); }
  int OffSetY() const { return offsetY_; }
  void SetOffSetY(int pixels) { SetAndRedraw(offsetY_, pixels); }
  int GradientMode() const { return gradientMode_; }
  void SetGradientMode(int mode) { SetAndRedraw(gradientMode_, mode); }

  bool DisplayBorder() const { return displayBorder_; }
  void SetDisplayBorder(bool display) { SetAndRedraw(displayBorder_, display); }
  // The control's own back colour, seen as a one-pixel frame.
  ui::Color BorderColor() const { return BackColor(); }
  void SetBorderColor(ui::Color color) { SetBackColor(color); }
  // 0 none, 1 a single line around the drawing surface.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { SetAndRedraw(borderStyle_, style); }

  ui::Color BackColorTop() const { return backColorTop_; }
  void SetBackColorTop(ui::Color color) { SetAndRedraw(backColorTop_, color); }
  ui::Color BackColorBottom() const { return backColorBottom_; }
  void SetBackColorBottom(ui::Color color) { SetAndRedraw(backColorBottom_, color); }
  ui::Color LeftColor() const { return leftColor_; }
  void SetLeftColor(ui::Color color) { SetAndRedraw(leftColor_, color); }
  ui::Color RightColor() const { return rightColor_; }
  void SetRightColor(ui::Color color) { SetAndRedraw(rightColor_, color); }
  // The label colour (ForeColor()) is applied at the next redraw; the font
  // redraws at once.
  void SetFont(const ui::Font& font);

  bool InteractiveControl() const { return interactiveControl_; }
  void SetInteractiveControl(bool interactive) { interactiveControl_ = interactive; }
  // The buttons (1 left, 2 right, 4 middle) that must be down to drag.
  int InteractiveButton() const { return interactiveButton_; }
  void SetInteractiveButton(int buttons) { interactiveButton_ = buttons; }
  bool UnRefreshControl() const { return unRefreshControl_; }
  void SetUnRefreshControl(bool value) { unRefreshControl_ = value; }

  // Pictures are kept by file name only; the bar always draws gradients.
  const std::string& BackPicture() const { return backPicture_; }
  void SetBackPicture(std::string path) { backPicture_ = std::move(path); }
  const std::string& FrontPicture() const { return frontPicture_; }
  void SetFrontPicture(std::string path) { frontPicture_ = std::move(path); }

  // The text the label shows now ("" when there is none).
  std::string LabelText() const;
  std::string AccessibleText() const override { return LabelText(); }
  // The drawing surface inside the control, in canvas pixels.
  int SurfaceLeft() const;
  int SurfaceTop() const;
  int SurfaceWidth() const;
  int SurfaceHeight() const;

  // A mouse move over the bar with the buttons that are down; x and y are
  // twips relative to the control, as the kit reports them.
  void MouseMoved(int buttons, int x, int y);

  std::function<void(double oldValue, double newValue)> OnChange;
  std::function<void(double oldValue, double newValue)> OnInteractionComplete;
  std::function<void(double max)> OnValueIsMax;
  std::function<void(double min)> OnValueIsMin;

 protected:
  void Paint() override;
  void BackColorChanged() override { Redraw(); }

 private:
  template <class T>
  void SetAndRedraw(T& member, T value) {
    member = value;
    Redraw();
  }
  void Redraw();
  // What of the value shows: the last filled column, the label and, when the
  // gradient spans only the filled part, that span. A new value that leaves
  // them as they were painted draws nothing: the memory bars get a new value
  // every tick and mostly look the same.
  struct ValueLook {
    int lastColumn = -1;
    std::string text;
    double gradientSpan = 0;
    bool operator==(const ValueLook&) const = default;
  };
  ValueLook LookOfValue() const;
  double Clamped(double value) const;
  void StoreValue(double value, bool byMouse);
  int BorderInset() const;

  double min_ = 1;
  double max_ = 100;
  double value_ = 50;
  bool interactiveControl_ = false;
  int displayLabel_ = 1;
  ui::Color rightColor_ = 0xE4C6B5;
  ui::Color leftColor_ = 0xC85A21;
  ui::Color backColorBottom_ = 0xFBFBFB;
  ui::Color backColorTop_ = 0xDCDCDC;
  int gradientMode_ = kGradientWholeWidth;
  int interactiveButton_ = 1;
  bool displayBorder_ = true;
  int decimals_ = 2;
  int borderStyle_ = 0;
  int alignment_ = 5;
  int offsetX_ = 0;
  bool unRefreshControl_ = false;
  int offsetY_ = 0;
  std::string backPicture_;
  std::string frontPicture_;
  // The rendered background, kept until the size or its colours change.
  ui::Canvas background_;
  ui::Color backgroundTop_ = 0;
  ui::Color backgroundBottom_ = 0;
  ValueLook painted_;
};

}  // namespace controls
