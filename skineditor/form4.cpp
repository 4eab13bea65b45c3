/*
 * Keeps three views of one colour in step: the decimal number, its red/green/blue parts and its
 * web text, with a swatch showing the colour. An edit to the decimal field or to any of the three
 * parts rewrites the other views. The two Set buttons write the decimal field from the RGB or web
 * text. updating_ is set while a handler writes the other fields, so change handlers reached
 * during those writes return at once instead of writing back.
 */
#include "skineditor/form4.h"

#include <tuple>

#include "skineditor/colour_convert.h"
#include "skins/colour_number.h"
#include "ui/app.h"

namespace skineditor {

Form4::Form4() : ui::Form("Form4") {
  SetCaption("Convert Color");
  SetStyle({.border = ui::BorderStyle::FixedToolWindow, .minButton = false, .maxButton = false});
  Move(0, 0, 5200, 2500);
  fraColorInfo.SetCaption("");
  fraColorInfo.Move(120, 60, 4860, 1900);
  CurColor.Move(120, 240, 900, 1500);
  // Labels step 480 twips down from 330, lining up with the text rows at 300, 780 and 1260.
  int top = 300;
  for (auto [label, caption] : {std::tuple{&Label1, "[RGB]"}, {&Label2, "HEX / HTML"}, {&Label3, "Color"}}) {
    label->SetCaption(caption);
    label->Move(1140, top + 30, 1000, 255);
    top += 480;
  }
  txtRed.Move(2160, 300, 600, 315);
  txtGreen.Move(2800, 300, 600, 315);
  txtBlue.Move(3440, 300, 600, 315);
  txtHTML.Move(2160, 780, 1880, 315);
  txtColor.Move(2160, 1260, 1880, 315);
  for (auto [button, caption, y] : {std::tuple{&TarvelButton3, "Set", 300}, {&TarvelButton2, "Set", 780},
                                    {&TarvelButton1, "Copy", 1260}}) {
    button->SetButtonStyle(3);
    button->SetCaption(caption);
    button->Move(4100, y, 660, 315);
  }
  for (ui::TextBox* box : {&txtRed, &txtGreen, &txtBlue, &txtHTML, &txtColor}) box->SetSelectAllOnFocus(true);
  txtColor.OnChange = [this] { txtColor_Change(); };
  for (ui::TextBox* box : {&txtRed, &txtGreen, &txtBlue}) box->OnChange = [this] { RgbChanged(); };
  TarvelButton2.OnClick = [this] { SetHex(); };
  TarvelButton3.OnClick = [this] { SetRgb(); };
  TarvelButton1.OnClick = [this] {
    // Pending events are handled first; the decimal text is copied only when the program has set
    // CopyText.
    ui::DoEvents();
    if (CopyText) CopyText(txtColor.Text());
  };
  txtColor.SetText("0");
}

void Form4::ShowColour(ui::Color colour) { CurColor.SetBackColor(colour); }

void Form4::txtColor_Change() {
  if (updating_) return;
  const std::optional<std::int32_t> colour = skins::ParseColourNumber(txtColor.Text());
  // A text that is not a number leaves the other fields as they are.
  if (!colour) return;
  // Guards the writes below from re-entering this handler or RgbChanged.
  updating_ = true;
  ShowColour(static_cast<ui::Color>(*colour));
  const RgbTexts parts = RgbOf(*colour);
  txtRed.SetText(parts.red);
  txtGreen.SetText(parts.green);
  txtBlue.SetText(parts.blue);
  // When no web text can be made, txtHTML keeps its old text.
  if (auto web = WebTextOf(parts)) txtHTML.SetText(*web);
  updating_ = false;
}

void Form4::RgbChanged() {
  if (updating_) return;
  const RgbTexts parts{txtRed.Text(), txtGreen.Text(), txtBlue.Text()};
  const std::optional<std::int32_t> colour = ColourOfRgb(parts);
  // Parts that do not form a colour, such as a half-typed field, change nothing.
  if (!colour) return;
  updating_ = true;
  ShowColour(static_cast<ui::Color>(*colour));
  // The RGB boxes are not rewritten, so the user's own typing in them stays as typed.
  txtColor.SetText(std::to_string(*colour));
  if (auto web = WebTextOf(parts)) txtHTML.SetText(*web);
  updating_ = false;
}

void Form4::SetRgb() {
  if (auto colour = ColourOfRgb({txtRed.Text(), txtGreen.Text(), txtBlue.Text()}))
    txtColor.SetText(std::to_string(*colour));
}

void Form4::SetHex() {
  // Unlike SetRgb, no check is made: ColourOfWebText always yields a number that is shown and
  // written.
  const std::int32_t colour = ColourOfWebText(txtHTML.Text());
  ShowColour(static_cast<ui::Color>(colour));
  txtColor.SetText(std::to_string(colour));
}

}  // namespace skineditor
