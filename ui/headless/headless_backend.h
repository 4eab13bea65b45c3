#pragma once
// The form kit without windows, for tests: a virtual clock fires timers in
// order, tests act as the user (click, type, choose, close), message boxes are
// answered from a script and every box shown is recorded.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"

namespace ui::headless {

struct ShownBox {
  std::string text;
  unsigned style = 0;
  std::string title;
  MsgBoxResult answer = MsgBoxResult::Ok;
};

struct TrayCall {
  enum class Op { Add, Modify, Delete };
  std::string icon;  // the icon's name
  Op op = Op::Add;
  std::string tip;
  Canvas picture;
  bool accepted = true;
};

// Rows of a list that its window was told to repaint, both ends included.
struct RowRange {
  int first = 0, last = 0;
  bool operator==(const RowRange&) const = default;
};

struct DrawnText {
  int x = 0, y = 0;
  std::string text;
  Color color = 0;
  ui::Font font;
};

// Becomes the current backend for its lifetime.
class HeadlessBackend final : public Backend, private TextRenderer {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // --- the virtual clock ---
  std::int64_t Now() const { return now_; }
  // Moves the clock forward, firing every timer that falls due on the way, in
  // time order (timers due at the same moment in the order they were armed).
  void Advance(std::int64_t ms);
  // When the timer fires next; -1 when it is not running.
  std::int64_t DueTime(const Timer& timer) const;

  // --- acting as the user ---
  // A click gives the control the focus first when it takes the focus.
  void Click(Control& control);
  void Choose(MenuItem& item) { item.RaiseClick(); }
  // The box gets the focus, then every character is typed as a key.
  void Type(TextBox& box, std::string_view text);
  // The box gets the focus, then the text is pasted (Ctrl+V).
  void Paste(TextBox& box, std::string_view text);
  // The control with the keyboard focus, or null; the focus goes with the
  // windows of an unloaded form.
  Control* Focused() const { return focused_; }
  // Tab (Shift+Tab when `backwards`): the focus moves to the next control of
  // the focused control's form that takes the focus, is enabled and shows,
  // in the order the controls were made.
  void PressTab(bool backwards = false);
  // Enter: a focused button is pressed; otherwise the form's default button;
  // otherwise a focused text box gets the key press 13.
  void PressEnter();
  // Enter on `form` (just shown, say) whose window has the focus, or one of
  // its controls: as above, the default button when no control has it.
  void PressEnter(Form& form);
  // Escape on `form`: its cancel button, when it has one that is enabled.
  void PressEscape(Form& form);
  void Select(ComboBox& combo, int index) { combo.SetListIndex(index); }
  // The close box in the title bar; false when the form cancelled it.
  bool CloseBox(Form& form) { return form.Unload(UnloadMode::CloseBox); }
  // Windows ending the session: it asks whether the session may end, then
  // ends it. False when the form stayed.
  bool EndSession(Form& form) {
    form.RaiseSessionEnding(true);
    return form.Unload(UnloadMode::SessionEnd);
  }
  // Windows asks, then calls the end off (another program refused it).
  void CallOffEndSession(Form& form) {
    form.RaiseSessionEnding(true);
    form.RaiseSessionEnding(false);
  }
  // A list view as the user works it. Rows stand kRowHeight twips apart
  // below a header of kHeaderHeight twips, and the list never scrolls.
  static constexpr int kHeaderHeight = 300;
  static constexpr int kRowHeight = 255;
  void ClickRow(ListView& list, int row) { list.RaiseItemClick(row); }
  // The first press selects the row, the second one is the double click.
  void DoubleClickRow(ListView& list, int row);
  // The right button selects the row under it, as on screen, and its release
  // is where a context menu opens.
  void RightClickRow(ListView& list, int row);
  void ClickColumn(ListView& list, int column) { list.RaiseColumnClick(column); }
  void ClickCheckBox(ListView& list, int row) { list.RaiseItemCheck(row); }
  // A click on the "[-]" or "[+]" before a row's text in an outline.
  void ClickFoldMark(ListView& list, int row) { list.RaiseFoldClick(row); }
  // Dragging the right edge of a column's header.
  void DragColumnEdge(ListView& list, int column, int width) { list.ReportColumnWidth(column, width); }
  // The frames that hold the control preview the key first, as on Windows.
  void PressKey(Control& control, int keyCode, int shift = 0) {
    if (!PreviewKeyDown(control, keyCode, shift)) control.RaiseKeyDown(keyCode, shift);
  }
  // Runs `work` during the next DoEvents, as a message waiting in the queue.
  // Any thread may post, as background work does.
  void Post(std::function<void()> work) override;
  // Waits until something was posted (background work has handed back its
  // result), then runs what waits, as the message loop would; false when
  // nothing came within `limit`.
  bool RunPosted(std::chrono::milliseconds limit = std::chrono::seconds(10));

  // --- message boxes ---
  // Answers for the next boxes, in order; when the script is empty a box is
  // answered with its first button (Ok or Yes).
  void ScriptAnswer(MsgBoxResult answer) { answers_.push_back(answer); }
  const std::vector<ShownBox>& ShownBoxes() const { return boxes_; }
  void ClearShownBoxes() { boxes_.clear(); }

  // --- file dialogs ---
  // Paths the next dialogs answer, in order; when the script is empty a
  // dialog is cancelled ("").
  void ScriptFile(std::string path) { files_.push_back(std::move(path)); }
  const std::vector<FileDialogRequest>& ShownFileDialogs() const { return fileDialogs_; }
  // The same for colour dialogs: scripted answers (empty cancels), and the
  // colour each dialog opened on.
  void ScriptColor(std::optional<Color> color) { colors_.push_back(color); }
  // The picture files the decoder knows, by path; any other path fails.
  std::map<std::string, Canvas> pictures;
  const std::vector<std::string>& LoadedPictures() const { return loadedPictures_; }
  const std::vector<Color>& ShownColorDialogs() const { return colorDialogs_; }

  // --- the notification area ---
  // Every icon call in order. Like the system, it refuses a change to or a
  // removal of an icon that is not there, and an icon added twice.
  const std::vector<TrayCall>& TrayCalls() const { return trayCalls_; }
  void ClearTrayCalls() { trayCalls_.clear(); }
  // The icons there now, by name.
  const std::map<std::string, TrayCall>& TrayArea() const { return trayArea_; }
  // The next `count` adds are refused, as while the task bar is not there yet.
  void RefuseTrayAdds(int count) { refusedTrayAdds_ = count; }

  // --- what the program did ---
  struct ShownPopup {
    MenuItem* menu;
    const MenuItem* defaultItem;
  };
  const std::vector<ShownPopup>& PopupMenus() const { return popups_; }
  // Runs while a popup menu is open, as the user looks at it.
  std::function<void(MenuItem& menu)> WhilePopupOpen;
  const std::vector<Form*>& ModalForms() const { return modalForms_; }
  const std::vector<DrawnText>& DrawnTexts() const { return texts_; }
  void ClearDrawnTexts() { texts_.clear(); }
  int DoEventsCalls() const { return doEventsCalls_; }
  bool QuitRequested() const { return quitRequested_; }
  // How often the peer of `widget` was told that `what` changed.
  int SyncCount(const Widget& widget, Prop what) const;
  // Same for a timer.
  int SyncCount(const Timer& timer) const;
  // Every repaint of rows the list's window was told of, in order.
  const std::vector<RowRange>& RepaintedRows(const ListView& list) const;
  // How many of those came while the list was on the screen.
  int RepaintsOnScreen(const ListView& list) const;
  void ClearRepaintedRows() {
    repaints_.clear();
    repaintsOnScreen_.clear();
  }

  // The hourglass over the program's windows now, and how often it came up.
  bool BusyCursorShown() const { return busyCursorShown_; }
  int BusyCursorPeriods() const { return busyCursorPeriods_; }

  // The desktop's DPI, which every window has until ChangeDpi moves it.
  int dpi = DpiScale::kStandardDpi;
  // The notification area's icons, square.
  int trayIconPixels = 16;
  // The window of `form` is now on a screen of `newDpi`, as when the user
  // drags it to another monitor.
  void ChangeDpi(Form& form, int newDpi);
  int screenWidthPixels = 1280;
  int screenHeightPixels = 1024;
  // The desktop's monitors, primary first; when empty, one primary monitor
  // of the screen's size without a task bar. While they are set, a form
  // that moves takes the scale of the monitor holding most of it, as
  // Windows gives a window that of its monitor.
  std::vector<Monitor> monitors;
  // A monitor was plugged in or taken away: the desktop has `now`, and every
  // loaded form hears of it.
  void ChangeDisplays(std::vector<Monitor> now);
  // The program's icon: this colour on the background, in the middle half.
  Color programIconColor = Rgb(32, 96, 192);

  // --- Backend ---
  std::unique_ptr<Peer> CreateFormPeer(Form& form) override;
  std::unique_ptr<Peer> CreateControlPeer(Control& control) override;
  std::unique_ptr<Peer> CreateTimerPeer(Timer& timer) override;
  std::unique_ptr<Peer> CreateMenuPeer(MenuItem& item) override;
  std::unique_ptr<TrayIconPeer> CreateTrayIconPeer(TrayIcon& icon) override;
  MsgBoxResult ShowMessageBox(std::string_view text, unsigned style, std::string_view title) override;
  void PopupMenu(Form& owner, MenuItem& menu, const MenuItem* defaultItem) override;
  std::string ShowFileDialog(Form& owner, const FileDialogRequest& request) override;
  std::optional<Color> ShowColorDialog(Form& owner, Color initial) override;
  // Shows the dialog and returns at once; the test then acts on it.
  void RunModal(Form& form) override;
  void DoEvents() override;
  void Quit() override { quitRequested_ = true; }
  DpiScale ScreenScale() override { return DpiScale{dpi}; }
  DpiScale ScaleOf(const Widget& widget) override;
  DpiScale TrayIconScale() override;
  int ScreenWidth() override { return ScreenScale().Twips(screenWidthPixels); }
  int ScreenHeight() override { return ScreenScale().Twips(screenHeightPixels); }
  TextRenderer& Text() override { return *this; }
  Color SystemColor(int index) override;
  // Only a control that takes the focus, on a loaded form, gets it.
  void SetFocus(Control& control) override;
  void ShowBusyCursor(bool busy) override;
  std::vector<Monitor> Monitors() override;
  Canvas ProgramIcon(int pixels, Color background) override;
  std::optional<Canvas> LoadPicture(const std::string& path, int maxPixels) override;

 private:
  class RecordingPeer;
  class FormPeer;
  class ControlPeer;
  class ListPeer;
  class TimerPeer;
  class TrayPeer;
  friend class RecordingPeer;
  friend class FormPeer;
  friend class ControlPeer;
  friend class ListPeer;
  friend class TimerPeer;
  friend class TrayPeer;

  // TextRenderer: texts are recorded, and measured with a fixed-metric font
  // of 6 x 13 pixels per character at 8 points and 96 DPI.
  void Draw(Canvas& canvas, int x, int y, std::string_view text, Color color, const ui::Font& font) override;
  TextSize Measure(std::string_view text, const ui::Font& font, int textDpi) override;

  void Arm(Timer& timer);
  void Disarm(const Timer& timer);
  // The form moved: when most of it now stands on a monitor of another
  // scale, it is shown at that scale.
  void FollowMonitorScale(Form& form);

  struct Scheduled {
    std::int64_t due;
    std::uint64_t order;
  };

  std::int64_t now_ = 0;
  std::uint64_t armOrder_ = 0;
  std::map<const Timer*, Scheduled> schedule_;
  std::deque<MsgBoxResult> answers_;
  std::vector<ShownBox> boxes_;
  std::vector<TrayCall> trayCalls_;
  std::map<std::string, TrayCall> trayArea_;
  int refusedTrayAdds_ = 0;
  std::deque<std::string> files_;
  std::deque<std::optional<Color>> colors_;
  std::vector<std::string> loadedPictures_;
  std::vector<Color> colorDialogs_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<ShownPopup> popups_;
  std::vector<Form*> modalForms_;
  std::vector<DrawnText> texts_;
  std::mutex postedMutex_;
  std::condition_variable postedArrived_;
  std::vector<std::function<void()>> posted_;  // under postedMutex_
  std::map<std::pair<const void*, Prop>, int> syncs_;
  std::map<const ListView*, std::vector<RowRange>> repaints_;
  std::map<const ListView*, int> repaintsOnScreen_;
  std::map<const Form*, int> formDpi_;
  std::vector<Form*> forms_;  // those with a window, in the order they got it
  int doEventsCalls_ = 0;
  bool quitRequested_ = false;
  Control* focused_ = nullptr;
  bool busyCursorShown_ = false;
  int busyCursorPeriods_ = 0;
};

}  // namespace ui::headless
