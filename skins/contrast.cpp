/*
 * Computes the relative luminance of a colour and the contrast ratio between two colours, and uses
 * those ratios to pick black or white text for a background.
 */
#include "skins/contrast.h"

#include <algorithm>
#include <cmath>

#include "ui/app.h"

namespace skins {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  // Low channel values are scaled linearly, and higher ones follow the sRGB power curve.
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminance(ui::Color color) {
  const ui::Color c = ui::ResolveColor(color);
  return 0.2126 * Linear(ui::RedOf(c)) + 0.7152 * Linear(ui::GreenOf(c)) + 0.0722 * Linear(ui::BlueOf(c));
}

double Contrast(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

double Contrast(ui::Color a, ui::Color b) { return Contrast(Luminance(a), Luminance(b)); }

ui::Color ReadableOn(ui::Color back) {
  constexpr ui::Color kBlack = ui::Rgb(0, 0, 0), kWhite = ui::Rgb(255, 255, 255);
  // When the two ratios are equal, black wins.
  return Contrast(kBlack, back) >= Contrast(kWhite, back) ? kBlack : kWhite;
}

}  // namespace skins
