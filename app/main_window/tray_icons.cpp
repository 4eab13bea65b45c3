// The main window's notification-area icons: the main one with the program's
// icon, and the live CPU and free-memory icons, switched and coloured from
// the options page and drawn every sampling tick.
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window/form5.h"
#include "common/utf.h"
#include "ui/app.h"

namespace app {
namespace {

// Language keys of the icons' captions.
constexpr std::string_view kCpuCaptionKey = "7";
constexpr std::string_view kFreeMemoryCaptionKey = "9";

}  // namespace

void Form5::ShowMainTrayIcon() {
  // An empty picture stands for the program's own icon.
  if (form6_) monitor::ShowTrayIcon(form6_->Picture521, ui::Canvas(), "Quillon Manager");
}

void Form5::Check1_Click(OptionsPage::TrayChoice choice) {
  const bool on = Options.TrayChoiceOn(choice);
  // The caption ends in a two-character separator the tip leaves out.
  const auto caption = [this](std::string_view key) { return common::DropLastCharacters(LanguageText(key), 2); };
  switch (choice) {
    case OptionsPage::TrayChoice::CpuIcon:
      settings_.showCpuIcon = on;
      TrayIcons.Switch(monitor::LiveTrayIcons::Icon::Cpu, on, caption(kCpuCaptionKey));
      break;
    case OptionsPage::TrayChoice::RamIcon:
      settings_.showRamIcon = on;
      TrayIcons.Switch(monitor::LiveTrayIcons::Icon::Ram, on, caption(kFreeMemoryCaptionKey));
      break;
    case OptionsPage::TrayChoice::GraphicalIcons:
      settings_.showGraphicalIcons = on;
      TrayIcons.SetGraphical(on);
      SampleNow();
      break;
  }
}

void Form5::ChooseIconColour(OptionsPage::IconColour colour) {
  using Colour = OptionsPage::IconColour;
  const bool cpu = colour == Colour::CpuBack || colour == Colour::CpuFore;
  const bool back = colour == Colour::CpuBack || colour == Colour::RamBack;
  ui::PictureBox& picture = cpu ? TrayIcons.myoP : TrayIcons.myoP2;
  const std::optional<ui::Color> chosen = ui::ChooseColor(*this, back ? picture.BackColor() : picture.ForeColor());
  if (!chosen) return;
  if (back) {
    picture.SetBackColor(*chosen);
  } else {
    picture.SetForeColor(*chosen);
  }
  TrayIcons.RedrawAll();
}

void Form5::DrawTrayIcons(const monitor::Sample& sample) {
  // A main icon the system refused at start is tried again every tick.
  if (form6_ && !form6_->Picture521.Shown()) ShowMainTrayIcon();
  TrayIcons.Draw(monitor::TrayFigures{
      .cpuPercent = sample.cpuTotal,
      .freeMB = sample.freeMB,
      .totalMB = sample.totalMB,
      .histories = &Histories,
      .graphBars = Performance.GraphStyleBars(),
      .separators = separators_,
      .cpuTip = LanguageText(kCpuCaptionKey) + std::to_string(sample.cpuTotal) + "%",
      .ramTip = LanguageText(kFreeMemoryCaptionKey) + std::to_string(sample.freeMB) + " MB",
  });
}

void Form5::SetTrayTip(const std::string& icon, const std::string& text) {
  ui::TrayIcon* target = TrayIcons.Find(icon);
  if (!target && form6_ && icon == form6_->Picture521.Name()) target = &form6_->Picture521;
  if (target) monitor::RetipTrayIcon(*target, text);
}

void Form5::DeleteTrayIcons() {
  TrayIcons.DeleteAll();
  if (form6_ && form6_->Picture521.Shown()) form6_->Picture521.Delete();
}

}  // namespace app
