#pragma once
// The properties every window-like object shares (forms and controls), and the
// peer through which a backend mirrors them.
#include <functional>
#include <memory>
#include <string>

#include "ui/types.h"

namespace ui {

struct PointerPicture;

// What changed, so a peer only updates that part of its window.
enum class Prop {
  Caption,
  Bounds,
  Visible,
  Enabled,
  Colors,
  Font,
  ToolTip,
  Items,      // combo entries
  Value,      // check state, selection, text box text
  Canvas,     // the pixels of a canvas control
  Style,      // alignment, border, window state and the like
  Pointer,    // the mouse pointer over the window
  Selection,  // the program selected the whole text of a text box
  Front,      // a form asked to be the front window again
  Scale,      // the window's DPI changed: the same twips are other pixels now
};

class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Sync(Prop changed) = 0;
};

class Widget {
 public:
  Widget(std::string name, int index);
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array
  // "Label21(7)" inside an array, "Label3" outside.
  std::string QualifiedName() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Coordinates in twips, relative to the container (the screen for forms).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { Move(left, top_, width_, height_); }
  void SetTop(int top) { Move(left_, top, width_, height_); }
  void SetWidth(int width) { Move(left_, top_, width, height_); }
  void SetHeight(int height) { Move(left_, top_, width_, height); }
  void Move(int left, int top, int width, int height);

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  const ui::Font& Font() const { return font_; }
  void SetFont(const ui::Font& font);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text);
  ui::MousePointer MousePointer() const { return pointer_; }
  void SetMousePointer(ui::MousePointer pointer);
  // The picture MousePointer::Custom shows.
  const std::shared_ptr<const PointerPicture>& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(std::shared_ptr<const PointerPicture> icon);

  // A free text the program uses as a marker; no effect on screen.
  std::string Tag;

  Peer* GetPeer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<Peer> peer) { peer_ = std::move(peer); }
  void ReleasePeer() { peer_.reset(); }

 protected:
  void Changed(Prop what) {
    PropertyChanged(what);
    if (peer_) peer_->Sync(what);
  }
  // A property changed, before the window hears of it; for objects that paint
  // themselves from their properties.
  virtual void PropertyChanged(Prop) {}
  virtual void BoundsChanged() {}
  virtual void BackColorChanged() {}
  // After the window heard of a change of Visible.
  virtual void VisibleChanged() {}
  // Records a new place without telling the peer (it reported the move).
  void StoreBounds(int left, int top, int width, int height);

 private:
  std::string name_;
  int index_;
  std::string caption_;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
  Color foreColor_ = kButtonText;
  Color backColor_ = kButtonFace;
  ui::Font font_;
  std::string toolTip_;
  ui::MousePointer pointer_ = ui::MousePointer::Default;
  std::shared_ptr<const PointerPicture> mouseIcon_;
  std::unique_ptr<Peer> peer_;
};

// Runs an event handler as the user's action. Nested handlers (a message box,
// letting pending messages run) count as one: work that must wait until no
// handler is running (destroying an unloaded form's windows) waits for it.
class EventScope {
 public:
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

  static bool InsideHandler();
  // Runs `work` now when no handler runs, else when the outermost one returns.
  static void WhenIdle(std::function<void()> work);
};

template <class... Args>
void Raise(const std::function<void(Args...)>& handler, Args... args) {
  if (!handler) return;
  EventScope scope;
  handler(args...);
}

}  // namespace ui
