#pragma once
// Small (16 x 16) pictures that lists show beside their rows, found by a key.
// Images are numbered from 1 in the order they were added; 0 stands for no
// image. Images are only ever added, so a number once given stays valid and a
// window that copies the pictures only has to copy the ones added since.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/ascii.h"
#include "ui/canvas.h"

namespace ui {

class ImageList {
 public:
  static constexpr int kImageSize = 16;

  // Adds `picture` (cut or padded with `fill` to 16 x 16) under `key`, and
  // answers its number. Keys compare without regard to letter case; a key
  // already present keeps its image and answers its number. An empty key
  // adds an image that is found by number only (the built-in defaults).
  int Add(std::string key, const Canvas& picture, Color fill = Rgb(255, 255, 255));
  // The image of `key`, 0 when there is none.
  int IndexOf(std::string_view key) const;
  int Count() const { return static_cast<int>(images_.size()); }
  // Numbers 1 to Count().
  const Canvas& Picture(int index) const { return images_.at(static_cast<std::size_t>(index - 1)).picture; }
  const std::string& Key(int index) const { return images_.at(static_cast<std::size_t>(index - 1)).key; }

 private:
  struct Image {
    std::string key;
    Canvas picture;
  };
  std::vector<Image> images_;
  std::map<std::string, int, common::LessIgnoringCase> byKey_;
};

}  // namespace ui
