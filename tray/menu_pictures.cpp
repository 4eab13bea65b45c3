#include "tray/menu_pictures.h"

#include <cmath>
#include <functional>
#include <map>

namespace tray {
namespace {

constexpr int kSize = ui::ImageList::kImageSize;
constexpr ui::Color kWhite = ui::Rgb(255, 255, 255);
constexpr ui::Color kInk = ui::Rgb(48, 48, 48);
constexpr ui::Color kBlue = ui::Rgb(40, 100, 200);
constexpr ui::Color kRed = ui::Rgb(200, 40, 40);
constexpr ui::Color kGreen = ui::Rgb(30, 150, 60);
constexpr ui::Color kYellow = ui::Rgb(230, 180, 30);
constexpr ui::Color kGrey = ui::Rgb(128, 128, 128);

void Disc(ui::Canvas& image, double radius, ui::Color color) {
  const double centre = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::hypot(x - centre, y - centre) <= radius) image.SetPixel(x, y, color);
}

// A screen on a foot; its glass in `glass`.
void Screen(ui::Canvas& image, ui::Color glass) {
  image.FillRect(1, 2, 15, 12, kInk);
  image.FillRect(2, 3, 14, 11, glass);
  image.FillRect(6, 12, 10, 14, kInk);
  image.FillRect(4, 14, 12, 15, kInk);
}

void Cross(ui::Canvas& image, ui::Color color) {
  image.Line(3, 3, 12, 12, color, 2);
  image.Line(12, 3, 3, 12, color, 2);
}

using Painter = std::function<void(ui::Canvas&)>;

const std::map<int, Painter>& Painters() {
  static const std::map<int, Painter> painters{
      // Extras: a toolbox.
      {2, [](ui::Canvas& i) {
         i.FillRect(1, 5, 15, 14, kBlue);
         i.FillRect(5, 2, 11, 5, kInk);
         i.FillRect(6, 3, 10, 5, kWhite);
         i.FillRect(1, 8, 15, 9, kInk);
       }},
      // Screen modes: a screen with a bright picture.
      {3, [](ui::Canvas& i) { Screen(i, ui::Rgb(120, 190, 255)); }},
      // Screen savers: a dark screen with stars.
      {4, [](ui::Canvas& i) {
         Screen(i, ui::Rgb(10, 10, 60));
         for (auto [x, y] : {std::pair{4, 5}, {9, 4}, {12, 8}, {6, 9}}) i.SetPixel(x, y, kYellow);
       }},
      // Control panel: sliders.
      {5, [](ui::Canvas& i) {
         for (int x : {4, 8, 12}) i.Line(x, 2, x, 13, kGrey);
         for (auto [x, y] : {std::pair{4, 9}, {8, 4}, {12, 7}}) i.FillRect(x - 2, y, x + 3, y + 3, kBlue);
       }},
      // Shortcuts: a bent arrow.
      {7, [](ui::Canvas& i) {
         i.FillRect(1, 1, 15, 15, kInk);
         i.FillRect(2, 2, 14, 14, kWhite);
         i.Line(4, 11, 10, 5, kBlue, 2);
         i.FillRect(7, 4, 11, 6, kBlue);
         i.FillRect(9, 4, 11, 8, kBlue);
       }},
      // Shut down: the power sign.
      {8, [](ui::Canvas& i) {
         Disc(i, 7, kRed);
         Disc(i, 4.5, kWhite);
         i.FillRect(6, 1, 10, 8, kRed);
         i.FillRect(7, 2, 9, 8, kWhite);
       }},
      // Restore: a window.
      {9, [](ui::Canvas& i) {
         i.FillRect(1, 2, 15, 14, kBlue);
         i.FillRect(2, 5, 14, 13, ui::Rgb(235, 240, 250));
       }},
      // Free up memory: a memory module.
      {11, [](ui::Canvas& i) {
         i.FillRect(1, 4, 15, 11, kGreen);
         for (int x = 2; x < 14; x += 3) i.FillRect(x, 5, x + 2, 8, kInk);
         for (int x = 2; x < 15; x += 2) i.FillRect(x, 11, x + 1, 13, kYellow);
       }},
      // Show monitor: a small graph.
      {12, [](ui::Canvas& i) {
         i.FillRect(1, 2, 15, 14, ui::Rgb(0, 0, 0));
         i.Line(2, 11, 5, 7, ui::Rgb(0, 191, 0));
         i.Line(5, 7, 8, 9, ui::Rgb(0, 191, 0));
         i.Line(8, 9, 13, 4, ui::Rgb(0, 191, 0));
       }},
      // Lock: a padlock.
      {14, [](ui::Canvas& i) {
         i.FillRect(4, 2, 12, 8, kGrey);
         i.FillRect(6, 4, 10, 8, kWhite);
         i.FillRect(2, 7, 14, 15, kYellow);
         i.FillRect(7, 9, 9, 13, kInk);
       }},
      // About: an "i" in a circle.
      {15, [](ui::Canvas& i) {
         Disc(i, 7, kBlue);
         i.FillRect(7, 3, 9, 5, kWhite);
         i.FillRect(7, 6, 9, 13, kWhite);
       }},
      // Exit: a red cross.
      {16, [](ui::Canvas& i) { Cross(i, kRed); }},
      // Cancel: a grey cross.
      {17, [](ui::Canvas& i) { Cross(i, kGrey); }},
      // Quick defrag: a lightning bolt.
      {18, [](ui::Canvas& i) {
         i.Line(10, 1, 5, 8, kYellow, 2);
         i.Line(5, 8, 11, 8, kYellow, 2);
         i.Line(11, 8, 6, 15, kYellow, 2);
       }},
      // Disable: a struck-through circle.
      {19, [](ui::Canvas& i) {
         Disc(i, 7, kRed);
         Disc(i, 5, kWhite);
         i.Line(4, 4, 11, 11, kRed, 2);
       }},
  };
  return painters;
}

}  // namespace

void DrawMenuPictures(ui::ImageList& pictures) {
  for (int number = 1; number <= kMenuPictureCount; ++number) {
    ui::Canvas image(kSize, kSize, kWhite);
    const auto painter = Painters().find(number);
    if (painter != Painters().end()) painter->second(image);
    pictures.Add({}, image);
  }
}

}  // namespace tray
