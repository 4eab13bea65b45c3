#pragma once
// Where the copies of a skin's background picture go on a page.
#include <vector>

namespace skins {

struct TilePlace {
  int x = 0, y = 0;  // twips
  bool operator==(const TilePlace&) const = default;
};

// Neighbouring copies overlap by this much, so no seam shows between them.
inline constexpr int kTileOverlap = 80;

// Rows from the top, copies from the left, each step the picture's size
// less the overlap, while the place does not pass the page's far edge. A
// picture no larger than the overlap in either direction would never
// advance; it is laid once at the top left.
std::vector<TilePlace> TilePlaces(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight);

}  // namespace skins
