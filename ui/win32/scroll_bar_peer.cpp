#include "ui/win32/control_peers.h"

#include <commctrl.h>

#include <climits>
#include <cstdint>

namespace ui::win32 {
namespace {

// A scroll bar counts at most this many positions between its ends.
constexpr std::uint64_t kMostPositions = INT_MAX;

std::uint64_t Distance(std::int64_t a, std::int64_t b) {
  return a <= b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
                : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// Where the control's values lie on the window's positions: 0 is Min at the
// top, Last() is Max at the bottom. A range with more values than positions
// puts `unit_` values on each position, and the last one is Max itself.
class Positions {
 public:
  explicit Positions(const ui::ScrollBar& bar)
      : bar_(bar),
        span_(Distance(bar.Min(), bar.Max())),
        unit_(span_ <= kMostPositions ? 1 : span_ / kMostPositions + 1) {}

  int Last() const { return static_cast<int>(span_ / unit_); }
  int Of(std::int64_t value) const { return static_cast<int>(Distance(bar_.Min(), value) / unit_); }

  std::int64_t ValueAt(int position) const {
    if (position <= 0) return bar_.Min();
    if (position >= Last()) return bar_.Max();
    const std::uint64_t offset = static_cast<std::uint64_t>(position) * unit_;
    const auto min = static_cast<std::uint64_t>(bar_.Min());
    return static_cast<std::int64_t>(bar_.Min() <= bar_.Max() ? min + offset : min - offset);
  }

 private:
  const ui::ScrollBar& bar_;
  std::uint64_t span_;
  std::uint64_t unit_;
};

}  // namespace

ScrollBarPeer::ScrollBarPeer(Toolkit& toolkit, ui::ScrollBar& bar)
    : ControlPeer(toolkit, bar, Clicks::FromNotifications), bar_(bar) {
  Create(WindowClass::System, WC_SCROLLBARW, SBS_VERT | WS_TABSTOP, 0);
  ShowRange();
}

void ScrollBarPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Value:
      ShowValue();
      break;
    case ui::Prop::Style:
      ShowRange();
      break;
    case ui::Prop::Caption:  // a scroll bar shows no text
      break;
    default:
      ControlPeer::Sync(changed);
      break;
  }
}

void ScrollBarPeer::ShowRange() {
  const Positions positions(bar_);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMax = positions.Last();
  info.nPos = positions.Of(bar_.Value());
  SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

void ScrollBarPeer::ShowValue() {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  info.nPos = Positions(bar_).Of(bar_.Value());
  SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

bool ScrollBarPeer::OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message != WM_VSCROLL) return ControlPeer::OnReflected(message, wparam, lparam, result);
  OnScroll(LOWORD(wparam));
  result = 0;
  return true;
}

void ScrollBarPeer::OnScroll(WORD code) {
  // The thumb's place while it is dragged; the message itself carries only
  // 16 bits of it.
  const auto trackedValue = [this] {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(Handle(), SB_CTL, &info);
    return Positions(bar_).ValueAt(info.nTrackPos);
  };
  switch (code) {
    case SB_LINEUP:
      bar_.RaiseLineUp();
      break;
    case SB_LINEDOWN:
      bar_.RaiseLineDown();
      break;
    case SB_PAGEUP:
      bar_.RaisePageUp();
      break;
    case SB_PAGEDOWN:
      bar_.RaisePageDown();
      break;
    case SB_TOP:  // the Home and End keys
      bar_.SetValue(bar_.Min());
      break;
    case SB_BOTTOM:
      bar_.SetValue(bar_.Max());
      break;
    case SB_THUMBTRACK:
      bar_.RaiseTrack(trackedValue());
      break;
    case SB_THUMBPOSITION:
      bar_.RaiseTrackEnd(trackedValue());
      break;
    default:  // SB_ENDSCROLL
      break;
  }
}

}  // namespace ui::win32
