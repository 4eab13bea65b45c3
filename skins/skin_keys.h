#pragma once
// The fourteen colours of a skin: the key each has in "Colors.ini", the
// editor slot that writes it, and the colour it takes when the key is
// missing, under "None" and in the editor's new skin.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ui/types.h"

namespace skins {

enum class SkinColour : std::size_t {
  Label,
  Frame,
  Window,
  BarBack,      // "label19": the usage bars' lower background
  BarFore,      // "shape1": the usage bars' fill
  Text,
  Combo,
  GraphBack,    // "picture_b"
  GraphFore,    // "picture_f"
  ButtonsFore,
  ButtonsBack,
  Grid,         // "XromaPlegmatos"
  Upload,
  Download,
};
inline constexpr std::size_t kSkinColourCount = 14;

struct SkinColourInfo {
  SkinColour colour;
  std::string_view key;
  int slot;                  // the editor's field
  std::string_view caption;  // the editor's button
  ui::Color missing;         // the key is not in the file
  ui::Color none;            // the built-in colours
  std::optional<ui::Color> newSkin;  // what "New Skin" puts in; empty: kept
};

// In the order the editor writes them.
inline constexpr std::array<SkinColourInfo, kSkinColourCount> kSkinColours{{
    {SkinColour::Label, "Label", 0, "ForeColor of Labels", 0, ui::kButtonText, 0},
    {SkinColour::Frame, "Frame", 1, "BackColor of Panel", 0, ui::kButtonFace, 13358801},
    {SkinColour::Window, "window", 2, "Color of Window", 0, ui::kButtonFace, 7825506},
    {SkinColour::BarBack, "label19", 3, "BackColor of Usage Bars", 0, 16777215, 16777215},
    {SkinColour::BarFore, "shape1", 4, "ForeColor of Usage Bars", 0, 255, 255},
    {SkinColour::Text, "Text", 5, "TextBox=ForeColor", 0, ui::kButtonText, std::nullopt},
    {SkinColour::Combo, "combo", 6, "ComboBox,DriveBox=ForeColor", 0, ui::kButtonText, std::nullopt},
    {SkinColour::GraphBack, "picture_b", 7, "BackColor of Graphs", 0, 0, 0},
    {SkinColour::GraphFore, "picture_f", 8, "ForeColor of Graphs", 0, 48896, 48896},
    {SkinColour::ButtonsFore, "Buttons_f", 13, "ForeColor of Buttons", 0, 0, 0},
    {SkinColour::ButtonsBack, "Buttons_b", 14, "BackColor of Buttons", 0, 16777215, 10458512},
    {SkinColour::Grid, "XromaPlegmatos", 15, "Graphs-Grid Color", 51712, 32768, 32768},
    {SkinColour::Download, "XromaDownload", 17, "Download Color", 65535, 255, 48896},
    {SkinColour::Upload, "XromaUpload", 16, "Upload Color", 255, 12648447, 65535},
}};

const SkinColourInfo& InfoOf(SkinColour colour);

// The author line's key and the text of a file without one.
inline constexpr std::string_view kAuthorKey = "Author";
inline constexpr std::string_view kMissingAuthor = "-";
inline constexpr std::string_view kColorsSection = "Colors";
inline constexpr std::string_view kColorsFile = "Colors.ini";
inline constexpr std::string_view kPictureFile = "main.bmp";

}  // namespace skins
