#pragma once
// Program-wide services of the form kit, answered by the backend in use.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"
#include "ui/widget.h"

namespace ui {

class Control;
class Form;
class MenuItem;
struct FileDialogRequest;
class Timer;
class TrayIcon;
class TrayIconPeer;

// Message box buttons, icons and options, combined with |.
namespace mb {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned YesNoCancel = 0x3;
constexpr unsigned YesNo = 0x4;
constexpr unsigned Critical = 0x10;
constexpr unsigned Question = 0x20;
constexpr unsigned Exclamation = 0x30;
constexpr unsigned Information = 0x40;
constexpr unsigned DefaultButton2 = 0x100;  // the second button answers Enter
constexpr unsigned SetForeground = 0x10000;
// A question whose Yes ends, removes or replaces something: a hasty Enter
// must answer No.
constexpr unsigned AskBeforeRemoving = Question | YesNo | DefaultButton2;
}  // namespace mb

enum class MsgBoxResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::unique_ptr<Peer> CreateFormPeer(Form& form) = 0;
  virtual std::unique_ptr<Peer> CreateControlPeer(Control& control) = 0;
  virtual std::unique_ptr<Peer> CreateTimerPeer(Timer& timer) = 0;
  virtual std::unique_ptr<Peer> CreateMenuPeer(MenuItem& item) = 0;
  virtual std::unique_ptr<TrayIconPeer> CreateTrayIconPeer(TrayIcon& icon) = 0;

  virtual MsgBoxResult ShowMessageBox(std::string_view text, unsigned style, std::string_view title) = 0;
  // Shows `menu`'s entries at the mouse position, `defaultItem` (if any) in
  // bold; returns when it closes.
  virtual void PopupMenu(Form& owner, MenuItem& menu, const MenuItem* defaultItem) = 0;
  // The open or save dialog over `owner`: the chosen full path, "" when
  // cancelled.
  virtual std::string ShowFileDialog(Form& owner, const FileDialogRequest& request) = 0;
  // The colour dialog over `owner`, opened on `initial`: the chosen colour,
  // empty when cancelled.
  virtual std::optional<Color> ShowColorDialog(Form& owner, Color initial) = 0;
  // Shows `form` as a dialog: the program's other windows wait until it is
  // hidden or unloaded. A backend without windows returns at once.
  virtual void RunModal(Form& form) = 0;
  // Runs the window messages that are waiting, then returns.
  virtual void DoEvents() = 0;
  // Ends the message loop once the running handler has returned.
  virtual void Quit() = 0;
  // Runs `work` later, as a message behind those already waiting: for a
  // callback that must return at once (a keyboard hook) but has work to do.
  virtual void Post(std::function<void()> work) = 0;

  // The desktop's scale: where forms stand, and the screen's and monitors'
  // twips.
  virtual DpiScale ScreenScale() = 0;
  // The scale `widget`'s window is shown at now: that of its monitor, or the
  // desktop's while it has no window.
  virtual DpiScale ScaleOf(const Widget& widget) = 0;
  // The scale of the notification area's icons, whose pictures are 16 x 16
  // pixels at the standard scale.
  virtual DpiScale TrayIconScale() = 0;
  virtual int ScreenWidth() = 0;   // twips
  virtual int ScreenHeight() = 0;  // twips
  virtual TextRenderer& Text() = 0;
  // The colour a system colour index (the low byte of 0x800000xx) stands for.
  virtual Color SystemColor(int index) = 0;

  // Moves the keyboard focus to a control of a loaded form.
  virtual void SetFocus(Control& control) = 0;
  // The hourglass over every window of the program, on or off.
  virtual void ShowBusyCursor(bool busy) = 0;
  // Every monitor of the desktop, the primary one first.
  virtual std::vector<Monitor> Monitors() = 0;
  // The program's own icon, `pixels` square, drawn over `background`.
  virtual Canvas ProgramIcon(int pixels, Color background) = 0;
  // A picture file decoded by the system's image decoder (BMP, ICO, JPEG,
  // GIF, PNG, whatever the name says). Empty when the file is missing, is
  // no picture the decoder knows, is damaged, or is wider or higher than
  // `maxPixels`.
  virtual std::optional<Canvas> LoadPicture(const std::string& path, int maxPixels) = 0;
};

// The backend every form uses; set once by the program (or a test) before
// the first form is made.
void SetBackend(Backend* backend);
Backend& CurrentBackend();

MsgBoxResult MsgBox(std::string_view text, unsigned style = mb::Ok, std::string_view title = {});
// The system's colour dialog, with the full palette open; empty when cancelled.
std::optional<Color> ChooseColor(Form& owner, Color initial);
void DoEvents();
void EndProgram();
// Pictures larger than this in either direction are refused: a damaged or
// hostile file must not make the program ask for gigabytes.
inline constexpr int kPictureLimitPixels = 8192;
std::optional<Canvas> LoadPicture(const std::string& path, int maxPixels = kPictureLimitPixels);
// The scales of the backend; the standard 96 DPI until a backend is set.
DpiScale ScreenScale();
DpiScale ScaleOf(const Widget& widget);
DpiScale TrayIconScale();
// `text` in `font` as `widget`'s window shows it, in twips.
TextSize MeasureText(const Widget& widget, std::string_view text, const Font& font);
// A plain RGB colour: system colours are looked up, others returned as they are.
Color ResolveColor(Color color);

// Every monitor of the desktop, the primary one first. A window position
// saved on any of them is still on screen.
std::vector<Monitor> Monitors();

// The hourglass over all of the program's windows while a long step runs,
// whatever pointer a window asks for. Nested ones count as one.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  static bool Shown();
};

// The application title other windows reuse.
const std::string& AppTitle();
void SetAppTitle(std::string title);

}  // namespace ui
