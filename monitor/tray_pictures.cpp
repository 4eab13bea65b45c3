#include "monitor/tray_pictures.h"

#include <algorithm>
#include <string_view>

#include "ui/app.h"

namespace monitor {
namespace {

constexpr int kBars = 8;
constexpr int kLineSamples = 7;
constexpr double kBase = 220;  // twips: where an empty bar or line lies
constexpr double kBarSpacing = 30;
constexpr double kLineSpacing = 45;
constexpr int kBarPenPixels = 2;

void Segment(ui::PictureBox& picture, double x1, double y1, double x2, double y2, int pen) {
  picture.Image().Line(picture.PixelAt(x1), picture.PixelAt(y1), picture.PixelAt(x2), picture.PixelAt(y2),
                       picture.ForeColor(), pen);
}

// Pads a number to the three characters the icon shows.
std::string Padded(std::string text) {
  if (text.size() < 3) text.append(3 - text.size(), ' ');
  return text;
}

}  // namespace

std::string FreeMemoryIconText(std::int64_t freeMB, const common::NumberSeparators& separators) {
  // The icon has room for three characters: MB up to 999, then GB with one
  // decimal, whole GB from 10 GB (cut, as MB figures are), whole TB from
  // 1000 GB (the first 24 GB of which still read 1T).
  constexpr std::int64_t kMBPerGB = 1024, kMBPerTB = 1024 * 1024;
  constexpr std::int64_t kWholeGBFromMB = 10 * kMBPerGB, kTBFromMB = 1000 * kMBPerGB;
  if (freeMB >= kTBFromMB) return Padded(std::to_string(std::max<std::int64_t>(freeMB / kMBPerTB, 1)) + "T");
  std::string text = Padded(std::to_string(freeMB));
  if (text.size() > 3 && freeMB < kWholeGBFromMB) {
    text = common::FormatNumber(static_cast<double>(freeMB) / kMBPerGB, "0.0", separators);
  }
  // Just under 10 GB rounds up to "10.0": that is 10 whole GB.
  if (text.size() > 3) text = Padded(std::to_string(std::max(freeMB / kMBPerGB, std::int64_t{10})));
  return text;
}

std::string CpuIconText(int cpuPercent) { return Padded(std::to_string(cpuPercent)); }

void DrawIconText(ui::PictureBox& picture, const std::string& text) {
  // The icon's font may be wider than the icon (a substitute for a font the
  // system lacks, or the rounding of another scale): "100" was cut. A smaller
  // size until the digits fit; the padding on the right shows nothing.
  constexpr double kSmallestPoints = 5, kStepPoints = 0.5;
  const std::string_view shown = std::string_view(text).substr(0, text.find_last_not_of(' ') + 1);
  ui::Font font = picture.Font();
  while (font.size > kSmallestPoints && ui::MeasureText(picture, shown, font).width > picture.Width())
    font.size -= kStepPoints;
  ui::Canvas& image = picture.Image();
  image.Clear(picture.BackColor());
  image.Text(0, 0, text, picture.ForeColor(), font);
}

void DrawIconBackground(ui::PictureBox& picture) {
  ui::Canvas& image = picture.Image();
  const ui::Color back = ui::ResolveColor(picture.BackColor());
  image.Clear(back);
  const ui::Color frame = ui::Blend(back, ui::ResolveColor(picture.ForeColor()), 0.3);
  const int right = image.Width() - 1;
  const int bottom = image.Height() - 1;
  image.Line(0, 0, right, 0, frame);
  image.Line(0, bottom, right, bottom, frame);
  image.Line(0, 0, 0, bottom, frame);
  image.Line(right, 0, right, bottom, frame);
}

void DrawIconBars(ui::PictureBox& picture, const History& history, double fullScale) {
  DrawIconBackground(picture);
  for (int i = 0; i < kBars; ++i) {
    const double y = std::clamp(common::RoundHalfEven((fullScale - history.At(i)) * kBase / fullScale), 10.0, 215.0);
    const double x = std::max(kBase - kBarSpacing * i, 20.0);
    Segment(picture, x, y, x, kBase, kBarPenPixels);
  }
}

void DrawIconLines(ui::PictureBox& picture, const History& history, double fullScale, double span) {
  DrawIconBackground(picture);
  const auto y = [&](int i) { return std::max(kBase - span / fullScale * history.At(i), 1.0); };
  for (int i = 1; i < kLineSamples; ++i) {
    Segment(picture, 240 - kLineSpacing * i, y(i), 240 - kLineSpacing * (i - 1), y(i - 1), 1);
  }
}

}  // namespace monitor
