#include "skins/skin_keys.h"

namespace skins {

const SkinColourInfo& InfoOf(SkinColour colour) {
  for (const SkinColourInfo& info : kSkinColours)
    if (info.colour == colour) return info;
  return kSkinColours.front();  // every colour has a row
}

}  // namespace skins
