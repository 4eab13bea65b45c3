#pragma once
// An icon in the notification area with its tip text. Every icon keeps its own
// notification record, so any number of them can be shown at once; a call
// that the system refuses leaves the icon as it was and answers false.
#include <functional>
#include <memory>
#include <string>

#include "ui/canvas.h"
#include "ui/types.h"

namespace ui {

class TrayIcon;

// Same size and the same pixels.
bool SamePicture(const Canvas& a, const Canvas& b);

// The backend's side of one icon: it turns the picture into an icon and
// hands it to the notification area.
class TrayIconPeer {
 public:
  virtual ~TrayIconPeer() = default;
  virtual bool Add(const TrayIcon& icon) = 0;
  virtual bool Modify(const TrayIcon& icon) = 0;
  virtual bool Delete() = 0;
};

class TrayIcon {
 public:
  explicit TrayIcon(std::string name);
  // An icon still shown is taken away with its owner.
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  const std::string& Name() const { return name_; }
  // Added and not deleted since, as far as the system accepted the calls.
  bool Shown() const { return shown_; }
  // The picture (the icon size, 16 x 16 pixels at 96 DPI) and the tip of the last add or modify. An
  // empty picture stands for the program's own icon.
  const Canvas& Picture() const { return picture_; }
  const std::string& Tip() const { return tip_; }

  bool Add(const Canvas& picture, std::string tip);
  // Changes the picture and the tip of a shown icon. An icon that would look
  // the same is left alone: the notification area is not asked again.
  bool Modify(const Canvas& picture, std::string tip);
  bool Delete();

  // A mouse button pressed on the icon (Left or Right).
  std::function<void(MouseButton)> OnButtonDown;
  void RaiseButtonDown(MouseButton button);

 private:
  TrayIconPeer& Peer();

  std::string name_;
  Canvas picture_;
  std::string tip_;
  bool shown_ = false;
  // The system took the last picture and tip; after a refused call the next
  // one is made even when nothing changed.
  bool current_ = false;
  std::unique_ptr<TrayIconPeer> peer_;
};

}  // namespace ui
