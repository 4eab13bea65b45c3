/*
 * Lays out the about box in code, with the icon on the left and a text column to its right.
 * ShowAbout fills the captions, then opens the box modally. Loading centres the box, raises the
 * shared dialog flag and draws the icon. Unloading lowers the flag again.
 */
#include "app/main_window/form1.h"

#include "ui/app.h"

namespace app {
namespace {

constexpr int kIconTwips = 480;  // 32 pixels at the standard scale

}  // namespace

Form1::Form1(bool& dialogOpen, std::function<void()> openThanks) : ui::Form("Form1"), dialogOpen_(dialogOpen) {
  // A modal dialog's frame: it only closes, and has no task-bar button of its own.
  SetStyle({.border = ui::BorderStyle::FixedDialog, .minButton = false, .maxButton = false, .showInTaskbar = false});
  Move(0, 0, 4800, 3000);
  Image1.SetBorder(false);
  Image1.Move(240, 240, kIconTwips, kIconTwips);
  // 240 + 480 + 240 gives 960, so the width is 3360 and the text ends at 4320, the same right edge
  // as the OK button (3240 + 1080).
  const int textLeft = 240 + kIconTwips + 240;
  const int textWidth = 4320 - textLeft;
  ui::Font bold = Label1.Font();
  bold.bold = true;
  Label1.SetFont(bold);
  Label1.Move(textLeft, 240, textWidth, 285);
  Label2.Move(textLeft, 600, textWidth, 255);
  Label3[2].Move(textLeft, 960, textWidth, 255);
  Label3[3].Move(textLeft, 1260, textWidth, 255);
  // A link: underlined, with the hand over it.
  Label9.SetCaption("Thanks To ...");
  Label9.SetForeColor(ui::Rgb(0, 0, 255));
  ui::Font underlined = Label9.Font();
  underlined.underline = true;
  Label9.SetFont(underlined);
  Label9.SetMousePointer(ui::MousePointer::Hand);
  Label9.Move(textLeft, 1680, 2000, 255);
  Command1.SetCaption("&OK");
  Command1.Move(3240, 2040, 1080, 375);
  Command1.SetDefault(true);

  Label9.OnClick = std::move(openThanks);
  Command1.OnClick = [this] { Unload(); };
  OnLoad = [this] {
    CenterOnScreen();
    dialogOpen_ = true;
    // The box's colour is set first, because DrawIcon paints the icon's background with BackColor.
    Image1.SetBackColor(BackColor());
    DrawIcon();
  };
  OnDpiChanged = [this] { DrawIcon(); };
  OnUnload = [this] { dialogOpen_ = false; };
}

void Form1::DrawIcon() {
  // The icon is redrawn at the pixel size of 480 twips for the current scale, which is why DPI
  // changes call this again.
  Image1.Image() = ui::CurrentBackend().ProgramIcon(Image1.Pixels(kIconTwips), BackColor());
  Image1.Refresh();
}

void Form1::ShowAbout(const i18n::AboutBoxTexts& texts) {
  SetCaption(texts.caption);
  Label1.SetCaption(texts.title);
  Label2.SetCaption(texts.version);
  Label3[2].SetCaption(texts.language);
  Label3[3].SetCaption(texts.translatedBy);
  ShowModal();
}

}  // namespace app
