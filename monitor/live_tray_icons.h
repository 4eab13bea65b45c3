#pragma once
// The live notification-area icons: CPU usage and free memory, as numbers or
// as little graphs, drawn into pictures of the notification area's icon size
// (16 x 16 pixels at the standard scale) every sampling tick.
// An icon that the system refused is tried again at the next tick.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "common/recent_list.h"
#include "monitor/history.h"
#include "ui/controls.h"
#include "ui/tray_icon.h"

namespace monitor {

// The tip as the notification area takes it: between two blanks, at most 63
// characters.
std::string TrayTipText(std::string_view text);
// Shows the icon with its picture and tip: adds it when it is not shown (yet,
// or any more), changes it otherwise.
void ShowTrayIcon(ui::TrayIcon& icon, const ui::Canvas& picture, std::string_view tip);
// A new tip for a shown icon; an icon switched off takes its tip when added.
void RetipTrayIcon(ui::TrayIcon& icon, std::string_view tip);

// What one tick shows in the icons.
struct TrayFigures {
  int cpuPercent = 0;
  std::int64_t freeMB = 0;
  std::int64_t totalMB = 0;
  const Histories* histories = nullptr;
  bool graphBars = true;  // the graphs' style: bars or lines
  common::NumberSeparators separators;  // the user's, for "1.5" GB
  std::string cpuTip;
  std::string ramTip;
};

class LiveTrayIcons {
 public:
  enum class Icon { Cpu, Ram };

  explicit LiveTrayIcons(ui::Container& owner);

  // Icon-sized pictures with the fonts of the figures.
  void Prepare();
  // Adds or deletes an icon; `tip` is what it says until its first tick.
  void Switch(Icon icon, bool on, std::string_view tip);
  bool IsOn(Icon icon) const { return icon == Icon::Cpu ? cpuOn_ : ramOn_; }
  // Numbers, or graphs of the recent past.
  void SetGraphical(bool graphical);
  bool Graphical() const { return graphical_; }
  // Both icons are drawn anew at the next tick (new colours, new language).
  void RedrawAll() {
    cpuDrawn_.reset();
    ramDrawn_.reset();
    cpuPictures_.Clear();
  }
  void Draw(const TrayFigures& figures);
  // The icon of the picture's name ("myoP", "myoP2"), or none.
  ui::TrayIcon* Find(std::string_view name);
  void DeleteAll();

  ui::PictureBox myoP;
  ui::PictureBox myoP2;
  ui::TrayIcon CpuTrayIcon{"myoP"};
  ui::TrayIcon RamTrayIcon{"myoP2"};

 private:
  void DrawNumbers(const TrayFigures& figures);
  void DrawGraphs(const TrayFigures& figures);

  bool cpuOn_ = false;
  bool ramOn_ = false;
  bool graphical_ = false;
  // The CPU figure changes less often than the free memory: an unchanged one
  // is not drawn again. Nothing is drawn before the first tick.
  std::optional<int> cpuDrawn_;
  // The free-memory text drawn last: the same text draws the same picture,
  // so only its tip goes to the notification area (drawing text is the
  // costly part of a tick while the window is hidden).
  std::optional<std::string> ramDrawn_;
  // The CPU pictures drawn lately, the newest at the back: the figure moves
  // between a few values, and a picture is copied for less than its text
  // costs to draw.
  struct DrawnPicture {
    std::string text;
    ui::Canvas image;
  };
  common::RecentList<DrawnPicture, 8> cpuPictures_;
};

}  // namespace monitor
