#pragma once
// How well a text colour stands out from the colour behind it, by the
// relative luminance and contrast ratio that accessibility guidelines use
// (4.5:1 is the least for body text).
#include "ui/types.h"

namespace skins {

// 0 for black to 1 for white; system colours are resolved first.
double Luminance(ui::Color color);
// 1 (the same luminance) to 21 (black on white).
double Contrast(double luminanceA, double luminanceB);
double Contrast(ui::Color a, ui::Color b);

// Black or white, whichever stands out more from `back`: for a text that
// stands on a colour the skin gives no text colour for.
ui::Color ReadableOn(ui::Color back);

}  // namespace skins
