/*
 * Runs the eyedropper window. A press on the icon blanks it, switches to the eyedropper pointer,
 * shows the magnifier and starts a timer of interval 1. Each tick reads the screen pixel under the
 * pointer into the swatch and rewrites all five notations from it. The release reverses each step
 * and copies the web text to the clipboard, while the Copy button copies the decimal text at any
 * time.
 */
#include "skineditor/frm_color_spy.h"

#include <tuple>

#include "skineditor/colour_convert.h"
#include "skineditor/colour_copy.h"
#include "skineditor/eyedropper_picture.h"
#include "skins/colour_number.h"
#include "ui/app.h"

namespace skineditor {
namespace {

// Pixels of this colour in the pointer's picture let the screen show through.
constexpr ui::Color kPointerTransparent = ui::Rgb(255, 0, 255);

}  // namespace

frmColorSpy::frmColorSpy(platform::Screen& screen, platform::Clipboard& clipboard)
    : ui::Form("frmColorSpy"), screen_(screen), clipboard_(clipboard) {
  SetCaption("Get Color from Screen");
  SetStyle({.border = ui::BorderStyle::FixedToolWindow, .minButton = false, .maxButton = false});
  Move(0, 0, 3900, 3600);
  SetTopMost(true);

  picColor.Move(120, 120, 1200, 1500);
  // The swatch starts black and holds the last colour read; each tick takes its fields from it.
  picColor.SetBackColor(0);
  int top = 120;
  for (auto [label, box, caption] : {std::tuple{&Label1, &txtRed, "R:"}, {&Label2, &txtGreen, "G:"},
                                     {&Label3, &txtBlue, "B:"}, {&Label4, &txtHTML, "HTML:"},
                                     {&Label5, &txtColor, "Color:"}}) {
    label->SetCaption(caption);
    label->Move(1440, top + 30, 700, 255);
    box->Move(2160, top, 1500, 285);
    box->SetSelectAllOnFocus(true);
    // Rows are 330 twips apart, with tops at 120, 450, 780, 1110 and 1440; the Copy button follows
    // at 1770 + 30.
    top += 330;
  }
  TarvelButton1.SetButtonStyle(3);
  TarvelButton1.SetCaption("Copy");
  TarvelButton1.Move(2160, top + 30, 1500, 330);
  fraBorder.SetCaption("");
  fraBorder.Move(120, 2220, 3540, 900);
  Label6.SetCaption("Click on icon below, hold the key and move it over the screen");
  Label6.Move(120, 150, 2700, 660);
  picCursor.SetBorder(false);
  // The icon box is sized to the eyedropper picture's pixel size in each direction.
  picCursor.Move(2940, 180, picCursor.Twips(kEyedropperPixels), picCursor.Twips(kEyedropperPixels));
  ShowIcon(true);
  // Pixels in kPointerTransparent let the screen show through, and the tip values place the
  // pointer's point on the eyedropper's tip.
  SetMouseIcon(std::make_shared<const ui::PointerPicture>(ui::PointerPicture{
      EyedropperPicture(kPointerTransparent), kPointerTransparent, kEyedropperTipX, kEyedropperTipY}));

  picCursor.OnMouseDown = [this](ui::MouseButton, int, int, int) { picCursor_MouseDown(); };
  picCursor.OnMouseUp = [this](ui::MouseButton, int, int, int) { picCursor_MouseUp(); };
  timSpy.OnTimer = [this] { timSpy_Timer(); };
  TarvelButton1.OnClick = [this] {
    ui::DoEvents();
    CopyColourText(clipboard_, txtColor.Text());
  };
}

frmColorSpy::~frmColorSpy() = default;

void frmColorSpy::ShowIcon(bool shown) {
  // The icon's place stays with the mouse while it is held, so only its
  // picture goes.
  if (shown) {
    // Redrawn on the box's own background colour, so the icon blends into the frame.
    picCursor.Image() = EyedropperPicture(ui::ResolveColor(picCursor.BackColor()));
  } else {
    picCursor.Image().Clear(ui::ResolveColor(picCursor.BackColor()));
  }
  picCursor.Refresh();
}

void frmColorSpy::picCursor_MouseDown() {
  SetMousePointer(ui::MousePointer::Custom);
  ShowIcon(false);
  // Made once; a form's windows outlive the handler that unloads it.
  if (!zoom_) zoom_ = std::make_unique<frmZoom>(screen_);
  zoom_->Show();
  timSpy.SetEnabled(true);
}

void frmColorSpy::picCursor_MouseUp() {
  // A release with the timer off, meaning no press started on the icon, does nothing.
  if (!timSpy.Enabled()) return;
  SetMousePointer(ui::MousePointer::Default);
  ShowIcon(true);
  // The magnifier is unloaded, not destroyed; zoom_ keeps the object for the next press.
  if (zoom_) zoom_->Unload();
  timSpy.SetEnabled(false);
  // Copies the web text that the last tick wrote.
  CopyColourText(clipboard_, txtHTML.Text());
}

void frmColorSpy::timSpy_Timer() {
  if (const std::optional<platform::ScreenPoint> cursor = screen_.CursorPosition()) {
    const std::optional<std::uint32_t> pixel = screen_.PixelColour(*cursor);
    // A failed read keeps the previous colour; the fields below are still rewritten from the
    // swatch.
    if (pixel && *pixel != picColor.BackColor()) picColor.SetBackColor(*pixel);
  }
  const auto colour = static_cast<std::int32_t>(picColor.BackColor());
  txtColor.SetText(std::to_string(colour));
  const RgbTexts parts = RgbOf(colour);
  txtRed.SetText(parts.red);
  txtGreen.SetText(parts.green);
  txtBlue.SetText(parts.blue);
  txtHTML.SetText(HashWebText(colour));
}

}  // namespace skineditor
