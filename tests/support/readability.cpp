#include "tests/support/readability.h"

#include <algorithm>
#include <sstream>

#include "controls/tarvel_button.h"
#include "controls/tarvel_tab.h"
#include "skins/contrast.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace readability {
namespace {

using skins::Contrast;
using skins::Luminance;


// A rectangle in pixels of some surface.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The mean luminance of `image` inside `rect`; none when they do not meet.
std::optional<double> MeanLuminance(const ui::Canvas& image, PixelRect rect) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  rect.right = std::min(rect.right, image.Width());
  rect.bottom = std::min(rect.bottom, image.Height());
  if (rect.left >= rect.right || rect.top >= rect.bottom) return std::nullopt;
  double sum = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) sum += Luminance(image.GetPixel(x, y));
  return sum / ((rect.right - rect.left) * (rect.bottom - rect.top));
}

PixelRect PixelsOf(const ui::Control& control) {
  const ui::DpiScale scale = ui::ScaleOf(control);
  return {scale.Pixels(control.Left()), scale.Pixels(control.Top()), scale.Pixels(control.Left() + control.Width()),
          scale.Pixels(control.Top() + control.Height())};
}

// What shows through a control that paints no back of its own: its
// container's picture where it has one under the control, else the
// container's back colour.
double LuminanceBehind(const ui::Control& control) {
  ui::Container& parent = control.Parent();
  if (auto* frame = dynamic_cast<const ui::Frame*>(&parent)) {
    if (frame->Picture())
      if (auto mean = MeanLuminance(*frame->Picture(), PixelsOf(control))) return *mean;
    return Luminance(frame->BackColor());
  }
  if (auto* box = dynamic_cast<const ui::PictureBox*>(&parent)) {
    if (auto mean = MeanLuminance(box->Image(), PixelsOf(control))) return *mean;
    return Luminance(box->BackColor());
  }
  return Luminance(control.OwnerForm().BackColor());
}

void ReadTabs(const controls::TarvelTab& tabs, std::vector<Reading>& out) {
  for (int index = 1; index <= tabs.TabUBound(); ++index) {
    if (!tabs.HasTab(index)) continue;
    const controls::TarvelTab::Rect caption = tabs.Pieces(index)->caption;
    const PixelRect rect{tabs.Pixels(caption.left), tabs.Pixels(caption.top), tabs.Pixels(caption.left + caption.width),
                         tabs.Pixels(caption.top + caption.height)};
    const std::optional<double> face = MeanLuminance(tabs.Image(), rect);
    if (!face) continue;
    const ui::Color text = index == tabs.ActiveTab() ? tabs.ActiveForeColor() : tabs.BlurForeColor();
    out.push_back({tabs.QualifiedName() + " tab \"" + tabs.TabCaption(index) + "\"", Contrast(Luminance(text), *face)});
  }
}

}  // namespace

std::vector<Reading> ReadingsOf(const ui::Form& form) {
  std::vector<Reading> out;
  for (const ui::Control* control : form.AllControls()) {
    if (!control->IsShowing()) continue;
    const double fore = Luminance(control->ForeColor());
    const double ownBack = Luminance(control->BackColor());
    const auto read = [&](double back) { out.push_back({control->QualifiedName(), Contrast(fore, back)}); };
    if (auto* label = dynamic_cast<const ui::Label*>(control)) {
      if (!label->Caption().empty()) read(label->Transparent() ? LuminanceBehind(*label) : ownBack);
    } else if (auto* tabs = dynamic_cast<const controls::TarvelTab*>(control)) {
      ReadTabs(*tabs, out);
    } else if (dynamic_cast<const controls::TarvelButton*>(control) || dynamic_cast<const ui::CheckBox*>(control) ||
               dynamic_cast<const ui::Frame*>(control)) {
      if (!control->Caption().empty()) read(ownBack);
    } else if (dynamic_cast<const ui::TextBox*>(control) || dynamic_cast<const ui::ComboBox*>(control) ||
               dynamic_cast<const ui::ListView*>(control)) {
      read(ownBack);
    }
  }
  return out;
}

std::string Unreadable(const std::vector<Reading>& readings, double least) {
  std::ostringstream lines;
  for (const Reading& reading : readings)
    if (reading.ratio < least) lines << "  " << reading.control << ": " << reading.ratio << ":1\n";
  return lines.str();
}

}  // namespace readability
