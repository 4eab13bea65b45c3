/*
 * Keeps the CPU and free-memory notification icons in step with each sampling tick. Two hidden
 * icon-sized pictures, myoP and myoP2, are drawn either as text or as small graphs and handed to
 * their icons through ShowTrayIcon. Prepare sizes the pictures and sets their fonts. Switch and
 * SetGraphical change what is wanted and call RedrawAll, so the next Draw paints from scratch.
 * Between ticks, Draw skips text that has not changed and reuses recently drawn CPU pictures.
 */
#include "monitor/live_tray_icons.h"

#include <utility>

#include "common/utf.h"
#include "monitor/tray_pictures.h"
#include "ui/app.h"

namespace monitor {
namespace {

constexpr std::size_t kTipCharacters = 63;

// A drawn picture shown in its icon.
void ShowPicture(ui::TrayIcon& icon, ui::PictureBox& picture, std::string_view tip) {
  picture.Refresh();
  ShowTrayIcon(icon, picture.Image(), tip);
}

}  // namespace

std::string TrayTipText(std::string_view text) {
  // The blanks are added before the cut, so a long text loses its end, trailing blank included, to
  // the 63-character limit.
  return std::string(common::FirstCharacters(" " + std::string(text) + " ", kTipCharacters));
}

void ShowTrayIcon(ui::TrayIcon& icon, const ui::Canvas& picture, std::string_view tip) {
  // Shown() is false both before the first add and after a delete, so in either case the icon is
  // added anew.
  if (icon.Shown()) {
    icon.Modify(picture, TrayTipText(tip));
  } else {
    icon.Add(picture, TrayTipText(tip));
  }
}

void RetipTrayIcon(ui::TrayIcon& icon, std::string_view tip) {
  if (icon.Shown()) icon.Modify(icon.Picture(), TrayTipText(tip));
}

LiveTrayIcons::LiveTrayIcons(ui::Container& owner) : myoP{owner, "myoP"}, myoP2{owner, "myoP2"} {
  // The pictures are drawn off screen, at the notification area's icon
  // size: the 16 x 16 pixel geometry scaled to its DPI.
  for (ui::PictureBox* picture : {&myoP, &myoP2}) {
    picture->SetVisible(false);
    picture->SetBorder(false);
    picture->SetOwnScale(ui::TrayIconScale());
  }
}

void LiveTrayIcons::Prepare() {
  // 240 twips is the 16-pixel geometry. The tray scale set in the constructor turns it into the
  // icon's real size.
  myoP.Move(0, 0, 240, 240);
  myoP2.Move(0, 0, 240, 240);
  myoP.SetFont(ui::Font{"MS Serif", 8});
  // The memory picture keeps its own font face and only changes the size. The CPU picture gets a
  // fixed face.
  ui::Font ramFont = myoP2.Font();
  ramFont.size = 8;
  myoP2.SetFont(ramFont);
  RedrawAll();
}

void LiveTrayIcons::Switch(Icon icon, bool on, std::string_view tip) {
  // References to the chosen kind's flag and icon, so one body serves both icons.
  bool& wanted = icon == Icon::Cpu ? cpuOn_ : ramOn_;
  ui::TrayIcon& trayIcon = icon == Icon::Cpu ? CpuTrayIcon : RamTrayIcon;
  wanted = on;
  if (on) {
    ShowTrayIcon(trayIcon, (icon == Icon::Cpu ? myoP : myoP2).Image(), tip);
  } else {
    trayIcon.Delete();
  }
  // Only the CPU switch clears the drawn state and the CPU picture cache.
  if (icon == Icon::Cpu) RedrawAll();
}

void LiveTrayIcons::SetGraphical(bool graphical) {
  graphical_ = graphical;
  for (ui::PictureBox* picture : {&myoP, &myoP2}) {
    if (graphical) {
      // Graphical mode starts each picture from the icon background, and number mode clears it to
      // its back colour.
      DrawIconBackground(*picture);
    } else {
      picture->Cls();
    }
  }
  RedrawAll();
}

void LiveTrayIcons::Draw(const TrayFigures& figures) {
  if (graphical_) {
    DrawGraphs(figures);
  } else {
    DrawNumbers(figures);
  }
}

void LiveTrayIcons::DrawNumbers(const TrayFigures& figures) {
  if (ramOn_) {
    std::string text = FreeMemoryIconText(figures.freeMB, figures.separators);
    // The text is drawn only when it changed. The picture and tip still go to the icon on every
    // tick.
    if (ramDrawn_ != text) {
      DrawIconText(myoP2, text);
      ramDrawn_ = std::move(text);
    }
    ShowPicture(RamTrayIcon, myoP2, figures.ramTip);
  }
  // An icon the system refused is drawn again until it shows.
  if (cpuOn_ && (cpuDrawn_ != figures.cpuPercent || !CpuTrayIcon.Shown())) {
    std::string text = CpuIconText(figures.cpuPercent);
    // A cached picture with the same text is copied into myoP instead of drawing the text.
    // Otherwise the text is drawn and the new picture joins the eight-entry cache.
    if (const DrawnPicture* drawn =
            cpuPictures_.Use([&text](const DrawnPicture& picture) { return picture.text == text; })) {
      myoP.Image() = drawn->image;
    } else {
      DrawIconText(myoP, text);
      cpuPictures_.Add(DrawnPicture{std::move(text), myoP.Image()});
    }
    ShowPicture(CpuTrayIcon, myoP, figures.cpuTip);
    // The figure is recorded after showing, so an icon that is still not shown meets the condition
    // again next tick.
    cpuDrawn_ = figures.cpuPercent;
  }
}

void LiveTrayIcons::DrawGraphs(const TrayFigures& figures) {
  // Without histories there is nothing to graph, and neither icon is touched.
  if (!figures.histories) return;
  const auto draw = [&figures](ui::PictureBox& picture, const History& history, double fullScale,
                               double lineSpan) {
    if (figures.graphBars) {
      DrawIconBars(picture, history, fullScale);
    } else {
      DrawIconLines(picture, history, fullScale, lineSpan);
    }
  };
  // The memory line rises 240 twips for a full memory where the CPU line
  // rises 220 for 100 %, so a full memory touches the top edge.
  if (ramOn_ && figures.totalMB > 0) {
    // The totalMB > 0 test keeps the memory graph's full scale positive; with no total the memory
    // icon is not updated.
    draw(myoP2, figures.histories->MemoryHistory, static_cast<double>(figures.totalMB), 240);
    ShowPicture(RamTrayIcon, myoP2, figures.ramTip);
  }
  if (cpuOn_) {
    draw(myoP, figures.histories->CpuHistory, 100, 220);
    ShowPicture(CpuTrayIcon, myoP, figures.cpuTip);
  }
}

ui::TrayIcon* LiveTrayIcons::Find(std::string_view name) {
  // Each icon is matched by its name, which is also the name of its picture.
  if (name == CpuTrayIcon.Name()) return &CpuTrayIcon;
  if (name == RamTrayIcon.Name()) return &RamTrayIcon;
  return nullptr;
}

void LiveTrayIcons::DeleteAll() {
  // cpuOn_ and ramOn_ stay set, so the next number tick finds a wanted icon not shown and adds it
  // again.
  for (ui::TrayIcon* icon : {&CpuTrayIcon, &RamTrayIcon}) {
    if (icon->Shown()) icon->Delete();
  }
}

}  // namespace monitor
