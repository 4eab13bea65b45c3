#pragma once
#include <cstdint>
#include <string>

namespace ui {

// 0x00BBGGRR, as the programs store colours.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Values from 0x80000000 up name system colours (the low byte is the index).
constexpr bool IsSystemColor(Color c) { return (c & 0x80000000u) != 0; }
constexpr Color kButtonFace = 0x8000000Fu;
constexpr Color kButtonText = 0x80000012u;
constexpr Color kWindowBackground = 0x80000005u;
constexpr Color kWindowText = 0x80000008u;

// The colours a small dialog takes from the skin each time it opens: the
// back colour of the main window's process list, the text colour of its name
// box and the colour of its labels.
struct DialogColours {
  Color back = kWindowBackground;
  Color text = kWindowText;
  Color label = kButtonText;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The mouse pointer over a form or a control. Default is what the window
// shows by itself (an I-beam over a text box, the arrow elsewhere).
// Custom is the widget's own MouseIcon().
enum class MousePointer { Default, Arrow, Cross, IBeam, Hourglass, ArrowHourglass, Hand, SizeAll, NoDrop, Custom };

// Twips (1440 an inch) and the pixels of a window shown at `dpi` pixels an
// inch. The ratio is exact and rounded once, to the nearest pixel (halves
// away from zero): at 175 % a twips-per-pixel of 8 would make everything 7 %
// too large, and pixels turned to twips and back come out as they were.
struct DpiScale {
  static constexpr int kTwipsPerInch = 1440;
  static constexpr int kStandardDpi = 96;
  int dpi = kStandardDpi;

  constexpr int Pixels(int twips) const { return Rounded(static_cast<long long>(twips) * dpi, kTwipsPerInch); }
  constexpr int Twips(int pixels) const { return Rounded(static_cast<long long>(pixels) * kTwipsPerInch, dpi); }
  bool operator==(const DpiScale&) const = default;

 private:
  static constexpr int Rounded(long long numerator, long long denominator) {
    return static_cast<int>((numerator >= 0 ? numerator + denominator / 2 : numerator - denominator / 2) /
                            denominator);
  }
};

// A rectangle in twips; right and bottom lie just outside it.
struct TwipsRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const TwipsRect&) const = default;
};

// One display of the desktop, in twips of the virtual screen (a monitor left
// of or above the primary one has negative coordinates).
struct Monitor {
  TwipsRect bounds;
  // What windows may use: the bounds without the task bar and docked bars.
  TwipsRect workArea;
  bool primary = false;
  // The scale a window that stands mostly on this monitor is shown at.
  // Monitors of one desktop may differ: a laptop's panel at 150 % beside a
  // screen at 100 %.
  int dpi = DpiScale::kStandardDpi;
  bool operator==(const Monitor&) const = default;
};

}  // namespace ui
