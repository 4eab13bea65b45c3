// The three notification-area icons: the main one with the program's icon,
// and the CPU and free-memory icons drawn every sampling tick.
#include <optional>
#include <string>

#include "app/main_window/form5.h"
#include "common/utf.h"
#include "monitor/tray_pictures.h"
#include "ui/app.h"

namespace app {
namespace {

// The tip field holds 63 characters; the tip stands between two blanks.
constexpr std::size_t kTipCharacters = 63;

std::string TipText(const std::string& text) {
  return std::string(common::FirstCharacters(" " + text + " ", kTipCharacters));
}

// Adds, changes or deletes an icon; a call the system refuses is left for
// the next tick to try again.
void SetTrayIcon(bool show, ui::TrayIcon& icon, const ui::Canvas& picture, const std::string& text, bool modify) {
  if (!show) {
    icon.Delete();
  } else if (modify) {
    icon.Modify(picture, TipText(text));
  } else {
    icon.Add(picture, TipText(text));
  }
}

// A shown picture in the notification area, with its tip.
void ShowPicture(ui::TrayIcon& icon, ui::PictureBox& picture, const std::string& tip) {
  picture.Refresh();
  SetTrayIcon(true, icon, picture.Image(), tip, true);
}

}  // namespace

void Form5::AddMainTrayIcon() {
  if (form6_) SetTrayIcon(true, form6_->Picture521, ui::Canvas(), "Quillon Manager", false);
}

void Form5::Check1_Click(int index) {
  const bool on = Options.Check1[index].Value() == 1;
  const auto switchIcon = [&](ui::TrayIcon& icon, ui::PictureBox& picture, const char* key) {
    // The language text ends in a two-character separator the tip leaves out.
    SetTrayIcon(on, icon, picture.Image(), std::string(common::DropLastCharacters(LanguageText(key), 2)), false);
  };
  switch (index) {
    case 0:
      settings_.showCpuIcon = on;
      switchIcon(CpuTrayIcon, myoP, "7");
      break;
    case 1:
      settings_.showRamIcon = on;
      switchIcon(RamTrayIcon, myoP2, "9");
      break;
    case 2:
      settings_.showGraphicalIcons = on;
      for (ui::PictureBox* picture : {&myoP, &myoP2}) {
        if (on) {
          monitor::DrawIconBackground(*picture);
        } else {
          picture->Cls();
          picture->Tag = "-1";
        }
      }
      Timer1_Timer();
      break;
    default:
      break;
  }
}

void Form5::Label28_Click(int index) {
  ui::PictureBox& picture = index < 2 ? myoP : myoP2;
  const bool back = index % 2 == 0;
  const std::optional<ui::Color> chosen = ui::ChooseColor(*this, back ? picture.BackColor() : picture.ForeColor());
  if (!chosen) return;
  if (back) {
    picture.SetBackColor(*chosen);
  } else {
    picture.SetForeColor(*chosen);
  }
  // Both icons are drawn again at the next tick.
  myoP.Tag = "-1";
  myoP2.Tag = "-1";
}

// The live icons' tips: the figure beside its caption, as the page shows it.
std::string Form5::CpuIconTip() const { return LanguageText("7") + std::to_string(CpuUsage) + "%"; }
std::string Form5::RamIconTip() const {
  return LanguageText("9") + std::to_string(Memory().freePhysicalKB / 1024) + " MB";
}

void Form5::DrawTrayIcons(int cpuPercent, std::int64_t freeMB) {
  if (settings_.showGraphicalIcons) {
    DrawGraphIcons();
  } else {
    DrawTextIcons(cpuPercent, freeMB);
  }
}

void Form5::DrawTextIcons(int cpuPercent, std::int64_t freeMB) {
  if (settings_.showRamIcon) {
    monitor::DrawIconText(myoP2, monitor::FreeMemoryIconText(freeMB));
    ShowPicture(RamTrayIcon, myoP2, RamIconTip());
  }
  // The CPU figure changes less often than the free memory: an unchanged one is not drawn again.
  const std::string cpuText = std::to_string(cpuPercent);
  if (settings_.showCpuIcon && myoP.Tag != cpuText) {
    monitor::DrawIconText(myoP, monitor::CpuIconText(cpuPercent));
    ShowPicture(CpuTrayIcon, myoP, CpuIconTip());
    myoP.Tag = cpuText;
  }
}

void Form5::DrawGraphIcons() {
  const auto draw = [this](ui::PictureBox& picture, const monitor::History& history, double fullScale,
                           double lineSpan) {
    if (Performance.GraphStyleBars()) {
      monitor::DrawIconBars(picture, history, fullScale);
    } else {
      monitor::DrawIconLines(picture, history, fullScale, lineSpan);
    }
  };
  // The memory line rises 240 twips for a full memory where the CPU line
  // rises 220 for 100 %, so a full memory touches the top edge.
  if (settings_.showRamIcon && state_.TotalMemoryMB > 0) {
    draw(myoP2, Histories.MemoryHistory, static_cast<double>(state_.TotalMemoryMB), 240);
    ShowPicture(RamTrayIcon, myoP2, RamIconTip());
  }
  if (settings_.showCpuIcon) {
    draw(myoP, Histories.CpuHistory, 100, 220);
    ShowPicture(CpuTrayIcon, myoP, CpuIconTip());
  }
}

void Form5::SetTrayTip(const std::string& icon, const std::string& text) {
  ui::TrayIcon* target = icon == CpuTrayIcon.Name()   ? &CpuTrayIcon
                         : icon == RamTrayIcon.Name() ? &RamTrayIcon
                         : form6_ && icon == form6_->Picture521.Name() ? &form6_->Picture521
                                                                        : nullptr;
  // An icon that is switched off takes its tip when it is added.
  if (target && target->Shown()) SetTrayIcon(true, *target, target->Picture(), text, true);
}

void Form5::DeleteTrayIcons() {
  for (ui::TrayIcon* icon : {&CpuTrayIcon, &RamTrayIcon, form6_ ? &form6_->Picture521 : nullptr}) {
    if (icon && icon->Shown()) SetTrayIcon(false, *icon, {}, {}, false);
  }
}

}  // namespace app
