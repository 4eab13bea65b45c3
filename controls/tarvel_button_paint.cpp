// How the skinnable button looks: its faces and frames per style, where the
// picture and caption go, and the caption itself.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "controls/tarvel_button.h"
#include "ui/app.h"

namespace controls {
namespace {

constexpr ui::Color kButtonShadow = 0x80000010;
constexpr ui::Color k3DHighlight = 0x80000014;
constexpr ui::Color k3DDarkShadow = 0x80000015;
// Style 3's own focus and hover colours.
constexpr ui::Color kDefaultFocusColour = ui::Rgb(140, 170, 230);
constexpr ui::Color kDefaultHoverColour = ui::Rgb(225, 153, 71);

// A horizontal or vertical line from (x1, y1) up to but not including (x2, y2).
void Segment(ui::Canvas& image, int x1, int y1, int x2, int y2, ui::Color colour) {
  if (y1 == y2 && x1 != x2) {
    image.FillRect(std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1, colour);
  } else if (x1 == x2 && y1 != y2) {
    image.FillRect(x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2), colour);
  }
}

// The outline of the rectangle [left, right) x [top, bottom).
void Outline(ui::Canvas& image, int left, int top, int right, int bottom, ui::Color colour) {
  Segment(image, left, top, right, top, colour);
  Segment(image, left, bottom - 1, right, bottom - 1, colour);
  Segment(image, left, top, left, bottom, colour);
  Segment(image, right - 1, top, right - 1, bottom, colour);
}

// One bevel step lighter: every channel up by `step`, at most 255.
ui::Color Lighter(ui::Color colour, int step) {
  const auto up = [step](int channel) { return std::clamp(channel + step, 0, 255); };
  return ui::Rgb(up(ui::RedOf(colour)), up(ui::GreenOf(colour)), up(ui::BlueOf(colour)));
}

// A line of style 3's edges: its two points and how far it is shaded from
// the edges' base colour.
struct Edge {
  int x1, y1, x2, y2;
  int shade;
};

void PaintEdges(ui::Canvas& image, ui::Color base, std::initializer_list<Edge> edges) {
  for (const Edge& e : edges) Segment(image, e.x1, e.y1, e.x2, e.y2, Shade(base, e.shade));
}

// The focus ring and the hover ring share their lines and differ in shades.
struct RingShades {
  int bottom, top, inner, sides;
};
constexpr RingShades kFocusRing{-33, 65, 50, 31};
constexpr RingShades kHoverRing{-40, 90, 35, 20};

void PaintRing(ui::Canvas& image, ui::Color colour, const RingShades& s) {
  const int w = image.Width();
  const int h = image.Height();
  Outline(image, 1, 2, w - 1, h - 2, colour);
  PaintEdges(image, colour,
             {{2, h - 2, w - 2, h - 2, s.bottom},
              {2, 1, w - 2, 1, s.top},
              {1, 2, w - 1, 2, s.inner},
              {2, 3, 2, h - 3, s.sides},
              {w - 3, 3, w - 3, h - 3, s.sides}});
}

// The outline of the whole surface, and the pixel inside each corner that
// rounds it off.
void PaintRim(ui::Canvas& image, ui::Color outline, ui::Color corners) {
  const int w = image.Width();
  const int h = image.Height();
  Outline(image, 0, 0, w, h, outline);
  for (const ui::PixelPoint& p : {ui::PixelPoint{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}) {
    image.SetPixel(p.x, p.y, corners);
  }
}

// How far row `i` of `rows` is shaded when `depth` is reached at the last one.
int GradientStep(int depth, int rows, int i) {
  return static_cast<int>(common::RoundHalfEven(static_cast<double>(depth) / rows * i));
}

// The caption as it is shown: "&x" shows "x" underlined, "&&" one ampersand.
struct ShownCaption {
  std::string text;
  std::size_t underline = 0;  // where the underlined character starts in `text`
  std::size_t underlineLength = 0;  // its bytes; 0 when there is none
};

ShownCaption WithoutAccessMarks(std::string_view caption) {
  ShownCaption shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown.text += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown.text += '&';
      ++i;
    } else if (i + 1 < caption.size() && shown.underlineLength == 0) {
      shown.underline = shown.text.size();
      shown.underlineLength = AccessKeyOf(caption.substr(i)).size();
    }
  }
  return shown;
}

struct CaptionLine {
  std::size_t start = 0, length = 0;
  int width = 0;
};

// The shown caption broken into lines no wider than `width` where it can be
// broken between words, and at its line feeds.
struct WrappedCaption {
  ShownCaption shown;
  std::vector<CaptionLine> lines;
  int lineHeight = 0;
  int width = 0;  // of the widest line
  int Height() const { return lineHeight * static_cast<int>(lines.size()); }
};

WrappedCaption Wrap(std::string_view caption, const ui::Font& font, int dpi, int width) {
  ui::TextRenderer& text = ui::CurrentBackend().Text();
  WrappedCaption wrapped{WithoutAccessMarks(caption), {}, text.Measure("X", font, dpi).height, 0};
  const std::string_view shown = wrapped.shown.text;
  const auto addLine = [&](std::size_t start, std::size_t end) {
    const int lineWidth = text.Measure(shown.substr(start, end - start), font, dpi).width;
    wrapped.lines.push_back({start, end - start, lineWidth});
    wrapped.width = std::max(wrapped.width, lineWidth);
  };
  if (shown.empty()) return wrapped;
  for (std::size_t paragraph = 0;;) {
    std::size_t paragraphEnd = std::min(shown.find('\n', paragraph), shown.size());
    const std::size_t next = paragraphEnd + 1;
    if (paragraphEnd > paragraph && shown[paragraphEnd - 1] == '\r') --paragraphEnd;
    std::size_t lineStart = paragraph;
    std::size_t lineEnd = paragraph;
    for (std::size_t word = paragraph; word < paragraphEnd;) {
      const std::size_t wordEnd = std::min(shown.find(' ', word), paragraphEnd);
      if (lineEnd > lineStart && text.Measure(shown.substr(lineStart, wordEnd - lineStart), font, dpi).width > width) {
        addLine(lineStart, lineEnd);
        lineStart = word;
      }
      lineEnd = wordEnd;
      word = wordEnd + 1;
    }
    addLine(lineStart, lineEnd);
    if (next > shown.size()) break;
    paragraph = next;
  }
  return wrapped;
}

constexpr int kInset = 4;        // the content area's distance from each edge
constexpr int kGap = 4;          // between the picture and the caption
constexpr int kTextMargin = 1;   // left and right of the caption's lines

WrappedCaption WrapFor(const TarvelButton& button) {
  const int contentWidth = button.Image().Width() - 2 * kInset;
  return Wrap(button.Caption(), button.Font(), button.Scale().dpi, std::max(1, contentWidth - 2 * kTextMargin));
}

}  // namespace

// --- layout ---

TarvelButton::Layout TarvelButton::ComputeLayout() const {
  const int aW = Image().Width() - 2 * kInset;
  const int aH = Image().Height() - 2 * kInset;
  const WrappedCaption caption = WrapFor(*this);
  const int tw = caption.width + 2 * kTextMargin;
  const int th = caption.Height();
  const int pw = pictureWidth_;
  const int ph = pictureHeight_;
  const bool hasCaption = !caption.lines.empty();
  const auto centredX = [aW](int width) { return kInset + (aW - width) / 2; };
  const auto centredY = [aH](int height) { return kInset + (aH - height) / 2; };

  Layout layout;
  if (ShownPicture().empty()) {
    if (hasCaption) layout.caption = Box{centredX(tw), centredY(th), tw, th};
    return layout;
  }
  if (!hasCaption) {
    layout.picture = Box{centredX(pw), centredY(ph), pw, ph};
    return layout;
  }
  switch (static_cast<PicturePlace>(picturePosition_)) {
    case PicturePlace::Above:
      layout.picture = Box{centredX(pw), centredY(ph + kGap + th), pw, ph};
      layout.caption = Box{centredX(tw), layout.picture->top + ph + kGap, tw, th};
      break;
    case PicturePlace::Right:
      layout.caption = Box{centredX(tw + kGap + pw), centredY(th), tw, th};
      layout.picture = Box{layout.caption->left + tw + kGap, centredY(ph), pw, ph};
      break;
    case PicturePlace::Below:
      layout.caption = Box{centredX(tw), centredY(ph + kGap + th), tw, th};
      layout.picture = Box{centredX(pw), layout.caption->top + th + kGap, pw, ph};
      break;
    case PicturePlace::Left:
    default:
      layout.picture = Box{centredX(tw + kGap + pw), centredY(ph), pw, ph};
      layout.caption = Box{layout.picture->left + pw + kGap, centredY(th), tw, th};
      break;
  }
  return layout;
}

// --- painting ---

void TarvelButton::Paint() {
  ui::Canvas& image = Image();
  image.Clear(TranslateColor(BackColor()));
  const Look look = CurrentLook();
  if (style_ != static_cast<int>(Style::CaptionOnly)) PaintFaceAndFrame(image, look);
  const Layout layout = ComputeLayout();
  if (focused_ && style_ != static_cast<int>(Style::Gradient) && showFocusRect_) PaintFocusRect(image);
  if (layout.caption) PaintCaption(image, *layout.caption, look);
}

void TarvelButton::PaintFaceAndFrame(ui::Canvas& image, Look look) const {
  switch (static_cast<Style>(style_)) {
    case Style::Raised:
    case Style::Flat:
      if (style_ == static_cast<int>(Style::Raised) || look != Look::Normal) PaintFrame(image, look != Look::Pressed);
      if (displayAsDefault_ || (style_ == static_cast<int>(Style::Raised) && focused_ && look != Look::Pressed)) {
        PaintDefaultFrame(image);
      }
      break;
    case Style::Outlined:
      if (hovered_ || xpShowBorderAlways_) {
        Outline(image, 0, 0, image.Width(), image.Height(), TranslateColor(ForeColor()));
      }
      break;
    case Style::Gradient:
      PaintGradientFace(image, look);
      break;
    case Style::CaptionOnly:
      break;
  }
}

void TarvelButton::PaintFrame(ui::Canvas& image, bool raised) const {
  if (bevel_ > 1) {
    PaintBevel(image, raised, bevelDepth_);
    return;
  }
  const ui::Color shadow = TranslateColor(kButtonShadow);
  const ui::Color highlight = TranslateColor(k3DHighlight);
  const int w = image.Width();
  const int h = image.Height();
  Outline(image, 0, 0, w, h, raised ? shadow : highlight);
  Outline(image, 0, 0, w + 1, h + 1, raised ? highlight : shadow);
}

// Rings from the innermost out, each one step further from the face colour:
// a raised bevel has dark rings with light top and left edges, a sunken one
// the other way round.
void TarvelButton::PaintBevel(ui::Canvas& image, bool raised, int depth) const {
  const int w = image.Width();
  const int h = image.Height();
  ui::Color darker = TranslateColor(BackColor());
  ui::Color lighter = darker;
  for (int k = bevel_; k >= 0; --k) {
    darker = Shade(darker, -depth);
    lighter = Lighter(lighter, depth);
    const ui::Color ring = raised ? darker : lighter;
    const ui::Color edges = raised ? lighter : darker;
    Outline(image, k, k, w - k, h - k, ring);
    Segment(image, k, k, w - k - 1, k, edges);
    Segment(image, k, k, k, h - k - 1, edges);
  }
}

void TarvelButton::PaintDefaultFrame(ui::Canvas& image) const {
  if (bevel_ > 1) {
    PaintBevel(image, true, bevelDepth_ + 3);
    return;
  }
  const int w = image.Width();
  const int h = image.Height();
  Outline(image, 0, 0, w - 1, h - 1, TranslateColor(kButtonShadow));
  Outline(image, 0, 0, w + 1, h + 1, TranslateColor(k3DHighlight));
  Outline(image, -1, -1, w + 1, h + 1, TranslateColor(k3DDarkShadow));
}

void TarvelButton::PaintGradientFace(ui::Canvas& image, Look look) const {
  const int w = image.Width();
  const int h = image.Height();
  const ui::Color base = Shade(BackColor(), 48);
  if (!Enabled()) {
    image.Clear(Shade(base, -24));
    PaintRim(image, Shade(base, -84), Shade(base, -72));
    return;
  }
  const ui::Color rim = TranslateColor(k3DDarkShadow);
  if (look == Look::Pressed) {
    // Darkest at the top, as if pushed in.
    const ui::Color pressed = Shade(base, -32);
    for (int i = 1; i <= h; ++i) Segment(image, 0, h - i, w, h - i, Shade(pressed, -GradientStep(15, h, i)));
    PaintRim(image, rim, rim);
    PaintEdges(image, pressed,
               {{2, h - 2, w - 2, h - 2, 16},
                {1, h - 3, w - 2, h - 3, 10},
                {w - 2, 2, w - 2, h - 2, 5},
                {w - 3, 3, w - 3, h - 3, 0},
                {2, 1, w - 2, 1, -32},
                {1, 2, w - 2, 2, -24},
                {1, 2, 1, h - 2, -32},
                {2, 2, 2, h - 2, -22}});
    return;
  }
  for (int i = 1; i <= h; ++i) Segment(image, 0, i, w, i, Shade(base, -GradientStep(25, h, i)));
  PaintRim(image, rim, rim);
  if (focused_) {
    PaintRing(image, xpDefaultColors_ ? kDefaultFocusColour : TranslateColor(xpColorPressed_), kFocusRing);
  } else {
    PaintEdges(image, base,
               {{2, h - 2, w - 2, h - 2, -48},
                {1, h - 3, w - 2, h - 3, -32},
                {w - 2, 2, w - 2, h - 2, -36},
                {w - 3, 3, w - 3, h - 3, -24},
                {2, 1, w - 2, 1, 16},
                {1, 2, w - 2, 2, 10},
                {1, 2, 1, h - 2, -5},
                {2, 3, 2, h - 3, -10}});
  }
  if (look == Look::Hovered) {
    PaintRing(image, xpDefaultColors_ ? kDefaultHoverColour : TranslateColor(xpColorHover_), kHoverRing);
  }
}

// Every other pixel of the rectangle's outline inverted, as a dotted focus
// rectangle is drawn.
void TarvelButton::PaintFocusRect(ui::Canvas& image) const {
  const Box box = FocusRect();
  const int right = box.left + box.width - 1;
  const int bottom = box.top + box.height - 1;
  const auto invert = [&image](int x, int y) {
    if ((x + y) % 2 == 0) image.SetPixel(x, y, image.GetPixel(x, y) ^ 0xFFFFFF);
  };
  for (int x = box.left; x <= right; ++x) {
    invert(x, box.top);
    if (bottom != box.top) invert(x, bottom);
  }
  for (int y = box.top + 1; y < bottom; ++y) {
    invert(box.left, y);
    if (right != box.left) invert(right, y);
  }
}

// Each line centred in the caption's box; a pressed button (but a style 2
// one) moves it a pixel right and down. A disabled caption is embossed: a
// highlight a pixel lower right, the shadow-coloured text over it.
void TarvelButton::PaintCaption(ui::Canvas& image, const Box& box, Look look) const {
  const WrappedCaption caption = WrapFor(*this);
  ui::TextRenderer& text = ui::CurrentBackend().Text();
  const std::string_view shown = caption.shown.text;
  const auto draw = [&](int dx, int dy, ui::Color colour) {
    for (std::size_t i = 0; i < caption.lines.size(); ++i) {
      const CaptionLine& line = caption.lines[i];
      const int x = box.left + kTextMargin + (box.width - 2 * kTextMargin - line.width) / 2 + dx;
      const int y = box.top + static_cast<int>(i) * caption.lineHeight + dy;
      image.Text(x, y, shown.substr(line.start, line.length), colour, Font());
      const std::size_t key = caption.shown.underline;
      if (caption.shown.underlineLength == 0 || key < line.start || key >= line.start + line.length) continue;
      const int before = text.Measure(shown.substr(line.start, key - line.start), Font(), image.Dpi()).width;
      const int keyWidth = text.Measure(shown.substr(key, caption.shown.underlineLength), Font(), image.Dpi()).width;
      const int baseline = y + caption.lineHeight - 1;
      Segment(image, x + before, baseline, x + before + keyWidth, baseline, colour);
    }
  };
  if (!Enabled()) {
    draw(1, 1, TranslateColor(k3DHighlight));
    draw(0, 0, TranslateColor(kButtonShadow));
    return;
  }
  const bool moved = look == Look::Pressed && style_ != static_cast<int>(Style::Outlined);
  draw(moved ? 1 : 0, moved ? 1 : 0, TranslateColor(ForeColor()));
}

}  // namespace controls
