/*
 * Builds the task-bar popup as a borderless grey window with no control box and no task-bar
 * button, fills it entirely with its bold button, and centres it on the screen when it loads.
 */
#include "extras/form4.h"

namespace extras {
namespace {

constexpr int kWidth = 3375, kHeight = 615;
constexpr ui::Color kBackColor = 0x00E0E0E0;

}  // namespace

Form4::Form4(std::string caption) : ui::Form("Form4") {
  SetStyle({.border = ui::BorderStyle::None,
            .controlBox = false,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false});
  SetBackColor(kBackColor);
  Move(0, 0, kWidth, kHeight);
  Check1.Move(0, 0, kWidth, kHeight);
  Check1.SetFont(ui::Font{.size = 9.75, .bold = true});
  Check1.SetCaption(std::move(caption));
  OnLoad = [this] { CenterOnScreen(); };
}

}  // namespace extras
