#include "app/main_window/form1.h"

#include "ui/app.h"

namespace app {

Form1::Form1(bool& dialogOpen, std::function<void()> openThanks) : ui::Form("Form1"), dialogOpen_(dialogOpen) {
  Move(0, 0, 4800, 3000);
  ui::Font bold = Label1.Font();
  bold.bold = true;
  Label1.SetFont(bold);
  Label1.Move(360, 240, 3960, 285);
  Label2.Move(360, 600, 3960, 255);
  Label3[2].Move(360, 960, 3960, 255);
  Label3[3].Move(360, 1260, 3960, 255);
  Label9.SetCaption("Thanks To ...");
  Label9.SetForeColor(ui::Rgb(0, 0, 255));
  Label9.Move(360, 1680, 2000, 255);
  Command1.SetCaption("&OK");
  Command1.Move(3240, 2040, 1080, 375);

  Label9.OnClick = std::move(openThanks);
  Command1.OnClick = [this] { Unload(); };
  OnLoad = [this] {
    CenterOnScreen();
    dialogOpen_ = true;
  };
  OnUnload = [this] { dialogOpen_ = false; };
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
