#pragma once
// The standard controls.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"

namespace ui {

class Label : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Label; }

  Alignment TextAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  Alignment alignment_ = Alignment::Left;
  bool border_ = false;
  bool transparent_ = false;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::CommandButton; }

  // The form's default button: Enter presses it wherever the focus is on
  // the form, unless the focus is on another button. One per form; making
  // a button the default takes the role from the one that had it.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // The form's cancel button: Escape presses it wherever the focus is on the
  // form. One per form, like the default button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel);

 private:
  bool default_ = false;
  bool cancel_ = false;
};

// What a backend calls for a key pressed in `control`, before the control's
// own key event: the frames that hold it preview the key, the innermost
// first. True when one of them took it; the control must not hear it then.
bool PreviewKeyDown(const Control& control, int keyCode, int shift);

class Frame : public Control, public Container {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Frame; }
  Form& OwnerForm() override { return Control::OwnerForm(); }
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);

  // A picture over the back colour, at the top left at its own pixel size;
  // null for none. Pages hand one tiled background on without copying it.
  const std::shared_ptr<const Canvas>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const Canvas> picture);

  // A key pressed in any control the frame holds, in frames inside it too,
  // comes here first: a key that concerns the whole frame (a page's own
  // keys). A handler that sets keyCode to 0 takes the key, and the control
  // never hears it. The innermost frame hears first.
  std::function<void(int& keyCode, int shift)> OnKeyPreview;

 private:
  bool border_ = true;
  std::shared_ptr<const Canvas> picture_;
};

// A control that shows a persistent image. Programs draw into Image() and call
// Refresh(); custom controls repaint their image in Paint().
class CanvasControl : public Control {
 public:
  CanvasControl(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::Custom; }

  // The image to draw on, made at the control's size the first time it is
  // asked for: a picture box that only holds other controls never needs one.
  Canvas& Image();
  // What has been drawn: an empty image until something asked to draw, and
  // the window shows its back colour wherever the image does not reach.
  const Canvas& Image() const { return canvas_; }
  // Shows the image's current pixels.
  void Refresh() { Changed(Prop::Canvas); }

  // The scale of its pixels: its window's, or one of its own for a picture
  // that is shown elsewhere (a notification-area icon).
  DpiScale Scale() const { return scale_; }
  void SetOwnScale(DpiScale scale);
  // Twips <-> this control's pixels.
  int Pixels(int twips) const { return scale_.Pixels(twips); }
  int Twips(int pixels) const { return scale_.Twips(pixels); }
  // The pixel that holds the point `twips` from its left or top edge.
  int PixelAt(double twips) const {
    return static_cast<int>(std::floor(twips * scale_.dpi / DpiScale::kTwipsPerInch));
  }

 protected:
  void BoundsChanged() override;
  void ScaleChanged() override;
  // Pixels on each side that a border takes from the image.
  virtual int BorderPixels() const { return 0; }
  // Custom controls redraw their whole image here; called after a resize.
  virtual void Paint() {}
  // Whether the image has been made (see Image).
  bool HasImage() const { return hasImage_; }

 private:
  void SizeImage();

  Canvas canvas_;
  bool hasImage_ = false;
  DpiScale scale_;
  bool ownScale_ = false;
};

class PictureBox : public CanvasControl, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::PictureBox; }
  Form& OwnerForm() override { return Control::OwnerForm(); }
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);

  // Fills the image with the back colour.
  void Cls();

 protected:
  // A new back colour clears the picture, as it would on screen.
  void BackColorChanged() override { Cls(); }
  // The sunken border is 2 pixels wide; the image is what lies inside it.
  int BorderPixels() const override { return border_ ? 2 : 0; }

 private:
  bool border_ = true;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::CheckBox; }

  // 0 unchecked, 1 checked, 2 grayed. Changing it raises the click event.
  int Value() const { return value_; }
  void SetValue(int value);
  // The user clicked: the box toggles, then the click event runs.
  void RaiseClick() override;

 private:
  int value_ = 0;
};

class ComboBox : public Control {
 public:
  enum class Style { DropDownCombo, Simple, DropDownList };

  ComboBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::ComboBox; }

  Style ComboStyle() const { return style_; }
  void SetStyle(Style style);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // At `index`, or at the end (at the sorted place when sorted) when -1.
  void AddItem(std::string text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Items() const { return items_; }

  // -1 when nothing is chosen. Choosing an entry sets Text and raises click.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  std::function<void()> OnChange;  // the text was edited

 private:
  Style style_ = Style::DropDownList;
  bool sorted_ = false;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string text_;
};

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::TextBox; }

  const std::string& Text() const { return text_; }
  // Raises the change event when the text differs.
  void SetText(std::string text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  // Shown as this character, one per character typed; 0 shows the text.
  // A masked text cannot be copied out of its box.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char mask);
  // Selects the whole text whenever the box gets the focus, so that what is
  // typed next replaces it.
  bool SelectAllOnFocus() const { return selectAllOnFocus_; }
  void SetSelectAllOnFocus(bool select) { selectAllOnFocus_ = select; }
  // Selects the whole text; the next typed key replaces it. Cleared by any
  // other change of the text.
  void SelectAll();

  std::function<void()> OnChange;

  // The got-focus event, then the whole text selected when the box asks for it.
  void RaiseGotFocus() override;

  // A key typed by the user: key press first (its handler may change or zero
  // the key code to reject the key), then the text changes.
  void RaiseKeyPress(int keyAscii) override;
  // The key press event alone, for an edit window that applies the key
  // itself: the key after the handler, 0 when the handler rejected it.
  int FilterKeyPress(int keyAscii);
  // Pasted text is typed key by key, through the key press event, so a
  // box that filters its keys takes from a paste only what it would take
  // from the keyboard.
  void RaisePaste(std::string_view text);

 private:
  std::string text_;
  int maxLength_ = 0;
  bool locked_ = false;
  char passwordChar_ = 0;
  bool selectAllOnFocus_ = false;
  bool allSelected_ = false;
};

// The keys a paste types into a one-line box: the characters of the text's
// first line, other control characters (tabs) left out. Works on UTF-8
// bytes and on UTF-16 units alike.
template <class Char>
std::vector<int> PastedKeys(std::basic_string_view<Char> text) {
  std::vector<int> keys;
  for (Char c : text) {
    const auto key = static_cast<int>(static_cast<std::make_unsigned_t<Char>>(c));
    if (key == '\r' || key == '\n') break;
    if (key >= 32) keys.push_back(key);
  }
  return keys;
}

// A vertical scroll bar, used as the spin button beside a number box. Min is
// the value at the top and Max the value at the bottom; Min may be the larger
// one, and then the up arrow raises the value. Value always lies between the
// two, whichever is larger. Values are 64-bit: memory sizes in MB do not fit
// the 16 bits such controls once had.
class ScrollBar : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::ScrollBar; }

  std::int64_t Min() const { return min_; }
  std::int64_t Max() const { return max_; }
  std::int64_t Value() const { return value_; }
  // A new end moves Value inside the range, which raises the change event.
  void SetMin(std::int64_t min);
  void SetMax(std::int64_t max);
  // Clamped into the range; raises the change event when Value differs.
  void SetValue(std::int64_t value);

  // The step of an arrow and of a click on the track; at least 1.
  std::int64_t SmallChange() const { return smallChange_; }
  void SetSmallChange(std::int64_t change) { smallChange_ = std::max<std::int64_t>(change, 1); }
  std::int64_t LargeChange() const { return largeChange_; }
  void SetLargeChange(std::int64_t change) { largeChange_ = std::max<std::int64_t>(change, 1); }

  // Value changed, by the program or by the user (once the thumb is let go).
  std::function<void()> OnChange;
  // The user drags the thumb: Value follows it.
  std::function<void()> OnScroll;

  // The user's actions. Up moves towards Min, down towards Max; a step stops
  // at the end of the range.
  void RaiseLineUp() { StepTowards(min_, smallChange_); }
  void RaiseLineDown() { StepTowards(max_, smallChange_); }
  void RaisePageUp() { StepTowards(min_, largeChange_); }
  void RaisePageDown() { StepTowards(max_, largeChange_); }
  // The thumb dragged to `value`: the scroll event, no change event yet.
  void RaiseTrack(std::int64_t value);
  // The thumb let go at `value`: the change event when Value now differs
  // from where the drag began.
  void RaiseTrackEnd(std::int64_t value);

 private:
  std::int64_t Clamped(std::int64_t value) const;
  void StepTowards(std::int64_t end, std::int64_t step);
  // Stores a clamped value and shows it; true when it differs.
  bool Store(std::int64_t value);

  std::int64_t min_ = 0;
  std::int64_t max_ = 32767;
  std::int64_t value_ = 0;
  std::int64_t smallChange_ = 1;
  std::int64_t largeChange_ = 1;
  std::optional<std::int64_t> dragStart_;
};

}  // namespace ui
