/*
 * Builds 16 x 16 images by copying the picture's top-left corner onto a canvas of the fill colour,
 * and numbers them from 1, with a case-blind map from key to number.
 */
#include "ui/image_list.h"

#include <algorithm>

namespace ui {

int ImageList::Add(std::string key, const Canvas& picture, Color fill) {
  if (!key.empty()) {
    if (const int existing = IndexOf(key)) return existing;
  }
  Canvas image(kImageSize, kImageSize, fill);
  const int width = std::min(picture.Width(), kImageSize);
  const int height = std::min(picture.Height(), kImageSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, picture.GetPixel(x, y));
  // Count() + 1 is the number the image gets once it is pushed below.
  if (!key.empty()) byKey_.emplace(key, Count() + 1);
  images_.push_back(Image{std::move(key), std::move(image)});
  return Count();
}

int ImageList::IndexOf(std::string_view key) const {
  const auto it = byKey_.find(key);
  return it == byKey_.end() ? 0 : it->second;
}

}  // namespace ui
