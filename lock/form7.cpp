#include "lock/form7.h"

#include <algorithm>
#include <chrono>

#include "common/debug_log.h"
#include "lock/command_line.h"
#include "lock/handover.h"
#include "lock/key_rule.h"
#include "lock/lock_texts.h"
#include "ui/app.h"

namespace lock {
namespace {

constexpr ui::Color kWindowColor = 0x00404040;
constexpr ui::Color kPromptColor = 0x0080FF80;
constexpr ui::Color kEntryColor = 0x0080FFFF;
constexpr ui::Color kClockColor = 0x0000FFFF;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kBlack = 0;
constexpr ui::Color kPanelColor = 0x00202020;
constexpr ui::Color kPanelEdge = 0x00808080;

// Twips.
constexpr int kPictureWidth = 7440, kPictureHeight = 4785;
constexpr int kAreaHeight = 1815;
constexpr int kCornerSize = 480;
constexpr int kEntryWidth = 3600, kEntryHeight = 405;
constexpr int kButtonWidth = 1380, kButtonHeight = 390;

const ui::Font kBold12{"Tahoma", 12, true};

// A label as wide and high as its text: the kit's labels do not size themselves.
void FitToText(ui::Label& label) {
  const ui::TextSize size = ui::MeasureText(label, label.Caption(), label.Font());
  label.Move(label.Left(), label.Top(), size.width + 30, size.height);
}

}  // namespace

Form7::Form7(platform::Platform& platform, std::string commandLine)
    : ui::Form("Form7"),
      platform_(platform),
      commandLine_(std::move(commandLine)),
      handOver_(HandOverSection(platform.settings)),
      lockdown_(platform.shell, platform.policy, handOver_) {
  SetCaption("Vesrin");
  ui::WindowStyle style;
  style.border = ui::BorderStyle::None;
  style.controlBox = false;
  style.minButton = false;
  style.maxButton = false;
  style.showInTaskbar = false;
  style.moveable = false;
  SetStyle(style);
  SetTopMost(true);
  SetBackColor(kWindowColor);

  Image2.SetBorder(false);
  Image2.Move(0, 0, kPictureWidth, kPictureHeight);
  Image1.ForEach([](ui::PictureBox& corner) { corner.SetBorder(false); });
  Image1[4].Move(0, 0, kCornerSize, kCornerSize);

  Label2.SetCaption("Enter Password to Unlock");
  Label2.SetFont(kBold12);
  Label2.SetAlignment(ui::Alignment::Center);
  Label2.SetForeColor(kPromptColor);
  Label2.SetBackColor(kPanelColor);

  Text2.SetFont(kBold12);
  Text2.SetPasswordChar('*');
  Text2.SetBackColor(kBlack);
  Text2.SetForeColor(kEntryColor);
  Text2.Move(0, 0, kEntryWidth, kEntryHeight);

  cmdOK.SetCaption("OK");
  cmdOK.Move(0, 0, kButtonWidth, kButtonHeight);

  Frame1.SetCaption("");
  Frame1.SetBackColor(kBlack);
  Frame1.SetVisible(false);
  Label3.SetFont(kBold12);
  Label3.SetAlignment(ui::Alignment::Center);
  Label3.SetForeColor(kClockColor);
  Label3.SetBackColor(kBlack);
  Command1.SetCaption("&OK");

  for (ui::Label* clock : {&Label1, &Label8}) {
    clock->SetFont(kBold12);
    clock->SetForeColor(kClockColor);
    clock->SetBackColor(kWindowColor);
  }
  Label9.ForEach([](ui::Label& label) {
    label.SetFont(kBold12);
    label.SetForeColor(kWhite);
    label.SetBackColor(kWindowColor);
  });

  OnLoad = [this] { Form_Load(); };
  // The window now stands mostly on a monitor of another scale: its size in
  // twips is that scale's, and the labels are measured and the pictures
  // drawn in its pixels. Later, behind the message: Windows still gives the
  // window the rectangle it suggests after this handler.
  OnDpiChanged = [this] {
    ui::CurrentBackend().Post([this] {
      if (locked_) PlaceWindow();
    });
  };
  // A monitor plugged in is covered at once, not at the next tick.
  OnDisplayChanged = [this] {
    if (locked_) PlaceWindow();
  };
  OnActivate = [this] { Form_Activate(); };
  OnSessionEnding = [this](bool ending) { SessionEnding(ending); };
  // Nothing closes the lock but the password: not Alt+F4, not the task
  // list. The end of the session does: refused, it would end the process
  // anyway, without the desktop given back; the lock is Windows' own then.
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
    cancel = !unlockAllowed_ && mode != ui::UnloadMode::SessionEnd;
  };
  OnUnload = [this] { Form_Unload(); };
  cmdOK.OnClick = [this] { CheckPassword(); };
  Text2.OnKeyPress = [this](int& keyAscii) {
    if (keyAscii != '\r') return;
    keyAscii = 0;
    CheckPassword();
  };
  Command1.OnClick = [this] { Command1_Click(); };
  Timer1.OnTimer = [this] { TakeFront(); };
  Timer2.OnTimer = [this] { Timer2_Timer(); };
  Timer3.OnTimer = [this] { WaitOver(); };
}

void Form7::Form_Load() {
  unlockAllowed_ = true;
  if (!IsStartCommand(commandLine_)) {
    Unload();
    return;
  }
  for (int corner : {5, 6, 7}) Image1[corner].Move(0, 0, Image1[4].Width(), Image1[4].Height());
  ui::SetAppTitle(std::string(kLockTitle));
  unlockAllowed_ = false;
  handOver_.Write(key::Open, "1");

  const HandOver handOver = ReadHandOver(handOver_);
  gate_.emplace(platform_.crypto, handOver.password);
  Label2.SetCaption(PromptCaption(handOver.prompt));
  Label9[0].SetCaption(handOver.lockedAtLabel);
  Label9[2].SetCaption(handOver.lockedForLabel);

  PlaceWindow();
  lockdown_.Apply();
  // Without the filter the lock still covers the screen and asks for the
  // password; the system's own key combinations then reach the desktop.
  common::Traced(platform_.keyFilter.Install(&SwallowedWhileLocked), "filtering the keys while locked");
  locked_ = true;

  // The time locked comes from the monotonic clock, from this moment on.
  lockedAtMs_ = platform_.system.TickCount();
  Timer2_Timer();
  Label9[1].SetCaption(platform_.clock.LongTimeNow());
  Label9[3].SetCaption(ElapsedText(0));
  PlaceTexts();
}

void Form7::Form_Activate() {
  PlaceTexts();
  PlacePasswordArea();
  // After the window's own activation, which gives the focus to the window.
  ui::CurrentBackend().Post([this] {
    if (IsLoaded() && Text2.Enabled() && !Frame1.Visible()) Text2.SetFocus();
  });
}

void Form7::Form_Unload() {
  if (locked_) {
    lockdown_.Restore();
    platform_.keyFilter.Remove();
    handOver_.Write(key::Open, "0");
    locked_ = false;
  }
  ui::EndProgram();
}

void Form7::Timer2_Timer() {
  Label1.SetCaption(platform_.clock.LongDateNow());
  Label8.SetCaption(platform_.clock.LongTimeNow());
  const std::uint64_t lockedMs = platform_.system.TickCount() - lockedAtMs_;
  Label9[3].SetCaption(ElapsedText(static_cast<std::int64_t>(lockedMs / 1000)));
  // Whatever the display change message missed, the lock still follows.
  if (WantedGeometry() != geometry_) {
    PlaceWindow();
  } else {
    PlaceTexts();
  }
}

void Form7::CheckPassword() {
  if (!gate_ || !Text2.Enabled()) return;
  if (gate_->Check(Text2.Text())) {
    unlockAllowed_ = true;
    Unload();
    return;
  }
  Label3.SetCaption(std::string(kWrongPasswordText));
  Frame1.SetVisible(true);
  Command1.SetDefault(true);
  // The next guess waits, longer after every wrong one.
  Text2.SetEnabled(false);
  cmdOK.SetEnabled(false);
  Timer3.SetInterval(static_cast<int>(gate_->CurrentWait().count()));
  Timer3.SetEnabled(true);
  Command1.SetFocus();
}

void Form7::Command1_Click() {
  Frame1.SetVisible(false);
  Command1.SetDefault(false);
  Text2.SetText("");
  if (Text2.Enabled()) Text2.SetFocus();
}

void Form7::WaitOver() {
  Timer3.SetEnabled(false);
  Text2.SetEnabled(true);
  cmdOK.SetEnabled(true);
  if (!Frame1.Visible()) Text2.SetFocus();
}

void Form7::SessionEnding(bool ending) {
  if (!locked_) return;
  // Asked whether the session may end, the process may be gone before it
  // hears more: the Task Manager and the task bar come back now. Should the
  // end be called off, the lock takes them away again.
  if (ending) {
    lockdown_.Restore();
  } else {
    lockdown_.Apply();
  }
}

LockGeometry Form7::WantedGeometry() const {
  ui::Backend& backend = ui::CurrentBackend();
  return GeometryOf(ui::Monitors(), {0, 0, backend.ScreenWidth(), backend.ScreenHeight()}, backend.ScreenScale(),
                    backend.ScaleOf(*this));
}

void Form7::PlaceWindow() {
  geometry_ = WantedGeometry();
  Move(geometry_.left, geometry_.top, geometry_.width, geometry_.height);
  PlaceTexts();
  PlacePasswordArea();
}

void Form7::PlaceTexts() {
  const ui::TwipsRect& screen = geometry_.primary;
  for (ui::Label* label : {&Label1, &Label8}) FitToText(*label);
  Label9.ForEach([](ui::Label& label) { FitToText(label); });
  Label1.Move(screen.right - Label1.Width() - 240, screen.bottom - 960, Label1.Width(), Label1.Height());
  Label8.Move(Label1.Left(), screen.bottom - 600, Label8.Width(), Label8.Height());
  for (auto [caption, value, top] : {std::tuple{0, 1, 240}, {2, 3, 600}}) {
    Label9[caption].Move(screen.left + 100, screen.top + top, Label9[caption].Width(), Label9[caption].Height());
    Label9[value].Move(Label9[caption].Left() + Label9[caption].Width() + 240, screen.top + top,
                       Label9[value].Width(), Label9[value].Height());
  }
}

void Form7::PlacePasswordArea() {
  const ui::TwipsRect& screen = geometry_.primary;
  FitToText(Label2);
  if (Label2.Width() > Text2.Width()) Text2.SetWidth(Label2.Width());
  const int areaWidth = Text2.Width() + 540;
  const int areaLeft = screen.left + (screen.right - screen.left - areaWidth) / 2;
  const int areaTop = screen.top + (screen.bottom - screen.top - kAreaHeight) / 2;
  passwordArea_ = {areaLeft, areaTop, areaLeft + areaWidth, areaTop + kAreaHeight};

  // The prompt is centred over the entry.
  Label2.Move(areaLeft + 240, areaTop + 240, Text2.Width(), Label2.Height());
  Text2.Move(areaLeft + 240, Label2.Top() + Label2.Height() + 120, Text2.Width(), Text2.Height());
  cmdOK.Move(areaLeft + (areaWidth - cmdOK.Width()) / 2, Text2.Top() + Text2.Height() + 240, cmdOK.Width(),
             cmdOK.Height());
  Image2.Move(areaLeft - (Image2.Width() - areaWidth) / 2, areaTop - (Image2.Height() - kAreaHeight) / 2,
              Image2.Width(), Image2.Height());
  Frame1.Move(areaLeft - 120, areaTop - 120, areaWidth + 240, kAreaHeight + 240);
  Label3.Move(120, 240, Frame1.Width() - 240, 700);
  Command1.Move((Frame1.Width() - kButtonWidth) / 2, Frame1.Height() - kButtonHeight - 240, kButtonWidth,
                kButtonHeight);

  const int cornerWidth = Image1[4].Width(), cornerHeight = Image1[4].Height();
  const int nearLeft = Image2.Left() + 300, farLeft = Image2.Left() + Image2.Width() - cornerWidth - 300;
  const int nearTop = Image2.Top() + 240, farTop = Image2.Top() + Image2.Height() - cornerHeight - 240;
  Image1[4].Move(nearLeft, nearTop, cornerWidth, cornerHeight);
  Image1[5].Move(nearLeft, farTop, cornerWidth, cornerHeight);
  Image1[6].Move(farLeft, nearTop, cornerWidth, cornerHeight);
  Image1[7].Move(farLeft, farTop, cornerWidth, cornerHeight);
  PaintPictures();
}

void Form7::PaintPictures() {
  ui::Canvas& panel = Image2.Image();
  panel.Clear(kPanelColor);
  const int right = panel.Width() - 1, bottom = panel.Height() - 1;
  for (int inset : {0, 4}) {
    panel.Line(inset, inset, right - inset, inset, kPanelEdge);
    panel.Line(inset, bottom - inset, right - inset, bottom - inset, kPanelEdge);
    panel.Line(inset, inset, inset, bottom - inset, kPanelEdge);
    panel.Line(right - inset, inset, right - inset, bottom - inset, kPanelEdge);
  }
  Image2.Refresh();
  const int iconPixels = Image1[4].Pixels(Image1[4].Width());
  const ui::Canvas icon = ui::CurrentBackend().ProgramIcon(iconPixels, kPanelColor);
  Image1.ForEach([&icon](ui::PictureBox& corner) {
    corner.Image() = icon;
    corner.Refresh();
  });
}

}  // namespace lock
