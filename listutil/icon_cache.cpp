/*
 * Builds one shared image list. Five pictures are drawn at construction, in the order that gives
 * them the default_image numbers. After that, file icons are added on demand, each keyed by its
 * lower-case file name. Names whose icon could not be read are remembered, so the platform is
 * asked only once per name. ApplyTo points a list at these images and sets every row's image.
 */
#include "listutil/icon_cache.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/text_edit.h"

namespace tasks {
namespace {

constexpr int kSize = ui::ImageList::kImageSize;

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // Only ASCII letters are lowered.
  std::transform(lower.begin(), lower.end(), lower.begin(), common::AsciiLower);
  return lower;
}

void Frame(ui::Canvas& c, int left, int top, int right, int bottom, ui::Color color) {
  c.Line(left, top, right, top, color);
  c.Line(right, top, right, bottom, color);
  c.Line(right, bottom, left, bottom, color);
  c.Line(left, bottom, left, top, color);
}

// A window with a blue title bar.
ui::Canvas ProgramPicture(ui::Color background) {
  // Each picture starts as a canvas filled with the background, so any pixel left unpainted
  // matches the list behind it.
  ui::Canvas c(kSize, kSize, background);
  c.FillRect(1, 2, 15, 14, ui::Rgb(255, 255, 255));
  c.FillRect(1, 2, 15, 5, ui::Rgb(0, 64, 160));
  Frame(c, 1, 2, 14, 13, ui::Rgb(0, 32, 96));
  return c;
}

// A cog: a ring with teeth.
ui::Canvas ServicePicture(ui::Color background) {
  ui::Canvas c(kSize, kSize, background);
  const ui::Color metal = ui::Rgb(96, 96, 112);
  c.FillRect(4, 4, 12, 12, metal);
  c.FillRect(7, 1, 9, 15, metal);
  c.FillRect(1, 7, 15, 9, metal);
  c.FillRect(6, 6, 10, 10, background);
  return c;
}

// A yellow folder.
ui::Canvas FolderPicture(ui::Color background) {
  ui::Canvas c(kSize, kSize, background);
  c.FillRect(1, 3, 7, 5, ui::Rgb(224, 176, 48));
  c.FillRect(1, 5, 15, 14, ui::Rgb(248, 208, 80));
  Frame(c, 1, 5, 14, 13, ui::Rgb(176, 128, 16));
  return c;
}

// A page with a folded corner.
ui::Canvas ModulePicture(ui::Color background) {
  ui::Canvas c(kSize, kSize, background);
  c.FillRect(3, 1, 13, 15, ui::Rgb(240, 240, 240));
  Frame(c, 3, 1, 12, 14, ui::Rgb(96, 96, 96));
  c.FillRect(9, 1, 13, 5, ui::Rgb(192, 192, 192));
  for (int y = 6; y <= 12; y += 2) c.Line(5, y, 10, y, ui::Rgb(64, 96, 192));
  return c;
}

// Three blocks, as the registry editor draws a key.
ui::Canvas RegistryKeyPicture(ui::Color background) {
  ui::Canvas c(kSize, kSize, background);
  const ui::Color block = ui::Rgb(32, 128, 160);
  c.FillRect(2, 8, 8, 14, block);
  c.FillRect(8, 8, 14, 14, ui::Rgb(64, 160, 192));
  c.FillRect(5, 2, 11, 8, ui::Rgb(16, 96, 128));
  return c;
}

}  // namespace

IconCache::IconCache(platform::FileIcons& icons, ui::Color background) : icons_(icons), background_(background) {
  AddDefaults();
}

void IconCache::AddDefaults() {
  // Add numbers images in sequence, so this order must match default_image (1 through 5). Their
  // empty key is never looked up, because ImageFor returns before IndexOf for an empty name.
  for (ui::Canvas (*draw)(ui::Color) :
       {&ProgramPicture, &ServicePicture, &FolderPicture, &ModulePicture, &RegistryKeyPicture})
    images_.Add({}, draw(background_), background_);
}

int IconCache::ImageFor(const std::string& path, int defaultImage) {
  if (path.empty()) return defaultImage;
  // Only the file name part is keyed. So "C:\A\Foo.EXE" and "D:\b\foo.exe" share one picture.
  const std::string key = LowerCase(common::FileNamePart(path));
  if (key.empty() || withoutIcon_.contains(key)) return defaultImage;
  // An index of 0 is taken to mean the name is not cached yet.
  if (const int known = images_.IndexOf(key); known != 0) return known;
  const auto pixels = icons_.SmallIcon(path, ui::Canvas::ToPixel(background_));
  // An icon that is missing, or that is not exactly kSize * kSize pixels, is rejected before the
  // copy, which writes that many pixels. The name is recorded so later rows with it skip the
  // platform call.
  if (!pixels || pixels->size() != static_cast<std::size_t>(kSize * kSize)) {
    withoutIcon_.insert(key);
    return defaultImage;
  }
  ui::Canvas picture(kSize, kSize, background_);
  std::copy(pixels->begin(), pixels->end(), picture.MutablePixels());
  return images_.Add(key, picture, background_);
}

void IconCache::ApplyTo(ui::ListView& list, int pathColumn, int defaultImage) {
  if (list.SmallIcons() != &images_) list.SetSmallIcons(&images_);
  list.ForEachKey([&](const std::string& key) {
    // A pathColumn of 0 reads column 1, the row's own text. Any other value is used as it stands.
    list.SetSmallIcon(key, ImageFor(list.TextOf(key, pathColumn == 0 ? 1 : pathColumn), defaultImage));
  });
}

}  // namespace tasks
