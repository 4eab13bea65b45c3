#pragma once
// The standard controls.
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"

namespace ui {

class Label : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Label; }

  Alignment TextAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  Alignment alignment_ = Alignment::Left;
  bool border_ = false;
  bool transparent_ = false;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::CommandButton; }
};

class Frame : public Control, public Container {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Frame; }
  Form& OwnerForm() override { return Control::OwnerForm(); }
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);

 private:
  bool border_ = true;
};

// A control that shows a persistent image. Programs draw into Image() and call
// Refresh(); custom controls repaint their image in Paint().
class CanvasControl : public Control {
 public:
  CanvasControl(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::Custom; }

  Canvas& Image() { return canvas_; }
  const Canvas& Image() const { return canvas_; }
  // Shows the image's current pixels.
  void Refresh() { Changed(Prop::Canvas); }

  // Twips <-> this control's pixels.
  int PixelsX(int twips) const;
  int PixelsY(int twips) const;

 protected:
  void BoundsChanged() override;
  // Pixels on each side that a border takes from the image.
  virtual int BorderPixels() const { return 0; }
  // Custom controls redraw their whole image here; called after a resize.
  virtual void Paint() {}

 private:
  Canvas canvas_;
};

class PictureBox : public CanvasControl, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::PictureBox; }
  Form& OwnerForm() override { return Control::OwnerForm(); }
  bool HasBorder() const { return border_; }
  void SetBorder(bool border);

  // Fills the image with the back colour.
  void Cls();

 protected:
  // A new back colour clears the picture, as it would on screen.
  void BackColorChanged() override { Cls(); }
  // The sunken border is 2 pixels wide; the image is what lies inside it.
  int BorderPixels() const override { return border_ ? 2 : 0; }

 private:
  bool border_ = true;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::CheckBox; }

  // 0 unchecked, 1 checked, 2 grayed. Changing it raises the click event.
  int Value() const { return value_; }
  void SetValue(int value);
  // The user clicked: the box toggles, then the click event runs.
  void RaiseClick() override;

 private:
  int value_ = 0;
};

class ComboBox : public Control {
 public:
  enum class Style { DropDownCombo, Simple, DropDownList };

  ComboBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::ComboBox; }

  Style ComboStyle() const { return style_; }
  void SetStyle(Style style);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // At `index`, or at the end (at the sorted place when sorted) when -1.
  void AddItem(std::string text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Items() const { return items_; }

  // -1 when nothing is chosen. Choosing an entry sets Text and raises click.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  std::function<void()> OnChange;  // the text was edited

 private:
  Style style_ = Style::DropDownList;
  bool sorted_ = false;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string text_;
};

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::TextBox; }

  const std::string& Text() const { return text_; }
  // Raises the change event when the text differs.
  void SetText(std::string text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);

  std::function<void()> OnChange;
  // The handler may change or zero the key code to reject the key.
  std::function<void(int& keyAscii)> OnKeyPress;

  // A key typed by the user: key press first, then the text changes.
  void RaiseKeyPress(int keyAscii);
  // The key press event alone, for an edit window that applies the key
  // itself: the key after the handler, 0 when the handler rejected it.
  int FilterKeyPress(int keyAscii);

 private:
  std::string text_;
  int maxLength_ = 0;
  bool locked_ = false;
};

}  // namespace ui
