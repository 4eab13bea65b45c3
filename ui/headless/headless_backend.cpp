/*
 * Implements the headless backend. Its peers for forms, controls, lists, timers, menu items and
 * tray icons make no windows; they write into the backend's maps and lists, so tests can count
 * syncs, repaints and tray calls. Running timers sit in a schedule keyed by timer pointer, and
 * Advance fires them in due order on a virtual clock. User actions go through SetFocus, which
 * keeps focused_ up to date, while dialogs and message boxes take their answers from scripted
 * queues. Work posted from any thread is queued under a mutex and runs on the next DoEvents.
 */
#include "ui/headless/headless_backend.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ui::headless {

// Counts syncs under an untyped owner pointer, so menu items, widgets and timers can share the one
// syncs_ map.
class HeadlessBackend::RecordingPeer final : public Peer {
 public:
  RecordingPeer(HeadlessBackend& backend, const void* owner) : backend_(backend), owner_(owner) {}
  void Sync(Prop changed) override { ++backend_.syncs_[{owner_, changed}]; }

 private:
  HeadlessBackend& backend_;
  const void* owner_;
};

// A form's window: the backend knows which forms have one, as Windows knows
// the top-level windows it tells of a display change.
class HeadlessBackend::FormPeer final : public Peer {
 public:
  // Joining forms_ here, and leaving it in the destructor, keeps forms_ to exactly the forms whose
  // window peer is alive; ChangeDisplays walks that list.
  FormPeer(HeadlessBackend& backend, Form& form) : backend_(backend), form_(form) {
    backend_.forms_.push_back(&form_);
  }
  ~FormPeer() override { std::erase(backend_.forms_, &form_); }
  void Sync(Prop changed) override {
    // The key must be the Widget address, because SyncCount looks up &widget; Form also derives
    // from Container, so its own address need not be the same.
    ++backend_.syncs_[{static_cast<const Widget*>(&form_), changed}];
    // A move may put most of the form on another monitor; FollowMonitorScale then calls ChangeDpi,
    // which makes the form report the new scale.
    if (changed == Prop::Bounds) backend_.FollowMonitorScale(form_);
  }

 private:
  HeadlessBackend& backend_;
  Form& form_;
};

// A control's window: the focus goes away with it.
class HeadlessBackend::ControlPeer : public Peer {
 public:
  ControlPeer(HeadlessBackend& backend, Control& control) : backend_(backend), control_(control) {}
  ~ControlPeer() override {
    // Without this, focused_ would point at a control whose window is gone once its form unloads.
    if (backend_.focused_ == &control_) backend_.focused_ = nullptr;
  }
  void Sync(Prop changed) override { ++backend_.syncs_[{static_cast<const Widget*>(&control_), changed}]; }

 protected:
  HeadlessBackend& backend_;
  Control& control_;
};

// A list's window: besides the properties, it keeps which rows it was told
// to repaint.
class HeadlessBackend::ListPeer final : public ControlPeer, public ListViewPeer {
 public:
  ListPeer(HeadlessBackend& backend, ListView& list) : ControlPeer(backend, list), list_(list) {}
  void RowsChanged(int first, int last) override {
    // Every range is logged, but only those that arrive while the list shows count as on-screen
    // repaints.
    backend_.repaints_[&list_].push_back(RowRange{first, last});
    if (list_.IsShowing()) ++backend_.repaintsOnScreen_[&list_];
  }

 private:
  const ListView& list_;
};

class HeadlessBackend::TimerPeer final : public Peer {
 public:
  TimerPeer(HeadlessBackend& backend, Timer& timer) : backend_(backend), timer_(timer) {
    // The timer is scheduled as soon as it gets a peer when it is running. Any later property sync
    // re-arms it, so its period restarts from the current clock time.
    backend_.Arm(timer_);
  }
  ~TimerPeer() override { backend_.Disarm(timer_); }
  void Sync(Prop changed) override {
    ++backend_.syncs_[{&timer_, changed}];
    backend_.Arm(timer_);
  }

 private:
  HeadlessBackend& backend_;
  Timer& timer_;
};

// Keeps the notification area as the system would, and logs every call.
class HeadlessBackend::TrayPeer final : public TrayIconPeer {
 public:
  explicit TrayPeer(HeadlessBackend& backend) : backend_(backend) {}
  bool Add(const TrayIcon& icon) override {
    // One refusal is used up on each Add attempt, even when the icon would have been rejected
    // anyway as already present.
    const bool refused = backend_.refusedTrayAdds_ > 0;
    if (refused) --backend_.refusedTrayAdds_;
    return Record(icon, TrayCall::Op::Add, !refused && !Present(icon));
  }
  bool Modify(const TrayIcon& icon) override { return Record(icon, TrayCall::Op::Modify, Present(icon)); }
  bool Delete() override {
    // Delete acts on the icon this peer last recorded, and returns false without logging anything
    // when no call was made yet.
    if (!icon_) return false;
    return Record(*icon_, TrayCall::Op::Delete, Present(*icon_));
  }

 private:
  bool Present(const TrayIcon& icon) const { return backend_.trayArea_.contains(icon.Name()); }
  // Every call is logged, accepted or not. Only an accepted call changes trayArea_: Delete removes
  // the name, while Add and Modify store the latest tip and picture under it.
  bool Record(const TrayIcon& icon, TrayCall::Op op, bool accepted) {
    icon_ = &icon;
    TrayCall call{icon.Name(), op, icon.Tip(), icon.Picture(), accepted};
    backend_.trayCalls_.push_back(call);
    if (accepted && op == TrayCall::Op::Delete) backend_.trayArea_.erase(icon.Name());
    if (accepted && op != TrayCall::Op::Delete) backend_.trayArea_[icon.Name()] = std::move(call);
    return accepted;
  }

  HeadlessBackend& backend_;
  const TrayIcon* icon_ = nullptr;
};

// The backend becomes the current one for its lifetime, so each test builds one before it makes
// any form.
HeadlessBackend::HeadlessBackend() { SetBackend(this); }

HeadlessBackend::~HeadlessBackend() { SetBackend(nullptr); }

// A timer that is not running leaves the schedule. A running one falls due one interval from now
// with a fresh order number, so it queues behind timers armed earlier for the same moment. For
// example, interval 100 armed at 250 is due at 350.
void HeadlessBackend::Arm(Timer& timer) {
  if (!timer.Running()) {
    Disarm(timer);
    return;
  }
  schedule_[&timer] = Scheduled{now_ + timer.Interval(), armOrder_++};
}

void HeadlessBackend::Disarm(const Timer& timer) { schedule_.erase(&timer); }

std::int64_t HeadlessBackend::DueTime(const Timer& timer) const {
  auto it = schedule_.find(&timer);
  return it == schedule_.end() ? -1 : it->second.due;
}

// Each pass scans the whole schedule for the smallest (due, order) pair and stops once that lies
// past the target. For example, a 100 ms timer armed at 0, then Advance(250), fires at 100 and at
// 200, leaves it due at 300 and ends at 250.
void HeadlessBackend::Advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  for (;;) {
    const Timer* next = nullptr;
    Scheduled best{std::numeric_limits<std::int64_t>::max(), 0};
    for (const auto& [timer, when] : schedule_) {
      if (when.due < best.due || (when.due == best.due && when.order < best.order)) {
        best = when;
        next = timer;
      }
    }
    if (!next || best.due > target) break;
    // The clock stands at the firing moment, so Now() inside the handler reads the due time.
    now_ = best.due;
    Timer& timer = const_cast<Timer&>(*next);
    // The next period starts now; the handler may disable or re-arm it.
    schedule_[next] = Scheduled{now_ + timer.Interval(), armOrder_++};
    timer.Fire();
  }
  now_ = target;
}

void HeadlessBackend::Click(Control& control) {
  // The focus moves only to an enabled control; the click is raised either way.
  if (control.Enabled()) SetFocus(control);
  control.RaiseClick();
}

void HeadlessBackend::Type(TextBox& box, std::string_view text) {
  SetFocus(box);
  // Each char is widened through unsigned char, so bytes above 127 arrive as 128 to 255 rather
  // than as negative codes.
  for (char c : text) box.RaiseKeyPress(static_cast<unsigned char>(c));
}

void HeadlessBackend::Paste(TextBox& box, std::string_view text) {
  SetFocus(box);
  box.RaisePaste(text);
}

void HeadlessBackend::SetFocus(Control& control) {
  // A control with no peer has no window yet: its form is not loaded, or the page that holds it
  // was never shown.
  if (focused_ == &control || !control.TakesFocus() || !control.GetPeer()) return;
  // Nobody has the focus while it is being lost; a lost-focus handler that
  // sends it elsewhere wins.
  if (Control* previous = std::exchange(focused_, nullptr)) previous->RaiseLostFocus();
  if (focused_) return;
  focused_ = &control;
  control.RaiseGotFocus();
}

void HeadlessBackend::PressTab(bool backwards) {
  if (!focused_) return;
  // The focused control stays in the list even when it no longer qualifies, so find always locates
  // it. After the last stop the focus wraps to the first; with stops A, B, C and C focused, A gets
  // it.
  std::vector<Control*> stops;
  for (Control* control : focused_->OwnerForm().AllControls()) {
    if (control == focused_ || (control->TakesFocus() && control->Enabled() && control->IsShowing())) {
      stops.push_back(control);
    }
  }
  if (backwards) std::reverse(stops.begin(), stops.end());
  const auto at = std::find(stops.begin(), stops.end(), focused_);
  SetFocus(std::next(at) == stops.end() ? *stops.front() : **std::next(at));
}

void HeadlessBackend::PressEnter() {
  if (!focused_) return;
  // The order matters: a focused button wins over the default button, and a text box only sees key
  // 13 when the form has no enabled default button.
  if (focused_->Kind() == ControlKind::CommandButton) {
    focused_->RaiseClick();
  } else if (CommandButton* button = focused_->OwnerForm().DefaultButton(); button && button->Enabled()) {
    button->RaiseClick();
  } else if (auto* box = dynamic_cast<TextBox*>(focused_)) {
    box->RaiseKeyPress(13);
  }
}

void HeadlessBackend::PressEnter(Form& form) {
  // When the focus is on another form's control or nowhere, only this form's default button is
  // pressed.
  if (focused_ && &focused_->OwnerForm() == &form) {
    PressEnter();
  } else if (CommandButton* button = form.DefaultButton(); button && button->Enabled()) {
    button->RaiseClick();
  }
}

void HeadlessBackend::PressEscape(Form& form) {
  if (CommandButton* button = form.CancelButton(); button && button->Enabled()) button->RaiseClick();
}

void HeadlessBackend::ShowBusyCursor(bool busy) {
  // Only a change from hidden to shown starts a period, so repeated calls with true count once.
  if (busy && !busyCursorShown_) ++busyCursorPeriods_;
  busyCursorShown_ = busy;
}

void HeadlessBackend::ChangeDpi(Form& form, int newDpi) {
  // The DPI is stored before the form reports, so the form's handling already reads the new scale
  // through ScaleOf.
  formDpi_[&form] = newDpi;
  form.ReportDpiChanged();
}

DpiScale HeadlessBackend::ScaleOf(const Widget& widget) {
  // A control takes its owner form's scale. A form with no stored DPI, or a widget that is neither
  // a form nor a control, gets the desktop dpi.
  const auto* form = dynamic_cast<const Form*>(&widget);
  if (const auto* control = dynamic_cast<const Control*>(&widget)) form = &control->OwnerForm();
  const auto it = formDpi_.find(form);
  return DpiScale{it == formDpi_.end() ? dpi : it->second};
}

DpiScale HeadlessBackend::TrayIconScale() {
  // The scale is relative to a 16-pixel icon, so 24 pixels gives 1.5 times kStandardDpi.
  return DpiScale{trayIconPixels * DpiScale::kStandardDpi / 16};
}

std::vector<Monitor> HeadlessBackend::Monitors() {
  // With no monitors set, one primary monitor covers the whole screen at the desktop dpi.
  if (!monitors.empty()) return monitors;
  const TwipsRect screen{0, 0, ScreenWidth(), ScreenHeight()};
  return {Monitor{screen, screen, true, dpi}};
}

void HeadlessBackend::ChangeDisplays(std::vector<Monitor> now) {
  monitors = std::move(now);
  // A handler may unload a form, which takes it off the list.
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms)
    if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) form->RaiseDisplayChanged();
}

// The monitor with the largest overlap wins, and on a tie the earlier one keeps it. For example,
// an 800-pixel-wide form at 0 over monitors spanning 0–640 and 640–1280 overlaps 640 against 160
// and takes the first. With no overlap, or no monitors set, the scale stays as it is.
void HeadlessBackend::FollowMonitorScale(Form& form) {
  // In pixels of the screen, where monitors of different scales meet: a
  // form's place is in the desktop's twips, its size in its own scale's.
  const DpiScale desktop = ScreenScale(), own = ScaleOf(form);
  const long long left = desktop.Pixels(form.Left()), top = desktop.Pixels(form.Top());
  const long long right = left + own.Pixels(form.Width()), bottom = top + own.Pixels(form.Height());
  long long most = 0;
  int holderDpi = own.dpi;
  for (const Monitor& monitor : monitors) {
    const long long width = std::min<long long>(right, desktop.Pixels(monitor.bounds.right)) -
                            std::max<long long>(left, desktop.Pixels(monitor.bounds.left));
    const long long height = std::min<long long>(bottom, desktop.Pixels(monitor.bounds.bottom)) -
                             std::max<long long>(top, desktop.Pixels(monitor.bounds.top));
    if (width > 0 && height > 0 && width * height > most) {
      most = width * height;
      holderDpi = monitor.dpi;
    }
  }
  if (holderDpi != own.dpi) ChangeDpi(form, holderDpi);
}

Canvas HeadlessBackend::ProgramIcon(int pixels, Color background) {
  Canvas icon(pixels, pixels, ResolveColor(background));
  // For 32 pixels the square runs from 8 to 24.
  icon.FillRect(pixels / 4, pixels / 4, pixels * 3 / 4, pixels * 3 / 4, programIconColor);
  return icon;
}

std::optional<Canvas> HeadlessBackend::LoadPicture(const std::string& path, int maxPixels) {
  // Every request is logged, failures included. A known picture that is larger than maxPixels in
  // either direction also fails.
  loadedPictures_.push_back(path);
  const auto it = pictures.find(path);
  if (it == pictures.end() || it->second.Width() > maxPixels || it->second.Height() > maxPixels) return std::nullopt;
  return it->second;
}

int HeadlessBackend::SyncCount(const Widget& widget, Prop what) const {
  auto it = syncs_.find({&widget, what});
  return it == syncs_.end() ? 0 : it->second;
}

int HeadlessBackend::SyncCount(const Timer& timer) const {
  auto it = syncs_.find({&timer, Prop::Value});
  return it == syncs_.end() ? 0 : it->second;
}

const std::vector<RowRange>& HeadlessBackend::RepaintedRows(const ListView& list) const {
  // The static empty vector lets lists that were never repainted still return a reference.
  static const std::vector<RowRange> none;
  auto it = repaints_.find(&list);
  return it == repaints_.end() ? none : it->second;
}

int HeadlessBackend::RepaintsOnScreen(const ListView& list) const {
  const auto it = repaintsOnScreen_.find(&list);
  return it == repaintsOnScreen_.end() ? 0 : it->second;
}

void HeadlessBackend::DoubleClickRow(ListView& list, int row) {
  list.RaiseItemClick(row);
  list.RaiseDblClick();
}

void HeadlessBackend::RightClickRow(ListView& list, int row) {
  const int x = 120;
  // The point lies at the row's vertical middle; row 2 gives 300 + 510 + 127 = 937 twips.
  const int y = kHeaderHeight + row * kRowHeight + kRowHeight / 2;
  list.RaiseMouseDown(MouseButton::Right, 0, x, y);
  list.RaiseItemClick(row);
  list.RaiseMouseUp(MouseButton::Right, 0, x, y);
}

std::unique_ptr<Peer> HeadlessBackend::CreateFormPeer(Form& form) { return std::make_unique<FormPeer>(*this, form); }

std::unique_ptr<Peer> HeadlessBackend::CreateControlPeer(Control& control) {
  if (control.Kind() == ControlKind::ListView) {
    return std::make_unique<ListPeer>(*this, static_cast<ListView&>(control));
  }
  return std::make_unique<ControlPeer>(*this, control);
}

std::unique_ptr<Peer> HeadlessBackend::CreateTimerPeer(Timer& timer) {
  return std::make_unique<TimerPeer>(*this, timer);
}

std::unique_ptr<Peer> HeadlessBackend::CreateMenuPeer(MenuItem& item) {
  return std::make_unique<RecordingPeer>(*this, static_cast<const Widget*>(&item));
}

std::unique_ptr<TrayIconPeer> HeadlessBackend::CreateTrayIconPeer(TrayIcon&) {
  return std::make_unique<TrayPeer>(*this);
}

MsgBoxResult HeadlessBackend::ShowMessageBox(std::string_view text, unsigned style, std::string_view title) {
  MsgBoxResult answer;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else {
    // The fallback looks only at the low four style bits, the button set. Yes/No sets answer Yes;
    // every other set answers Ok.
    const unsigned buttons = style & 0xF;
    answer = buttons == mb::YesNo || buttons == mb::YesNoCancel ? MsgBoxResult::Yes : MsgBoxResult::Ok;
  }
  boxes_.push_back(ShownBox{std::string(text), style, std::string(title), answer});
  return answer;
}

void HeadlessBackend::PopupMenu(Form&, MenuItem& menu, const MenuItem* defaultItem) {
  popups_.push_back(ShownPopup{&menu, defaultItem});
  // The hook runs before PopupMenu returns, which is where a test chooses an item.
  if (WhilePopupOpen) WhilePopupOpen(menu);
}

std::string HeadlessBackend::ShowFileDialog(Form&, const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (files_.empty()) return {};
  std::string path = std::move(files_.front());
  files_.pop_front();
  return path;
}

std::optional<Color> HeadlessBackend::ShowColorDialog(Form&, Color initial) {
  colorDialogs_.push_back(initial);
  if (colors_.empty()) return std::nullopt;
  const std::optional<Color> color = colors_.front();
  colors_.pop_front();
  return color;
}

void HeadlessBackend::RunModal(Form& form) {
  modalForms_.push_back(&form);
  // Unlike a real modal loop, this returns as soon as the form shows.
  form.Show();
}

void HeadlessBackend::Post(std::function<void()> work) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
  }
  postedArrived_.notify_all();
}

bool HeadlessBackend::RunPosted(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(postedMutex_);
    // With a predicate, wait_for survives spurious wakeups and returns false only when the limit
    // passes with nothing queued. The lock is released before DoEvents, so the work may post
    // again.
    if (!postedArrived_.wait_for(lock, limit, [this] { return !posted_.empty(); })) return false;
  }
  DoEvents();
  return true;
}

void HeadlessBackend::DoEvents() {
  ++doEventsCalls_;
  std::vector<std::function<void()>> work;
  {
    const std::lock_guard lock(postedMutex_);
    // The whole queue is taken at once under the lock. Work posted by these items waits for the
    // next DoEvents instead of extending this one.
    work.swap(posted_);
  }
  for (auto& item : work) item();
}

Color HeadlessBackend::SystemColor(int index) {
  // The standard colours of a fresh Windows installation.
  switch (index) {
    case 5: return Rgb(255, 255, 255);   // window
    case 8: return Rgb(0, 0, 0);         // window text
    case 13: return Rgb(0, 120, 215);    // highlight
    case 14: return Rgb(255, 255, 255);  // highlight text
    case 15: return Rgb(240, 240, 240);  // button face
    case 18: return Rgb(0, 0, 0);        // button text
    // Any index not listed gets a mid grey.
    default: return Rgb(128, 128, 128);
  }
}

void HeadlessBackend::Draw(Canvas&, int x, int y, std::string_view text, Color color, const ui::Font& font) {
  texts_.push_back(DrawnText{x, y, std::string(text), color, font});
}

TextSize HeadlessBackend::Measure(std::string_view text, const ui::Font& font, int textDpi) {
  // Width is 6 pixels per character and height 13, scaled by points over 8 and DPI over standard,
  // then rounded half up. For example, 10 characters at 12 points and twice the standard DPI give
  // a scale of 3, so 180 by 39.
  const double scale = font.size / 8.0 * textDpi / DpiScale::kStandardDpi;
  return TextSize{static_cast<int>(static_cast<double>(text.size()) * 6 * scale + 0.5),
                  static_cast<int>(13 * scale + 0.5)};
}

}  // namespace ui::headless
