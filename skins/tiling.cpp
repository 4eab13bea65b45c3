#include "skins/tiling.h"

namespace skins {

std::vector<TilePlace> TilePlaces(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight) {
  if (pictureWidth <= kTileOverlap || pictureHeight <= kTileOverlap) return {TilePlace{0, 0}};
  std::vector<TilePlace> places;
  for (int y = 0; y <= pageHeight; y += pictureHeight - kTileOverlap)
    for (int x = 0; x <= pageWidth; x += pictureWidth - kTileOverlap) places.push_back({x, y});
  return places;
}

}  // namespace skins
