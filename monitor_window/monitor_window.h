#pragma once
// Opening and closing the monitor window from the tray's "Show Monitor"
// entry, its saved place and pin, and what each sampling tick shows on it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "monitor_window/form13.h"
#include "ui/menu.h"

namespace monitor_window {

// The saved place in twips and whether the pin was on.
struct MonitorPlace {
  double left = 240;
  double top = 240;
  bool onTop = true;
};

// The main window's colours the monitor copies.
struct MonitorLook {
  ui::Color backColor = ui::kButtonFace;
  ui::Color cpuTextColor = ui::kButtonText;     // the main window's CPU caption
  ui::Color memoryTextColor = ui::kButtonText;  // its free-memory caption
  std::array<ui::Color, 2> graphBack{};         // its CPU and memory graphs
  std::array<ui::Color, 2> graphFore{};
  ui::Color scaleColor = ui::kButtonText;  // its memory graph's top figure
};

// What the monitor needs from the main window.
class MonitorHost {
 public:
  virtual ~MonitorHost() = default;
  // The place saved when the window last closed, already on a screen.
  virtual MonitorPlace LoadPlace() = 0;
  virtual void SavePlace(const MonitorPlace& place) = 0;
  virtual MonitorLook Look() = 0;
  // The program's title.
  virtual std::string AppTitle() = 0;
  // The window opened or closed; an open one wants every tick drawn.
  virtual void MonitorSwitched(bool open) = 0;
  // One sampling tick now.
  virtual void Tick() = 0;
};

class MonitorWindow {
 public:
  MonitorWindow(ui::MenuItem& trayEntry, MonitorHost& host);
  ~MonitorWindow();
  MonitorWindow(const MonitorWindow&) = delete;
  MonitorWindow& operator=(const MonitorWindow&) = delete;

  // The tray command: opens the window when the entry has no check mark,
  // closes it when it has one.
  void show_monitor_menu_Click();
  bool IsOpen() const { return trayEntry_.Checked(); }
  // The window while it is open, else null.
  Form13* Window() const { return IsOpen() ? form13_.get() : nullptr; }

  // The tick's figures: the main window's captions with the figures.
  void ShowFigures(const std::string& cpuCaption, int cpuUsage, const std::string& freeCaption,
                   std::int64_t freeMB);
  // The scale figures of the main window's Label21(0), (2), (6) and (7).
  void ShowScales(const std::array<std::string, 4>& captions);
  // The main window's colours again (after a skin or a colour changed), and
  // the skin's picture (null without one), kept for the next opening.
  void RefreshLook();
  void SetSkinPicture(std::shared_ptr<const ui::Canvas> picture);
  // The caption again, after a language change.
  void RefreshCaption();
  // At the program's end: an open window is closed through the tray
  // command, so that it saves its place. The saved "open" state stays.
  void Close();

 private:
  void Open();
  void Form_QueryUnload();
  // The pin as it was saved, once per opening: toggling it at every
  // activation would unpin the window the second time it is clicked.
  void ApplySavedPin();
  void ApplyLookNow();

  ui::MenuItem& trayEntry_;
  MonitorHost& host_;
  std::unique_ptr<Form13> form13_;
  std::shared_ptr<const ui::Canvas> skinPicture_;
  bool pinPending_ = false;  // the saved pin waits to be applied
};

}  // namespace monitor_window
