/*
 * Implements the standard controls' setters and their handlers for user actions. Most setters
 * return early when nothing changed, and otherwise store the new state and call Changed with the
 * property group a backend must show again. The Raise methods turn input into state changes and
 * then the matching events. Text boxes send typing and pasting through the key press handler,
 * combo boxes keep the chosen index in step with the item list, and scroll bars keep Value clamped
 * between Min and Max.
 */
#include "ui/controls.h"

#include <algorithm>

#include "common/ascii.h"
#include "ui/app.h"
#include "ui/form.h"

namespace ui {

void Label::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(Prop::Style);
}

void Label::SetBorder(bool border) {
  if (border == border_) return;
  border_ = border;
  Changed(Prop::Style);
}

void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed(Prop::Style);
}

void CommandButton::SetDefault(bool isDefault) {
  if (isDefault == default_) return;
  // Turning the role on first clears it on every other command button of the form, so at most one
  // button holds it; turning it off touches only this button.
  if (isDefault) {
    for (Control* control : OwnerForm().AllControls()) {
      if (auto* button = dynamic_cast<CommandButton*>(control); button && button != this) button->SetDefault(false);
    }
  }
  default_ = isDefault;
  Changed(Prop::Style);
}

void CommandButton::SetCancel(bool isCancel) {
  if (isCancel == cancel_) return;
  if (isCancel) {
    for (Control* control : OwnerForm().AllControls()) {
      if (auto* button = dynamic_cast<CommandButton*>(control); button && button != this) button->SetCancel(false);
    }
  }
  cancel_ = isCancel;
}

void Frame::SetPicture(std::shared_ptr<const Canvas> picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Changed(Prop::Canvas);
}

bool PreviewKeyDown(const Control& control, int keyCode, int shift) {
  // Up through every container that is a control itself, to the form.
  for (const Control* inner = &control; inner;) {
    Container& holder = inner->Parent();
    // The handler writes into this function's own keyCode, so a zero set by an inner frame is seen
    // at once, and the outer frames never hear the key.
    if (auto* frame = dynamic_cast<Frame*>(&holder); frame && frame->OnKeyPreview) {
      EventScope scope;
      frame->OnKeyPreview(keyCode, shift);
      if (keyCode == 0) return true;
    }
    inner = dynamic_cast<const Control*>(&holder);
  }
  return false;
}

void Frame::SetBorder(bool border) {
  if (border == border_) return;
  border_ = border;
  Changed(Prop::Style);
}

CanvasControl::CanvasControl(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index), scale_(ScaleOf(*this)) {
  // During construction, virtual calls reach only CanvasControl's own versions, so Paint does
  // nothing here and a derived border is not counted yet; PictureBox calls BoundsChanged again for
  // that reason.
  CanvasControl::BoundsChanged();
}

void CanvasControl::SetOwnScale(DpiScale scale) {
  // A scale set here sticks even when it equals the current one: from then on, ScaleChanged
  // ignores DPI changes of the window.
  ownScale_ = true;
  if (scale == scale_) return;
  scale_ = scale;
  BoundsChanged();
}

void CanvasControl::ScaleChanged() {
  if (ownScale_) return;
  const DpiScale scale = ScaleOf(*this);
  if (scale == scale_) return;
  scale_ = scale;
  BoundsChanged();
}

Canvas& CanvasControl::Image() {
  if (!hasImage_) {
    hasImage_ = true;
    SizeImage();
  }
  return canvas_;
}

void CanvasControl::SizeImage() {
  // The border takes BorderPixels from each side, so a box 100 pixels wide with a 2-pixel border
  // gets a 96-pixel-wide image.
  const int border = 2 * BorderPixels();
  canvas_.SetDpi(scale_.dpi);
  canvas_.Resize(Pixels(Width()) - border, Pixels(Height()) - border, BackColor());
}

void CanvasControl::BoundsChanged() {
  if (hasImage_) SizeImage();
  Paint();
}

PictureBox::PictureBox(Container& parent, std::string name, int index)
    : CanvasControl(parent, std::move(name), index) {
  BoundsChanged();  // the base could not know about the border yet
}

void PictureBox::SetBorder(bool border) {
  if (border == border_) return;
  border_ = border;
  // The border changes the image size, so the image is sized again before the style notification.
  BoundsChanged();
  Changed(Prop::Style);
}

void PictureBox::Cls() {
  // Without an image the window already shows nothing but the back colour.
  if (HasImage()) Image().Clear(BackColor());
  Refresh();
}

void CheckBox::SetValue(int value) {
  // Out-of-range values are clamped, so 5 becomes 2 (grayed) and -1 becomes 0. A real change also
  // raises click, which is how the toggle in RaiseClick reaches OnClick.
  value = std::clamp(value, 0, 2);
  if (value == value_) return;
  value_ = value;
  Changed(Prop::Value);
  Raise(OnClick);
}

void CheckBox::RaiseClick() {
  EventScope scope;
  SetValue(value_ == 1 ? 0 : 1);
}

ComboBox::ComboBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(kWindowBackground);
  SetForeColor(kWindowText);
}

void ComboBox::SetStyle(Style style) {
  if (style == style_) return;
  style_ = style;
  Changed(Prop::Style);
}

void ComboBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_) {
    std::stable_sort(items_.begin(), items_.end(), common::LessIgnoringCase());
    Changed(Prop::Items);
  }
}

void ComboBox::AddItem(std::string text, int index) {
  std::size_t at;
  // An explicit index from 0 to ListCount inserts there, even in a sorted list. Any other index
  // appends, or, when sorted, inserts after the last entry that compares equal ignoring case, so
  // equal entries keep their insertion order.
  if (index >= 0 && index <= ListCount()) {
    at = static_cast<std::size_t>(index);
  } else if (sorted_) {
    at = static_cast<std::size_t>(
        std::upper_bound(items_.begin(), items_.end(), text, common::LessIgnoringCase()) - items_.begin());
  } else {
    at = items_.size();
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
  // The chosen entry keeps pointing at the same text: an insert at or before it shifts it up by
  // one, so with listIndex_ 2, an insert at 1 gives 3.
  if (listIndex_ >= static_cast<int>(at)) ++listIndex_;
  Changed(Prop::Items);
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  // Removing the chosen entry leaves nothing chosen but leaves text_ as it was; the entries after
  // it move down by one.
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  Changed(Prop::Items);
}

void ComboBox::Clear() {
  if (items_.empty() && listIndex_ == -1) return;
  items_.clear();
  listIndex_ = -1;
  if (style_ == Style::DropDownList) text_.clear();
  Changed(Prop::Items);
}

void ComboBox::SetListIndex(int index) {
  // An index of -1 chooses nothing and empties text_; an out-of-range index is ignored and raises
  // no event.
  if (index < -1 || index >= ListCount()) return;
  listIndex_ = index;
  text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  Changed(Prop::Value);
  // Choosing an entry counts as a click even when it was already chosen.
  Raise(OnClick);
}

void ComboBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (style_ == Style::DropDownList) {
    // A list-only combo can only show one of its entries.
    auto it = std::find(items_.begin(), items_.end(), text_);
    listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    if (listIndex_ < 0) text_.clear();
  }
  Changed(Prop::Value);
  Raise(OnChange);
}

TextBox::TextBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(kWindowBackground);
  SetForeColor(kWindowText);
}

void TextBox::SetText(std::string text) {
  // Truncation comes before the equality check, so with MaxLength 3, setting "abcd" when the text
  // is "abc" changes nothing and raises no event.
  if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) text.resize(static_cast<std::size_t>(maxLength_));
  if (text == text_) return;
  text_ = std::move(text);
  allSelected_ = false;
  Changed(Prop::Value);
  Raise(OnChange);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  Changed(Prop::Style);
}

void TextBox::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  Changed(Prop::Style);
}

void TextBox::SetPasswordChar(char mask) {
  if (mask == passwordChar_) return;
  passwordChar_ = mask;
  Changed(Prop::Style);
}

void TextBox::SelectAll() {
  allSelected_ = true;
  Changed(Prop::Selection);
}

void TextBox::RaiseGotFocus() {
  EventScope scope;
  Control::RaiseGotFocus();
  if (selectAllOnFocus_) SelectAll();
}

int TextBox::FilterKeyPress(int keyAscii) {
  EventScope scope;
  if (OnKeyPress) OnKeyPress(keyAscii);
  return keyAscii;
}

void TextBox::RaiseKeyPress(int keyAscii) {
  EventScope scope;
  keyAscii = FilterKeyPress(keyAscii);
  if (keyAscii == 0 || locked_) return;
  if (keyAscii != 8 && keyAscii < 32) return;  // Enter and other control keys type nothing
  // A selected text is what the key replaces (a backspace just removes it).
  std::string text = allSelected_ ? std::string() : text_;
  if (keyAscii >= 32) {
    text += static_cast<char>(keyAscii);
  } else if (!allSelected_ && !text.empty()) {
    text.pop_back();
  }
  allSelected_ = false;
  SetText(std::move(text));
}

void TextBox::RaisePaste(std::string_view text) {
  EventScope scope;
  for (int key : PastedKeys(text)) RaiseKeyPress(key);
}

void ScrollBar::SetMin(std::int64_t min) {
  if (min == min_) return;
  min_ = min;
  Changed(Prop::Style);
  // Moving an end may push Value back inside the range; the change event runs only when it did.
  if (Store(value_)) Raise(OnChange);
}

void ScrollBar::SetMax(std::int64_t max) {
  if (max == max_) return;
  max_ = max;
  Changed(Prop::Style);
  if (Store(value_)) Raise(OnChange);
}

void ScrollBar::SetValue(std::int64_t value) {
  if (Store(value)) Raise(OnChange);
}

std::int64_t ScrollBar::Clamped(std::int64_t value) const {
  // The ends are put in order first, so with Min 10 and Max 0, a value of 15 clamps to 10.
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

bool ScrollBar::Store(std::int64_t value) {
  value = Clamped(value);
  if (value == value_) return false;
  value_ = value;
  Changed(Prop::Value);
  return true;
}

void ScrollBar::StepTowards(std::int64_t end, std::int64_t step) {
  // Unsigned arithmetic: the distance between two 64-bit values may not fit
  // a signed one.
  const auto from = static_cast<std::uint64_t>(value_);
  const auto to = static_cast<std::uint64_t>(end);
  // For example, with Value 5, end 0 and step 3: the move is down, the distance is 5 and by is 3,
  // giving 2. The next step from 2 moves by only 2 and stops at 0.
  const bool up = value_ <= end;
  const std::uint64_t by = std::min(up ? to - from : from - to, static_cast<std::uint64_t>(step));
  SetValue(static_cast<std::int64_t>(up ? from + by : from - by));
}

void ScrollBar::RaiseTrack(std::int64_t value) {
  if (!dragStart_) dragStart_ = value_;
  if (Store(value)) Raise(OnScroll);
}

void ScrollBar::RaiseTrackEnd(std::int64_t value) {
  // A let-go without any track event takes the current value as the start.
  const std::int64_t start = dragStart_.value_or(value_);
  dragStart_.reset();
  Store(value);
  // The comparison is with the drag's start, not with the last tracked value, so a drag that ends
  // where it began raises no change event even though scroll events ran.
  if (value_ != start) Raise(OnChange);
}

}  // namespace ui
