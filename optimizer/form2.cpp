#include "optimizer/form2.h"

#include "ui/app.h"

namespace optimizer {
namespace {

constexpr int kWidth = 5070;
constexpr int kHeight = 2295;
// What the fixed dialog frame takes of the outer size.
constexpr int kFrameTwips = 90;
constexpr int kBarHeight = 375;
constexpr int kLabelMargin = 120;
constexpr ui::Color kDefaultTextColor = ui::Rgb(0, 255, 0);

}  // namespace

Form2::Form2() : ui::Form("Form2") {
  // A run may start by a rule while the user types elsewhere: the window
  // only reports, never takes the keyboard, and stays where it is put.
  SetStyle({.border = ui::BorderStyle::FixedDialog,
            .controlBox = false,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .moveable = false,
            .activateOnShow = false});
  Move(0, 0, kWidth, kHeight);
  // The window only reports; clicks on it go nowhere.
  SetEnabled(false);

  ui::Font font = Label1.Font();
  font.size = 12;
  font.bold = true;
  Label1.SetFont(font);
  Label1.SetAlignment(ui::Alignment::Center);
  Label1.SetTransparent(true);
  Label1.SetForeColor(kDefaultTextColor);
  const int clientWidth = kWidth - kFrameTwips;
  const int barTop = kHeight - kFrameTwips - kBarHeight;
  Label1.Move(kLabelMargin, kLabelMargin, clientWidth - 2 * kLabelMargin, barTop - 2 * kLabelMargin);
  vkBar1.Move(0, barTop, clientWidth, kBarHeight);
  vkBar1.SetDecimals(0);

  OnLoad = [this] { CenterOnScreen(); };
  OnActivate = [this] { ShowOnTop(); };
}

void Form2::ShowOnTop() {
  CenterOnScreen();
  SetTopMost(true);
}

void Form2::ShowRun(std::string_view appTitle, std::string_view message, ui::Color backColor,
                    ui::Color textColor, const controls::vkBar& model, std::int64_t blockCount) {
  Label1.SetCaption(ProgressText(appTitle, message));
  SetBackColor(backColor);
  Label1.SetForeColor(textColor);
  vkBar1.SetBackColorBottom(model.BackColorBottom());
  vkBar1.SetForeColor(model.ForeColor());
  vkBar1.SetLeftColor(model.LeftColor());
  vkBar1.SetMin(0);
  vkBar1.SetMax(static_cast<double>(blockCount));
  vkBar1.SetValue(0);
  Show();
  // Shown without activation, the window hears no activation: it goes on
  // top in the middle now.
  ShowOnTop();
}

std::string ProgressText(std::string_view appTitle, std::string_view message) {
  std::string text(appTitle);
  text += "\r\n\r\n";
  text += message;
  return text;
}

}  // namespace optimizer
