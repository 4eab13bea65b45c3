#include "controls/tarvel_button.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/numbers.h"
#include "ui/app.h"

namespace controls {
namespace {

constexpr ui::Color kFirstSystemColour = 0x1000000;

// Bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

int Channel(double value) { return static_cast<int>(std::clamp(common::RoundHalfEven(value), 0.0, 255.0)); }

}  // namespace

ui::Color TranslateColor(ui::Color colour) {
  if (colour < kFirstSystemColour) return colour;
  return ui::CurrentBackend().SystemColor(static_cast<int>(colour & 0xFFFFFF)) & 0xFFFFFF;
}

ui::Color Shade(ui::Color colour, int amount) {
  const ui::Color c = TranslateColor(colour);
  const int blue = ui::BlueOf(c);
  return ui::Rgb(Channel(ui::RedOf(c) + amount), Channel(ui::GreenOf(c) + amount),
                 Channel(blue + static_cast<double>(amount) * blue / 192));
}

std::string AccessKeyOf(std::string_view caption) {
  // An "&" as the last character marks nothing; "&&" is a literal ampersand,
  // so the search goes on after it.
  for (std::size_t at = caption.find('&'); at != std::string_view::npos && at + 1 < caption.size();
       at = caption.find('&', at + 2)) {
    const char next = caption[at + 1];
    if (next == '&') continue;
    std::string key(caption.substr(at + 1, SequenceLength(next)));
    key[0] = common::AsciiLower(key[0]);
    return key;
  }
  return {};
}

TarvelButton::TarvelButton(ui::Container& parent, std::string name, int index)
    : ui::CanvasControl(parent, std::move(name), index) {
  if (const auto* container = dynamic_cast<const ui::Widget*>(&parent)) {
    SetFont(container->Font());
  }
  SetCaption(Name());
  AppearanceChanged();
}

// --- properties ---

void TarvelButton::SetButtonStyle(int style) {
  style_ = style;
  if (style_ == static_cast<int>(Style::Gradient)) transparentBG_ = false;
  // The window's corners follow the style.
  Changed(ui::Prop::Style);
  Refresh();
}

void TarvelButton::SetPicture(std::string path) {
  picture_ = std::move(path);
  ApplyPictureSize();
  Refresh();
}

const std::string& TarvelButton::ShownPicture() const {
  return hovered_ && !pictureHover_.empty() ? pictureHover_ : picture_;
}

void TarvelButton::SetPictureSize(int sizing) {
  pictureSize_ = sizing;
  ApplyPictureSize();
  Refresh();
}

void TarvelButton::SetOriginalPicSize(int width, int height) {
  originalPicSizeW_ = width;
  originalPicSizeH_ = height;
  ApplyPictureSize();
  Refresh();
}

void TarvelButton::ApplyPictureSize() {
  switch (static_cast<PictureSizing>(pictureSize_)) {
    case PictureSizing::Small:
      pictureWidth_ = pictureHeight_ = 16;
      break;
    case PictureSizing::Large:
      pictureWidth_ = pictureHeight_ = 32;
      break;
    case PictureSizing::Own:
      pictureWidth_ = picture_.empty() ? 32 : originalPicSizeW_;
      pictureHeight_ = picture_.empty() ? 32 : originalPicSizeH_;
      break;
  }
}

void TarvelButton::PropertyChanged(ui::Prop what) {
  switch (what) {
    case ui::Prop::Caption:
    case ui::Prop::Enabled:
    case ui::Prop::Colors:
    case ui::Prop::Font:
      AppearanceChanged();
      break;
    default:
      break;
  }
}

void TarvelButton::AppearanceChanged() {
  accessKey_ = AccessKeyOf(Caption());
  Refresh();
}

void TarvelButton::Refresh() {
  Paint();
  ui::CanvasControl::Refresh();
}

// A button is never smaller than 10 x 10 pixels.
void TarvelButton::BoundsChanged() {
  const int minWidth = Twips(kMinimumPixels);
  const int minHeight = Twips(kMinimumPixels);
  if (Width() < minWidth || Height() < minHeight) {
    // Move() comes back here with the corrected size.
    Move(Left(), Top(), std::max(Width(), minWidth), std::max(Height(), minHeight));
    return;
  }
  ui::CanvasControl::BoundsChanged();
}

TarvelButton::Box TarvelButton::FocusRect() const {
  return {4, 4, Image().Width() - 8, Image().Height() - 8};
}

std::vector<ui::PixelPoint> TarvelButton::CutPixels() const {
  if (style_ != static_cast<int>(Style::Gradient)) return {};
  const int right = Image().Width() - 1;
  const int bottom = Image().Height() - 1;
  return {{0, 0},      {1, 0},      {0, 1},          {right, 0},      {right - 1, 0},      {right, 1},
          {0, bottom}, {1, bottom}, {0, bottom - 1}, {right, bottom}, {right - 1, bottom}, {right, bottom - 1}};
}

// --- state ---

bool TarvelButton::PressAccessKey(std::string_view key) {
  if (accessKey_.empty() || !Enabled() || !common::EqualsIgnoringCase(key, accessKey_)) return false;
  RaiseClick();
  return true;
}

TarvelButton::Look TarvelButton::CurrentLook() const {
  if (pressed_ && !pressedOutside_) return Look::Pressed;
  return hovered_ ? Look::Hovered : Look::Normal;
}

bool TarvelButton::Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

void TarvelButton::EnterHover(int shift) {
  hovered_ = true;
  pressedOutside_ = false;
  ui::Raise(OnMouseIn, shift);
  Refresh();
}

// The cursor left: a button still held down looks released until it comes back.
void TarvelButton::LeaveHover() {
  if (!hovered_) return;
  hovered_ = false;
  pressedOutside_ = pressed_;
  ui::Raise(OnMouseOut, lastShift_);
  Refresh();
}

void TarvelButton::Release(ui::MouseButton button, int shift, int x, int y) {
  const bool wasPressed = std::exchange(pressed_, false);
  pressedOutside_ = false;
  if (button != ui::MouseButton::Right) {
    Refresh();
    if (wasPressed && Inside(x, y)) RaiseClick();
  }
  ui::Control::RaiseMouseUp(button, shift, x, y);
}

// --- input ---

// While the button holds the mouse captured, moves beyond its edge arrive
// here too; they count as the cursor leaving.
void TarvelButton::RaiseMouseMove(ui::MouseButton button, int shift, int x, int y) {
  lastShift_ = shift;
  if (!Inside(x, y)) {
    LeaveHover();
  } else if (!hovered_) {
    EnterHover(shift);
  }
  ui::Control::RaiseMouseMove(button, shift, x, y);
}

void TarvelButton::RaiseMouseLeave() {
  LeaveHover();
  ui::Control::RaiseMouseLeave();
}

void TarvelButton::RaiseMouseDown(ui::MouseButton button, int shift, int x, int y) {
  lastDown_ = {button, shift, x, y};
  if (button != ui::MouseButton::Right) {
    pressed_ = true;
    pressedOutside_ = false;
    Refresh();
  }
  ui::Control::RaiseMouseDown(button, shift, x, y);
}

void TarvelButton::RaiseMouseUp(ui::MouseButton button, int shift, int x, int y) { Release(button, shift, x, y); }

// The second press of a double click is a press like the first.
void TarvelButton::RaiseDblClick() { RaiseMouseDown(lastDown_.button, lastDown_.shift, lastDown_.x, lastDown_.y); }

// Space presses the button once however long it is held; letting it go is a
// left click at the top-left corner.
void TarvelButton::RaiseKeyDown(int keyCode, int shift) {
  if (keyCode == kSpaceKey && !spaceHeld_) {
    spaceHeld_ = true;
    pressed_ = true;
    hovered_ = true;
    pressedOutside_ = false;
    Refresh();
  }
  ui::Control::RaiseKeyDown(keyCode, shift);
}

void TarvelButton::RaiseKeyUp(int keyCode, int shift) {
  if (keyCode == kSpaceKey && spaceHeld_) {
    spaceHeld_ = false;
    hovered_ = false;
    Release(ui::MouseButton::Left, shift, 0, 0);
  }
  ui::Control::RaiseKeyUp(keyCode, shift);
}

void TarvelButton::RaiseGotFocus() {
  focused_ = true;
  Refresh();
  ui::Control::RaiseGotFocus();
}

void TarvelButton::RaiseLostFocus() {
  focused_ = false;
  pressed_ = false;
  pressedOutside_ = false;
  spaceHeld_ = false;
  Refresh();
  ui::Control::RaiseLostFocus();
}

}  // namespace controls
