/*
 * Draws the three tool-button pictures as shared read-only canvases; Properties and ExportList
 * start from the same outlined sheet, and DrawToolPictures returns them in the field order of
 * ToolPictures.
 */
#include "listutil/tool_pictures.h"

#include <cmath>

namespace listutil {
namespace {

constexpr int kSize = 16;
constexpr ui::Color kInk = ui::Rgb(48, 48, 48);
constexpr ui::Color kPaper = ui::Rgb(250, 250, 236);
constexpr ui::Color kBlue = ui::Rgb(40, 100, 200);
constexpr ui::Color kGreen = ui::Rgb(30, 150, 60);
constexpr ui::Color kGlass = ui::Rgb(170, 210, 250);
constexpr ui::Color kHandle = ui::Rgb(150, 90, 30);

// A sheet of paper with a folded corner, `right` pixels wide.
void Sheet(ui::Canvas& image, int right) {
  // The paper sits one pixel inside the ink on every side, which leaves a one-pixel outline.
  image.FillRect(2, 1, right, 15, kInk);
  image.FillRect(3, 2, right - 1, 14, kPaper);
}

std::shared_ptr<const ui::Canvas> Properties() {
  auto image = std::make_shared<ui::Canvas>(kSize, kSize);
  Sheet(*image, 14);
  // A blue "i" in the middle of the sheet.
  image->FillRect(7, 3, 9, 5, kBlue);
  image->FillRect(7, 6, 9, 12, kBlue);
  image->FillRect(6, 12, 10, 13, kBlue);
  return image;
}

std::shared_ptr<const ui::Canvas> Search() {
  auto image = std::make_shared<ui::Canvas>(kSize, kSize);
  const double centre = 6.0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double distance = std::hypot(x - centre, y - centre);
      // Pixels within 5.5 of (6, 6) are drawn, and those 4.0 or further out form the rim: (6, 1),
      // at distance 5, is ink, while (6, 3), at 3, is glass.
      if (distance <= 5.5) image->SetPixel(x, y, distance >= 4.0 ? kInk : kGlass);
    }
  image->Line(10, 10, 14, 14, kHandle, 3);
  return image;
}

std::shared_ptr<const ui::Canvas> ExportList() {
  auto image = std::make_shared<ui::Canvas>(kSize, kSize);
  // The sheet is narrower here, 11 wide, so that the arrow reaching x 15 stands clear of it.
  Sheet(*image, 11);
  for (int y : {4, 7, 10}) image->FillRect(4, y, 9, y + 1, kInk);
  // A green arrow leaving the sheet to the right.
  image->FillRect(8, 11, 13, 13, kGreen);
  image->Line(12, 9, 15, 12, kGreen, 2);
  image->Line(12, 14, 15, 12, kGreen, 2);
  return image;
}

}  // namespace

ToolPictures DrawToolPictures() { return {Properties(), Search(), ExportList()}; }

}  // namespace listutil
