// Skin folders come from anywhere: their "Colors.ini" may hold any bytes,
// their names anything a folder can be called, their picture any size. The
// reader, the writer that keeps a file's other keys, the name rules and the
// tiling must take all of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/utf.h"
#include "fuzz/fuzz_support.h"
#include "i18n/ini_file.h"
#include "skins/colour_number.h"
#include "skins/skin_file.h"
#include "skins/skin_folders.h"
#include "skins/tiling.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = i18n::DecodeText(bytes, fuzz::Latin1);
  const skins::SkinColours skin = skins::ReadSkinColours(text);
  for (std::size_t i = 0; i < skins::kSkinColourCount; ++i) Check(skin.numeric[i] || skin.colours[i] == 0);

  // Writing the colours over the file keeps them readable as written.
  const std::string written = skins::SkinFileText(text, skin.colours, "Fuzz");
  const skins::SkinColours again = skins::ReadSkinColours(written);
  Check(again.colours == skin.colours);
  Check(again.author == "Fuzz");

  // The first line as a skin name: when accepted, it is one folder in Skins.
  const std::string name(i18n::FirstLine(text));
  if (const auto folder = skins::CheckedSkinFolder("/app", name)) {
    Check(!skins::SkinNameProblem(name));
    Check(folder->rfind("/app/Skins/", 0) == 0);
    Check(folder->find('/', 11) == std::string::npos);
  }
  (void)skins::ParseColourNumber(name);

  // A decoded picture of any size up to the decoder's limit tiles a page in
  // a bounded number of copies: whole pixels of 15 twips wider than the
  // overlap advance at least 10 twips a copy.
  if (size >= 4) {
    const int width = (data[0] | (data[1] << 8)) % 8193 * 15;
    const int height = (data[2] | (data[3] << 8)) % 8193 * 15;
    const std::size_t copies = skins::TilePlaces(width, height, 30000, 20000).size();
    Check(copies >= 1 && copies <= std::size_t{30000 / 10 + 1} * (20000 / 10 + 1));
  }
  return 0;
}
