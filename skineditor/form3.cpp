/*
 * Shows a picture from a file or the clipboard in a box that fills the window below the controls,
 * and writes the colour number of a clicked point into a text field that a button copies. Each
 * source replaces Image1 and then calls ShowPicture, which repaints the whole box from Image1.
 * Resizing and a DPI change also call ShowPicture, so the box matches the current Image1 and the
 * current size.
 */
#include "skineditor/form3.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "skineditor/colour_copy.h"
#include "ui/app.h"
#include "ui/file_dialog.h"

namespace skineditor {
namespace {

// Twips: the box's top, and what the window keeps beside and below it.
constexpr int kPictureLeft = 120, kPictureTop = 1080, kSideSpace = 480, kBottomSpace = 720;

// Nearest-pixel scaling: each box pixel takes the picture pixel at the same proportion. For
// example, with a box 200 wide and a picture 500 wide, box x 100 reads picture x 100*500/200 =
// 250. Integer division keeps every index below the picture's size. ShowPicture calls this only
// for a box of nonzero size.
void StretchInto(const ui::Canvas& picture, ui::Canvas& box) {
  const int width = box.Width(), height = box.Height();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      box.SetPixel(x, y, picture.GetPixel(x * picture.Width() / width, y * picture.Height() / height));
}

// Places the picture at its own size in the top-left corner. ShowPicture calls this only when the
// picture is smaller than the box in both directions, so every pixel lands inside the box.
void CopyInto(const ui::Canvas& picture, ui::Canvas& box) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) box.SetPixel(x, y, picture.GetPixel(x, y));
}

}  // namespace

Form3::Form3(platform::Clipboard& clipboard) : ui::Form("Form3"), clipboard_(clipboard) {
  SetCaption("Get Color From Picture");
  SetStyle({.maxButton = false});
  Move(0, 0, 7440, 6600);
  // The three buttons share a style, a top and a height; only the caption, left and width differ.
  for (auto [button, caption, left, width] :
       {std::tuple{&Command2, "Open Picture", 120, 1800}, {&Command4, "Insert Picture from Clipboard", 2040, 2880},
        {&Command3, "Copy to Clipboard", 5040, 1800}}) {
    button->SetButtonStyle(3);
    button->SetCaption(caption);
    button->Move(left, 120, width, 375);
  }
  Label1.SetCaption("Color Number:");
  Label1.Move(120, 630, 1300, 255);
  Text1.Move(1440, 600, 1800, 315);
  Text1.SetSelectAllOnFocus(true);
  Picture1.SetBackColor(ui::kWindowBackground);
  Form_Resize();

  Command2.OnClick = [this] { Command2_Click(); };
  Command4.OnClick = [this] { Command4_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
  Picture1.OnMouseDown = [this](ui::MouseButton, int, int x, int y) { Picture1_MouseDown(x, y); };
  OnResize = [this] { Form_Resize(); };
  OnDpiChanged = [this] { ShowPicture(); };
}

void Form3::Command2_Click() {
  ui::FileDialogRequest request;
  request.title = "Open Picture";
  request.filters = {{"Pictures", "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico"}, {"All Files", "*.*"}};
  const std::string chosen = ui::ChooseFile(*this, request);
  // A cancelled dialog or a file the decoder refuses leaves no picture.
  Image1 = chosen.empty() ? std::nullopt : ui::LoadPicture(chosen);
  ShowPicture();
}

void Form3::Command4_Click() {
  // The old picture goes first, so a clipboard without a usable picture leaves the box empty.
  Image1.reset();
  // The copy takes as many pixels as the clipboard buffer holds, so that count must equal width
  // times height, which is Image1's size.
  if (const std::optional<platform::PixelImage> picture = clipboard_.Picture(ui::kPictureLimitPixels);
      picture && picture->width > 0 && picture->height > 0 &&
      picture->pixels.size() == static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height)) {
    Image1.emplace(picture->width, picture->height);
    std::copy(picture->pixels.begin(), picture->pixels.end(), Image1->MutablePixels());
  }
  ShowPicture();
}

void Form3::Command3_Click() { CopyColourText(clipboard_, Text1.Text()); }

void Form3::ShowPicture() {
  ui::Canvas& box = Picture1.Image();
  box.Clear(ui::ResolveColor(Picture1.BackColor()));
  if (Image1 && box.Width() > 0 && box.Height() > 0) {
    // For a 300x100 picture in a 400x250 box, neither side reaches the box, so it is copied
    // unscaled. At 400x100, the width matches, so the picture is stretched to fill the box.
    if (Image1->Width() >= box.Width() || Image1->Height() >= box.Height()) {
      StretchInto(*Image1, box);
    } else {
      CopyInto(*Image1, box);
    }
  }
  Picture1.Refresh();
}

void Form3::Form_Resize() {
  if (WindowState() == ui::WindowState::Minimized) return;
  // Twips(8) keeps the box at least eight pixels each way when the window is smaller than the
  // margins.
  Picture1.Move(kPictureLeft, kPictureTop, std::max(Width() - kSideSpace, Picture1.Twips(8)),
                std::max(Height() - kPictureTop - kBottomSpace, Picture1.Twips(8)));
  ShowPicture();
}

void Form3::Picture1_MouseDown(int x, int y) {
  // PixelAt turns the twips into pixel indexes of the box's image. The colour read is therefore
  // what the box shows, stretched or background, not a pixel of Image1 itself.
  const ui::Color colour = Picture1.Image().GetPixel(Picture1.PixelAt(x), Picture1.PixelAt(y));
  Text1.SetText(std::to_string(colour));
}

}  // namespace skineditor
