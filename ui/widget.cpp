/*
 * Holds the properties shared by every widget. Each setter stores only a real change and then
 * reports it through Changed with the property touched. EventScope counts nested event handlers in
 * one shared counter and defers WhenIdle work until the outermost scope closes.
 */
#include "ui/widget.h"

#include <vector>

namespace ui {

Widget::Widget(std::string name, int index) : name_(std::move(name)), index_(index) {}

Widget::~Widget() = default;

std::string Widget::QualifiedName() const {
  // A negative index means no control array: "Text1" stays plain, while index 3 gives "Text1(3)".
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Widget::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed(Prop::Caption);
}

void Widget::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(Prop::Visible);
  VisibleChanged();
}

void Widget::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Prop::Enabled);
}

void Widget::Move(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  // Sizes are clamped before the comparison, so a negative size against a stored 0 is no change.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // BoundsChanged runs only when the size changes, and before Changed(Prop::Bounds).
  const bool resized = width != width_ || height != height_;
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (resized) BoundsChanged();
  Changed(Prop::Bounds);
}

// Unlike Move, nothing is clamped or compared and Changed is not called. Only a size change
// triggers BoundsChanged.
void Widget::StoreBounds(int left, int top, int width, int height) {
  const bool resized = width != width_ || height != height_;
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (resized) BoundsChanged();
}

void Widget::SetForeColor(Color color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  Changed(Prop::Colors);
}

void Widget::SetBackColor(Color color) {
  if (color == backColor_) return;
  backColor_ = color;
  BackColorChanged();
  Changed(Prop::Colors);
}

void Widget::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Prop::Font);
}

void Widget::SetToolTipText(std::string text) {
  if (text == toolTip_) return;
  toolTip_ = std::move(text);
  Changed(Prop::ToolTip);
}

void Widget::SetMousePointer(ui::MousePointer pointer) {
  if (pointer == pointer_) return;
  pointer_ = pointer;
  Changed(Prop::Pointer);
}

void Widget::SetMouseIcon(std::shared_ptr<const PointerPicture> icon) {
  mouseIcon_ = std::move(icon);
  // The icon is kept either way, but the pointer only needs redrawing when it is in use.
  if (pointer_ == ui::MousePointer::Custom) Changed(Prop::Pointer);
}

namespace {

// One counter shared by every scope and not per thread.
int handlerDepth = 0;
std::vector<std::function<void()>>& IdleWork() {
  static std::vector<std::function<void()>> work;
  return work;
}

}  // namespace

EventScope::EventScope() { ++handlerDepth; }

EventScope::~EventScope() {
  // Only the outermost scope runs the queued work.
  if (--handlerDepth != 0) return;
  // Work queued here may itself queue more; run until none is left.
  auto& work = IdleWork();
  while (!work.empty()) {
    // Moving the batch out lets items queue new work into an empty vector while the batch runs.
    auto batch = std::move(work);
    work.clear();
    for (auto& item : batch) item();
  }
}

bool EventScope::InsideHandler() { return handlerDepth > 0; }

void EventScope::WhenIdle(std::function<void()> work) {
  // Outside any handler the work runs at once.
  if (handlerDepth == 0) {
    work();
    return;
  }
  IdleWork().push_back(std::move(work));
}

}  // namespace ui
