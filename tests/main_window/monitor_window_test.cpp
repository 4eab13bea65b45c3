// The monitor window: the tray entry that opens and closes it, its saved
// place and pin, the main window's captions and colours on it, and its
// figures and graphs that keep coming while the main window hides.
#include <gtest/gtest.h>

#include <string>

#include "tests/main_window/fixture.h"

namespace {

// Checks the monitor window that the tray menu opens: its caption, its place and pin saved under
// kApp and kSection and restored, its return onto the screen, its reopening after a restart, and
// its copies of the main window's figures, scales and colours. The fixture ships English texts and
// sets the fake memory to 8192 MB, with 3000 MB in the figure. Tray and Monitor reach the form's
// tray form and monitor, and Saved reads one key from the fake settings. Monitor().Window() is
// null while the window is closed, so the tests check it before they read the window.
constexpr const char* kApp = "Tarvel";
constexpr const char* kSection = "Quillon Manager";

class Form5MonitorTest : public Form5Fixture {
 protected:
  Form5MonitorTest() {
    ShipEnglish();
    SetMemoryMB(8192, 3000);
  }
  tray::Form6& Tray() { return *form->TrayForm(); }
  monitor_window::MonitorWindow& Monitor() { return *form->Monitor(); }
  // Returns an empty optional when the key was never written, so tests can tell a missing key from
  // a saved text.
  std::optional<std::string> Saved(const char* key) { return machine.settings.Read(kApp, kSection, key); }
  // Pixels of a picture that are neither its back colour nor the grid's.
  static int DrawnPixels(const ui::PictureBox& picture) {
    int drawn = 0;
    const ui::Canvas& image = picture.Image();
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (image.GetPixel(x, y) == picture.ForeColor()) ++drawn;
    return drawn;
  }
};

TEST_F(Form5MonitorTest, TheTrayEntryOpensItAtItsSavedPlaceOnTopWithTheCheckMark) {
  // The place is written before Start, so the window must open at 1200, 900.
  machine.settings.Write(kApp, kSection, "MONITOR.LEFT", "1200");
  machine.settings.Write(kApp, kSection, "MONITOR.TOP", "900");
  Start();
  EXPECT_EQ(Monitor().Window(), nullptr);
  backend.Choose(Tray().show_monitor_menu);
  monitor_window::Form13* window = Monitor().Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Tray().show_monitor_menu.Checked());
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Left(), 1200);
  EXPECT_EQ(window->Top(), 900);
  EXPECT_EQ(window->Caption(), ui::AppTitle() + " - Show Monitor");
  // "MONITOR.ONTOP" is "True" by default: pinned once, when it opens.
  EXPECT_TRUE(window->TopMost());
  EXPECT_EQ(window->PinState(), monitor_window::Pin::OnTop);
  EXPECT_EQ(window->Shape1(), (monitor_window::PinShape{0x000000, 0xC0E0FF}));

  // A click on the pin image unpins the window: TopMost drops and the pin shape changes colours.
  backend.Click(window->Image1);
  EXPECT_FALSE(window->TopMost());
  EXPECT_EQ(window->Shape1(), (monitor_window::PinShape{0x8080FF, 0xFFFFFF}));

  backend.Choose(Tray().show_monitor_menu);
  EXPECT_FALSE(Tray().show_monitor_menu.Checked());
  EXPECT_EQ(Monitor().Window(), nullptr);
  // Closing from the tray saves the unpinned state as the text "False".
  EXPECT_EQ(Saved("MONITOR.ONTOP"), "False");
}

TEST_F(Form5MonitorTest, ItsPlaceMakesTheRoundTripThroughTheSettings) {
  Start();
  backend.Choose(Tray().show_monitor_menu);
  // Moves the window to new coordinates with its own fixed size, so the saved place must be
  // exactly 3015 and 1830.
  Monitor().Window()->Move(3015, 1830, monitor_window::Form13::kWidth, monitor_window::Form13::kHeight);
  // Its own close box closes it too, and the tray entry follows.
  EXPECT_TRUE(backend.CloseBox(*Monitor().Window()));
  EXPECT_FALSE(Tray().show_monitor_menu.Checked());
  EXPECT_EQ(Saved("MONITOR.LEFT"), "3015");
  EXPECT_EQ(Saved("MONITOR.TOP"), "1830");
  EXPECT_EQ(Saved("MONITOR.ONTOP"), "True");

  backend.Choose(Tray().show_monitor_menu);
  EXPECT_EQ(Monitor().Window()->Left(), 3015);
  EXPECT_EQ(Monitor().Window()->Top(), 1830);
}

TEST_F(Form5MonitorTest, APlaceOffEveryScreenComesBackOntoTheScreen) {
  // This place is far outside any screen. The checks only require the window to lie wholly within
  // the backend's screen, not at a given point.
  machine.settings.Write(kApp, kSection, "MONITOR.LEFT", "-90000");
  machine.settings.Write(kApp, kSection, "MONITOR.TOP", "70000");
  Start();
  backend.Choose(Tray().show_monitor_menu);
  const monitor_window::Form13& window = *Monitor().Window();
  EXPECT_GE(window.Left(), 0);
  EXPECT_LE(window.Left() + window.Width(), backend.ScreenWidth());
  EXPECT_GE(window.Top(), 0);
  EXPECT_LE(window.Top() + window.Height(), backend.ScreenHeight());
}

TEST_F(Form5MonitorTest, OpenAtExitItOpensAgainAtTheNextStart) {
  Start();
  backend.Choose(Tray().show_monitor_menu);
  Monitor().Window()->Move(1500, 1500, monitor_window::Form13::kWidth, monitor_window::Form13::kHeight);
  // Restart ends the form and starts it again. The open window must be saved as SHOW_MONITOR
  // "True" and reopen at its place.
  Restart();
  EXPECT_EQ(Saved("SHOW_MONITOR"), "True");
  ASSERT_NE(Monitor().Window(), nullptr);
  EXPECT_TRUE(Tray().show_monitor_menu.Checked());
  EXPECT_EQ(Monitor().Window()->Left(), 1500);

  backend.Choose(Tray().show_monitor_menu);
  Restart();
  EXPECT_EQ(Saved("SHOW_MONITOR"), "False");
  EXPECT_EQ(Monitor().Window(), nullptr);
}

TEST_F(Form5MonitorTest, FiguresAndGraphsKeepComingWhileTheMainWindowHides) {
  app::Form5& f = Start();
  backend.Choose(Tray().show_monitor_menu);
  EXPECT_TRUE(backend.CloseBox(f) == false) << "the close box only hides the main window";
  EXPECT_FALSE(f.Visible());
  const monitor_window::Form13& window = *Monitor().Window();
  // Three ticks at 40, 60 and 80 leave CpuUsage at the last one, 80, which the monitor must show
  // while the main window is hidden.
  for (int busy : {40, 60, 80}) Tick(busy);
  // The monitor's caption is the main window's label text, a space, the usage and a percent sign,
  // for example the label followed by " 80%".
  EXPECT_EQ(window.Label3.Caption(), f.Performance.Label3.Caption() + " " + std::to_string(f.CpuUsage) + "%");
  EXPECT_EQ(window.Label5.Caption(), f.Performance.Label5.Caption() + "3000 MB");
  EXPECT_EQ(f.CpuUsage, 80);
  // The scales copy the main window's; the memory graph's top is the memory size.
  EXPECT_EQ(window.Label21[0].Caption(), "8192");
  EXPECT_EQ(window.Label21[7].Caption(), "100");
  EXPECT_GT(DrawnPixels(window.Picture2[0]), 0);
  EXPECT_GT(DrawnPixels(window.Picture2[1]), 0);
}

TEST_F(Form5MonitorTest, ItTakesTheMainWindowsColours) {
  app::Form5& f = Start();
  // Each colour is distinct, so each copy on the monitor can be traced back to the control it came
  // from.
  f.SetBackColor(0x00102030);
  f.Performance.Label3.SetForeColor(0x0000FF00);
  f.Performance.Label5.SetForeColor(0x00FF0000);
  f.Performance.Picture2[0].SetBackColor(0x00111111);
  f.Performance.Picture2[0].SetForeColor(0x00222222);
  f.Performance.Picture2[1].SetBackColor(0x00333333);
  f.Performance.Picture2[1].SetForeColor(0x00444444);
  f.Performance.Label21[0].SetForeColor(0x00555555);
  backend.Choose(Tray().show_monitor_menu);
  const monitor_window::Form13& window = *Monitor().Window();
  EXPECT_EQ(window.BackColor(), 0x00102030u);
  EXPECT_EQ(window.Label3.ForeColor(), 0x0000FF00u);
  EXPECT_EQ(window.Label1.ForeColor(), 0x0000FF00u) << "the pin's caption matches the CPU text";
  EXPECT_EQ(window.Label5.ForeColor(), 0x00FF0000u);
  EXPECT_EQ(window.Picture2[0].BackColor(), 0x00111111u);
  EXPECT_EQ(window.Picture2[0].ForeColor(), 0x00222222u);
  EXPECT_EQ(window.Picture2[1].BackColor(), 0x00333333u);
  // The grid hands every graph the CPU graph's pen, here as on the main window.
  EXPECT_EQ(window.Picture2[1].ForeColor(), f.Performance.Picture2[1].ForeColor());
  // Only Label21[0] was coloured on the main window, yet scale labels 0, 2, 6 and 7 on the monitor
  // all carry its colour.
  for (int index : {0, 2, 6, 7}) EXPECT_EQ(window.Label21[index].ForeColor(), 0x00555555u) << index;
}

}  // namespace
