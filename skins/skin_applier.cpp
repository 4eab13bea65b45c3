#include "skins/skin_applier.h"

#include <algorithm>
#include <string_view>

#include "common/ascii.h"
#include "controls/tarvel_button.h"
#include "controls/tarvel_tab.h"
#include "controls/vk_bar.h"
#include "skins/contrast.h"
#include "skins/skin_folders.h"
#include "skins/tiling.h"
#include "ui/app.h"

namespace skins {
namespace {

bool EndsWithNone(std::string_view path) { return path.size() >= 4 && path.substr(path.size() - 4) == "None"; }

std::string NamePrefix(const ui::Control& control) {
  std::string prefix = control.Name().substr(0, 4);
  for (char& c : prefix) c = common::AsciiLower(c);
  return prefix;
}

template <class T, class F>
void ForEachOf(ui::Form& form, std::string_view name, F&& f) {
  for (ui::Control* control : form.AllControls())
    if (control->Name() == name)
      if (auto* typed = dynamic_cast<T*>(control)) f(*typed);
}

void CopyPicture(ui::Canvas& target, const ui::Canvas& picture, int left, int top) {
  const int right = std::min(target.Width(), left + picture.Width());
  const int bottom = std::min(target.Height(), top + picture.Height());
  for (int y = std::max(top, 0); y < bottom; ++y) {
    const std::uint32_t* from = picture.Pixels() + static_cast<std::ptrdiff_t>(y - top) * picture.Width();
    std::uint32_t* to = target.MutablePixels() + static_cast<std::ptrdiff_t>(y) * target.Width();
    for (int x = std::max(left, 0); x < right; ++x) to[x] = from[x - left];
  }
}

}  // namespace

ui::Canvas TiledPage(const ui::Canvas& picture, int pageWidthTwips, int pageHeightTwips, ui::DpiScale scale,
                     ui::Color back) {
  ui::Canvas page(std::max(scale.Pixels(pageWidthTwips), 1), std::max(scale.Pixels(pageHeightTwips), 1),
                  ui::ResolveColor(back));
  for (const TilePlace& place : TilePlaces(scale.Twips(picture.Width()), scale.Twips(picture.Height()),
                                           pageWidthTwips, pageHeightTwips))
    CopyPicture(page, picture, scale.Pixels(place.x), scale.Pixels(place.y));
  return page;
}

SkinApplier::SkinApplier(ui::Form& form, ui::ControlArray<ui::Frame>& pages, ui::Label& author,
                         i18n::AnsiDecoder ansi)
    : form_(form), pages_(pages), author_(author), ansi_(std::move(ansi)) {}

void SkinApplier::ClearPictures() {
  pages_.ForEach([](ui::Frame& page) { page.SetPicture(nullptr); });
}

void SkinApplier::LoadSkin(const std::string& folder) {
  picturePath_.clear();
  picture_.reset();
  const bool none = EndsWithNone(folder);
  if (none) {
    author_.SetCaption("");
    ClearPictures();
    colours_ = NoneColours();
  } else {
    colours_ = ReadSkinFolder(folder, ansi_);
    author_.SetCaption("Skin Author: " + colours_.author);
  }
  // A "GreenNone" folder has the built-in colours but still its own picture.
  if (std::string path = SkinPictureFile(folder); !path.empty()) {
    if (std::optional<ui::Canvas> decoded = ui::LoadPicture(path))
      picture_ = std::make_shared<const ui::Canvas>(std::move(*decoded));
    // A file the decoder refuses counts as no picture at all.
    if (picture_) picturePath_ = std::move(path);
  }
  if (picturePath_.empty()) ClearPictures();
  ApplyColours(none);
  backgroundPage_ = kNoBackgroundPage;
  if (!picturePath_.empty()) {
    TileBackground();
  } else {
    pages_[0].SetPicture(nullptr);
    pages_[0].SetBackColor(colours_[SkinColour::Frame]);
  }
  if (OnApplied) OnApplied();
}

void SkinApplier::ApplyColours(bool none) {
  const SkinColours& c = colours_;
  for (const char* name : {"Picture2", "Picture_Net"}) {
    ForEachOf<ui::PictureBox>(form_, name, [&](ui::PictureBox& graph) {
      graph.SetBackColor(c[SkinColour::GraphBack]);
      graph.SetForeColor(c[SkinColour::GraphFore]);
    });
  }
  if (!pages_[0].Visible()) pages_[0].SetPicture(nullptr);
  for (ui::Control* control : form_.AllControls()) ColourByName(*control);
  ForEachOf<controls::vkBar>(form_, "vkBar1", [&](controls::vkBar& bar) {
    bar.SetBackColorBottom(c[SkinColour::BarBack]);
    // The built-in bar text is black, not the system's button text.
    bar.SetForeColor(none ? 0 : c[SkinColour::Label]);
    bar.SetLeftColor(c[SkinColour::BarFore]);
  });
  ForEachOf<ui::Label>(form_, "StatusLbl", [](ui::Label& panel) { panel.SetForeColor(ui::kButtonText); });
  ForEachOf<ui::Frame>(form_, "Frame2", [&](ui::Frame& frame) { frame.SetForeColor(c[SkinColour::Label]); });
  form_.SetBackColor(c[SkinColour::Window]);
  // The mark beside the pressed section button stands on the window, for
  // whose colour the skin names no text colour.
  ForEachOf<ui::Label>(form_, "Image3", [&](ui::Label& mark) { mark.SetForeColor(ReadableOn(c[SkinColour::Window])); });
  ForEachOf<controls::TarvelButton>(form_, "ButtonsLbl", [&](controls::TarvelButton& button) {
    button.SetForeColor(c[SkinColour::ButtonsFore]);
    button.SetBackColor(c[SkinColour::ButtonsBack]);
  });
  ForEachOf<ui::PictureBox>(form_, "Picture5", [](ui::PictureBox& strip) { strip.SetBackColor(ui::kButtonFace); });
  for (const char* name : {"TarvelTab1", "TarvelTab2", "TarvelTab3", "TarvelTab4"})
    ForEachOf<controls::TarvelTab>(form_, name, [&](controls::TarvelTab& tabs) {
      // The active tab is painted in the panel colour, so its caption takes
      // the colour the skin gives text on panels; the others stay on their
      // light faces.
      tabs.SetBackColor(c[SkinColour::Frame]);
      tabs.SetActiveForeColor(c[SkinColour::Label]);
    });
  for (const char* name : {"Frame2", "Frame3", "Frame4"})
    ForEachOf<ui::Frame>(form_, name, [&](ui::Frame& frame) { frame.SetBackColor(c[SkinColour::Frame]); });

  // The colours the window keeps; a text that is not a number leaves the
  // one in force.
  const auto keep = [&](ui::Color& kept, SkinColour colour) {
    if (c.IsNumeric(colour)) kept = c[colour];
  };
  keep(kept_.buttonText, SkinColour::ButtonsFore);
  keep(kept_.grid, SkinColour::Grid);
  keep(kept_.upload, SkinColour::Upload);
  keep(kept_.download, SkinColour::Download);
  if (OnKeptColours) OnKeptColours(kept_);
}

void SkinApplier::ColourByName(ui::Control& control) {
  const SkinColours& c = colours_;
  const std::string prefix = NamePrefix(control);
  const auto colour = [&](SkinColour fore, std::optional<SkinColour> back) {
    control.SetForeColor(c[fore]);
    if (back) control.SetBackColor(c[*back]);
  };
  if (prefix == "labe") {
    // A label that paints its own box takes the panel colour: the system's
    // face under the skin's text colour is unreadable on a dark skin, and a
    // pale patch on a textured one. A transparent label stands on its page.
    const auto* label = dynamic_cast<const ui::Label*>(&control);
    colour(SkinColour::Label, label && label->Transparent() ? std::nullopt : std::optional(SkinColour::Frame));
  } else if (prefix == "shap") {
    // A shape boxes in texts on a panel: it is filled with the panel colour.
    control.SetBackColor(c[SkinColour::Frame]);
  } else if (prefix == "vscr") {
    // A scroll bar has no text: the skin's panel colour is its face and border.
    control.SetBackColor(c[SkinColour::Frame]);
  } else if (prefix == "text" || control.Kind() == ui::ControlKind::TextBox) {
    // A text box takes the text colours whatever its name: a list's filter
    // box is named after the lists it stands over.
    colour(SkinColour::Text, SkinColour::Frame);
  } else if (prefix == "fram" || prefix == "driv" || prefix == "chec" || prefix == "list")
    colour(SkinColour::Label, SkinColour::Frame);
  else if (prefix == "comb") colour(SkinColour::Combo, SkinColour::Frame);
}

void SkinApplier::TileBackground() {
  if (picturePath_.empty() || !picture_) return;
  ui::Frame& target = backgroundPage_ < 0 ? pages_[0] : pages_[backgroundPage_];
  target.SetPicture(std::make_shared<const ui::Canvas>(
      TiledPage(*picture_, target.Width(), target.Height(), ui::ScaleOf(target), target.BackColor())));
  // Bars repaint over the new background.
  ForEachOf<controls::vkBar>(form_, "vkBar1", [](controls::vkBar& bar) {
    if (!bar.Visible()) return;
    bar.SetVisible(false);
    bar.SetVisible(true);
  });
}

std::shared_ptr<const ui::Canvas> SkinApplier::PagePicture() const {
  if (!picture_) return nullptr;
  const ui::Frame* page = pages_.Find(backgroundPage_ == kNoBackgroundPage ? 0 : backgroundPage_);
  return page ? page->Picture() : nullptr;
}

void SkinApplier::MoveBackground(int page) {
  if (picturePath_.empty() || page == backgroundPage_ || page == kNoBackgroundPage) return;
  ui::Frame* target = pages_.Find(page);
  if (!target) return;
  if (backgroundPage_ == kNoBackgroundPage) {
    target->SetPicture(pages_[0].Picture());
  } else {
    ui::Frame& marked = pages_[backgroundPage_];
    target->SetPicture(marked.Picture());
    marked.SetPicture(nullptr);
  }
  backgroundPage_ = page;
}

}  // namespace skins
