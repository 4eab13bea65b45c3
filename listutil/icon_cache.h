#pragma once
// The one small-icon image list that every list of the program shares: five
// built-in pictures (1 program, 2 service, 3 folder, 4 module, 5 registry
// key), then one picture per file name, made once and found by the name.
#include <set>
#include <string>

#include "platform/file_icons.h"
#include "ui/image_list.h"
#include "ui/list_view.h"

namespace tasks {

namespace default_image {
constexpr int Program = 1;
constexpr int Service = 2;
constexpr int Folder = 3;
constexpr int Module = 4;
constexpr int RegistryKey = 5;
}  // namespace default_image

class IconCache {
 public:
  IconCache(platform::FileIcons& icons, ui::Color background = ui::Rgb(255, 255, 255));

  ui::ImageList& Images() { return images_; }
  // The image of a file, by its name in lower case: the cached one, else its
  // icon read now; `defaultImage` for an empty path or a file without one.
  int ImageFor(const std::string& path, int defaultImage);
  // Gives every row of `list` the image of the file in `pathColumn` (0: the
  // row's own text) and makes the list show this cache's images.
  void ApplyTo(ui::ListView& list, int pathColumn, int defaultImage);

 private:
  void AddDefaults();

  platform::FileIcons& icons_;
  ui::Color background_;
  ui::ImageList images_;
  std::set<std::string> withoutIcon_;  // names already asked for in vain
};

}  // namespace tasks
