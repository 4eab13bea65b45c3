#pragma once
// The skinnable push button: five looks (ButtonStyle 0 to 4), hover tracking,
// a caption with an access key and a colour scheme that skins change. The
// whole image (face, frame, focus rectangle, caption) is painted into the
// control's canvas, so a test sees the same pixels the screen shows. All
// coordinates of the drawing are pixels of that canvas.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace controls {

// `colour` made lighter (positive `amount`) or darker: red and green move by
// the amount, blue by amount x blue / 192; every channel stays in 0..255.
// System colours are looked up first.
ui::Color Shade(ui::Color colour, int amount);

// A plain RGB colour. Values from &H1000000 up are system colours whose low
// 24 bits are the index, so both &H80000014 and &H1000014 name colour 20.
ui::Color TranslateColor(ui::Color colour);

// The access key of a caption: the character after its first single "&",
// in lower case; "" when there is none. "&&" stands for an ampersand.
std::string AccessKeyOf(std::string_view caption);

class TarvelButton : public ui::CanvasControl {
 public:
  static constexpr int kMinimumPixels = 10;
  static constexpr int kSpaceKey = 32;

  enum class Style { Raised = 0, Flat = 1, Outlined = 2, Gradient = 3, CaptionOnly = 4 };
  enum class PicturePlace { Above = 0, Left = 1, Right = 2, Below = 3 };
  enum class PictureSizing { Small = 0, Large = 1, Own = 2 };

  // A rectangle of the canvas, in pixels.
  struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
  };
  struct Layout {
    std::optional<Box> picture;
    std::optional<Box> caption;
  };

  TarvelButton(ui::Container& parent, std::string name, int index = -1);

  // --- properties; each setter redraws ---
  int ButtonStyle() const { return style_; }
  // Also applies the size rule again, since style 3 cuts the window's corners.
  void SetButtonStyle(int style);
  int PicturePosition() const { return picturePosition_; }
  void SetPicturePosition(int position) { SetAndRedraw(picturePosition_, position); }
  // Pictures are kept by file name only; the layout reserves their room but
  // nothing paints them.
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path);
  const std::string& PictureHover() const { return pictureHover_; }
  void SetPictureHover(std::string path) { pictureHover_ = std::move(path); }
  // The picture shown now: the hover one while the mouse is over the button.
  const std::string& ShownPicture() const;
  int PictureWidth() const { return pictureWidth_; }
  void SetPictureWidth(int pixels) { SetAndRedraw(pictureWidth_, pixels); }
  int PictureHeight() const { return pictureHeight_; }
  void SetPictureHeight(int pixels) { SetAndRedraw(pictureHeight_, pixels); }
  // 0 reserves 16 x 16, 1 reserves 32 x 32, 2 the picture's own size.
  int PictureSize() const { return pictureSize_; }
  void SetPictureSize(int sizing);
  int OriginalPicSizeW() const { return originalPicSizeW_; }
  int OriginalPicSizeH() const { return originalPicSizeH_; }
  // The picture's own size, as its owner read it from the file.
  void SetOriginalPicSize(int width, int height);

  bool ShowFocusRect() const { return showFocusRect_; }
  void SetShowFocusRect(bool show) { SetAndRedraw(showFocusRect_, show); }
  bool XPShowBorderAlways() const { return xpShowBorderAlways_; }
  void SetXPShowBorderAlways(bool show) { SetAndRedraw(xpShowBorderAlways_, show); }
  ui::Color XPColor_Pressed() const { return xpColorPressed_; }
  void SetXPColor_Pressed(ui::Color colour) { SetAndRedraw(xpColorPressed_, colour); }
  ui::Color XPColor_Hover() const { return xpColorHover_; }
  void SetXPColor_Hover(ui::Color colour) { SetAndRedraw(xpColorHover_, colour); }
  // Style 3 takes its own focus and hover colours instead of the two above.
  bool XPDefaultColors() const { return xpDefaultColors_; }
  void SetXPDefaultColors(bool useDefaults) { SetAndRedraw(xpDefaultColors_, useDefaults); }
  // Rings of the frame in styles 0 and 1; more than one draws a bevel, each
  // ring BEVELDEPTH darker or lighter than the one inside it.
  int BEVEL() const { return bevel_; }
  void SetBEVEL(int rings) { SetAndRedraw(bevel_, rings); }
  int BEVELDEPTH() const { return bevelDepth_; }
  void SetBEVELDEPTH(int step) { SetAndRedraw(bevelDepth_, step); }
  ui::Color MaskColor() const { return maskColor_; }
  void SetMaskColor(ui::Color colour) { SetAndRedraw(maskColor_, colour); }
  bool TransparentBG() const { return transparentBG_; }
  void SetTransparentBG(bool transparent) { SetAndRedraw(transparentBG_, transparent); }

  // Kept for the owner; the form kit has no mouse pointers yet.
  const std::string& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(std::string path) { mouseIcon_ = std::move(path); }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer) { mousePointer_ = pointer; }
  bool DefCurHand() const { return defCurHand_; }
  void SetDefCurHand(bool hand) { defCurHand_ = hand; }
  const std::string& URL() const { return url_; }
  void SetURL(std::string url) { url_ = std::move(url); }

  // The container shows this button as its default button (an ambient
  // property of the container): styles 0 and 1 then draw a default frame.
  bool DisplayAsDefault() const { return displayAsDefault_; }
  void SetDisplayAsDefault(bool isDefault) { SetAndRedraw(displayAsDefault_, isDefault); }

  // Paints the whole image again and shows it.
  void Refresh();

  // --- state, for the owner and for tests ---
  bool Pressed() const { return pressed_; }
  bool Hovered() const { return hovered_; }
  bool Focused() const { return focused_; }
  // The access key of the caption ("" when there is none).
  const std::string& AccessKey() const { return accessKey_; }
  // The owner's form calls this when Alt and a key are pressed: a click when
  // `key` is this button's access key and the button is enabled. True when
  // it clicked.
  bool PressAccessKey(std::string_view key);
  // Where the picture and the caption go.
  Layout ComputeLayout() const;
  // The dotted focus rectangle's place: the surface inset by 4.
  Box FocusRect() const;

  // The control's own events besides the kit's click, mouse and key events.
  std::function<void(int shift)> OnMouseIn;
  std::function<void(int shift)> OnMouseOut;

  // --- the kit's input ---
  bool CanGetFocus() const override { return true; }
  bool RaisesOwnClicks() const override { return true; }
  // Style 3: two pixels of each corner's edge row and one of the next row.
  std::vector<ui::PixelPoint> CutPixels() const override;
  void RaiseDblClick() override;
  void RaiseMouseDown(ui::MouseButton button, int shift, int x, int y) override;
  void RaiseMouseMove(ui::MouseButton button, int shift, int x, int y) override;
  void RaiseMouseUp(ui::MouseButton button, int shift, int x, int y) override;
  void RaiseMouseLeave() override;
  void RaiseKeyDown(int keyCode, int shift) override;
  void RaiseKeyUp(int keyCode, int shift) override;
  void RaiseGotFocus() override;
  void RaiseLostFocus() override;

 protected:
  void Paint() override;
  void BoundsChanged() override;
  // The caption, the enabled state, the colours and the font repaint it.
  void PropertyChanged(ui::Prop what) override;

 private:
  enum class Look { Normal, Hovered, Pressed };

  void AppearanceChanged();

  template <class T>
  void SetAndRedraw(T& member, T value) {
    member = std::move(value);
    Refresh();
  }
  // PictureWidth and PictureHeight as PictureSize asks.
  void ApplyPictureSize();
  bool Inside(int x, int y) const;
  void EnterHover(int shift);
  void LeaveHover();
  // A mouse release, or Space let go: the click when the button was pressed
  // and the point lies on it.
  void Release(ui::MouseButton button, int shift, int x, int y);
  Look CurrentLook() const;

  // Painting, in tarvel_button_paint.cpp.
  void PaintFaceAndFrame(ui::Canvas& image, Look look) const;
  void PaintFrame(ui::Canvas& image, bool raised) const;
  void PaintBevel(ui::Canvas& image, bool raised, int depth) const;
  void PaintDefaultFrame(ui::Canvas& image) const;
  void PaintGradientFace(ui::Canvas& image, Look look) const;
  void PaintFocusRect(ui::Canvas& image) const;
  void PaintCaption(ui::Canvas& image, const Box& box, Look look) const;

  int style_ = static_cast<int>(Style::Outlined);
  int picturePosition_ = static_cast<int>(PicturePlace::Left);
  std::string picture_;
  std::string pictureHover_;
  int pictureWidth_ = 32;
  int pictureHeight_ = 32;
  int pictureSize_ = static_cast<int>(PictureSizing::Large);
  int originalPicSizeW_ = 32;
  int originalPicSizeH_ = 32;
  std::string mouseIcon_;
  int mousePointer_ = 0;
  bool showFocusRect_ = true;
  std::string url_;
  ui::Color xpColorPressed_ = 0x80000014;
  ui::Color xpColorHover_ = 0x80000016;
  bool xpDefaultColors_ = true;
  bool defCurHand_ = true;
  bool xpShowBorderAlways_ = false;
  ui::Color maskColor_ = 0;
  bool transparentBG_ = false;
  int bevel_ = 1;
  int bevelDepth_ = 8;
  bool displayAsDefault_ = false;

  std::string accessKey_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool focused_ = false;
  bool spaceHeld_ = false;
  // The cursor left while the button was down: it looks released until the
  // cursor comes back, and a release there still clicks.
  bool pressedOutside_ = false;
  int lastShift_ = 0;
  struct MouseDownAt {
    ui::MouseButton button = ui::MouseButton::Left;
    int shift = 0, x = 0, y = 0;
  } lastDown_;
};

}  // namespace controls
