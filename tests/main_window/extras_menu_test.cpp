// The tray menu's Windows extras in the running program: the lists filled
// when the tray form loads, switching modes, the task-bar popup, the
// emergency shut-down's question and the shell coming back at exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

using platform::DisplayMode;
using platform::ShellWindow;

// Every test here gets the shipped English file and 8192 MB of memory with 3000 MB free.
class Form5ExtrasTest : public Form5Fixture {
 protected:
  Form5ExtrasTest() {
    ShipEnglish();
    SetMemoryMB(8192, 3000);
  }
  // Valid only after Start; the main window owns the tray form.
  tray::Form6& Tray() { return *form->TrayForm(); }

  // Adds markers to each caption; a disabled, checked item reads "X (off) (checked)".
  static std::vector<std::string> Captions(const std::vector<std::unique_ptr<ui::MenuItem>>& list) {
    std::vector<std::string> captions;
    for (const auto& item : list) captions.push_back(item->Caption() + (item->Enabled() ? "" : " (off)") +
                                                     (item->Checked() ? " (checked)" : ""));
    return captions;
  }
};

TEST_F(Form5ExtrasTest, ListsAreFilledWhenTheTrayLoadsAndEmptyOnesShowAGreyedDash) {
  // The duplicate 1024x768x32 gets one entry and the 8-bit mode none; 32-bit modes go to
  // screen_res1 and 16-bit ones to screen_res2.
  machine.display.modes = {{800, 600, 32}, {1024, 768, 32}, {1024, 768, 32}, {640, 480, 8}};
  machine.display.current = DisplayMode{1024, 768, 32};
  machine.extras.folders[machine.os.systemFolder] = {"bubbles.scr"};
  machine.extras.titles[machine.os.systemFolder + "bubbles.scr"] = "Bubbles";
  Start();
  EXPECT_EQ(Captions(Tray().screen_res1), (std::vector<std::string>{"800x600x32", "1024x768x32 (checked)"}));
  EXPECT_EQ(Captions(Tray().screen_res2), (std::vector<std::string>{"--- (off)"}));
  EXPECT_EQ(Captions(Tray().install_screen_savers), (std::vector<std::string>{"Bubbles"}));
  // They stand in their sub-menus.
  EXPECT_EQ(Tray().colors_32bit.Items().size(), 2u);
  EXPECT_EQ(Tray().colors_16bit_menu.Items().size(), 1u);

  backend.Choose(*Tray().install_screen_savers[0]);
  // Choosing the entry runs the saver by its full path.
  EXPECT_EQ(machine.extras.calls.back(), "RunScreenSaver(" + machine.os.systemFolder + "bubbles.scr)");
}

TEST_F(Form5ExtrasTest, NoScreenSaversAtAllShowsAGreyedDash) {
  Start();
  EXPECT_EQ(Captions(Tray().install_screen_savers), (std::vector<std::string>{"--- (off)"}));
}

TEST_F(Form5ExtrasTest, AModeSwitchMovesTheMarkOnlyWhenTheDisplayTakesIt) {
  machine.display.modes = {{800, 600, 16}, {1024, 768, 32}};
  machine.display.current = DisplayMode{1024, 768, 32};
  Start();
  // The refused change is still attempted and recorded, but the check mark does not move.
  machine.display.refuse = true;
  backend.Choose(*Tray().screen_res2[0]);
  EXPECT_EQ(machine.display.changes, (std::vector<DisplayMode>{{800, 600, 16}}));
  EXPECT_EQ(Captions(Tray().screen_res1), (std::vector<std::string>{"1024x768x32 (checked)"}));
  EXPECT_EQ(Captions(Tray().screen_res2), (std::vector<std::string>{"800x600x16"}));

  machine.display.refuse = false;
  backend.Choose(*Tray().screen_res2[0]);
  EXPECT_EQ(Captions(Tray().screen_res1), (std::vector<std::string>{"1024x768x32"}));
  EXPECT_EQ(Captions(Tray().screen_res2), (std::vector<std::string>{"800x600x16 (checked)"}));

  // The current mode again is applied again and keeps its mark.
  backend.Choose(*Tray().screen_res2[0]);
  // Three changes: the refused one, the accepted one and this repeat.
  EXPECT_EQ(machine.display.changes.size(), 3u);
  EXPECT_EQ(Captions(Tray().screen_res2), (std::vector<std::string>{"800x600x16 (checked)"}));
}

TEST_F(Form5ExtrasTest, HidingTheTaskbarTwiceShowsOnePopupWhoseButtonBringsItBack) {
  Start();
  // Chosen twice, the task bar stays hidden and a single popup exists.
  backend.Choose(Tray().extras1_menu[3]);
  backend.Choose(Tray().extras1_menu[3]);
  extras::Form4* popup = form->Extras()->TaskbarPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsLoaded());
  EXPECT_TRUE(popup->Visible());
  EXPECT_EQ(popup->Check1.Caption(), "Show Taskbar");
  EXPECT_FALSE(machine.shell.windows[ShellWindow::TaskBar].visible);

  // The popup's check box shows the task bar again and unloads the popup.
  backend.Click(popup->Check1);
  EXPECT_TRUE(machine.shell.windows[ShellWindow::TaskBar].visible);
  EXPECT_FALSE(popup->IsLoaded());
}

TEST_F(Form5ExtrasTest, ExitAndSessionEndBringBackTheHiddenTaskbarAndStartButton) {
  for (bool sessionEnd : {false, true}) {
    // Reset on each round, so the second round does not start from the first one's state.
    machine.shell.windows = {{ShellWindow::TaskBar, {}}, {ShellWindow::StartButton, {}}, {ShellWindow::Desktop, {}}};
    Start();
    // These three entries change the shell windows; the checks below find the task bar and desktop
    // visible and the start button enabled again.
    backend.Choose(Tray().extras1_menu[3]);
    backend.Choose(Tray().extras1_menu[6]);
    backend.Choose(Tray().extras1_menu[0]);
    if (sessionEnd) {
      EXPECT_TRUE(backend.EndSession(*form));
    } else {
      backend.Choose(Tray().exit_menu);
    }
    for (ShellWindow window : {ShellWindow::TaskBar, ShellWindow::Desktop})
      EXPECT_TRUE(machine.shell.windows[window].visible) << sessionEnd;
    EXPECT_TRUE(machine.shell.windows[ShellWindow::StartButton].enabled) << sessionEnd;
    // Dropped so the next round's Start builds a fresh window.
    form.reset();
  }
}

TEST_F(Form5ExtrasTest, TheEmergencyExitAsksFirstAndNoIsTheDefault) {
  app::Form5& f = Start();
  f.Show();
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Choose(Tray().exit_windows_emergency_menu);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].style & ui::mb::DefaultButton2, 0u);
  EXPECT_NE(backend.ShownBoxes()[0].style & ui::mb::YesNo, 0u);
  EXPECT_TRUE(machine.power.calls.empty());
  EXPECT_TRUE(f.Visible());

  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Choose(Tray().exit_windows_emergency_menu);
  // The power calls are taken only after the Yes answer.
  EXPECT_EQ(machine.power.calls, (std::vector<std::string>{"Privilege", "EndSession(3)"}));
  EXPECT_FALSE(f.Visible()) << "the window goes out of the way while Windows ends";
}

}  // namespace
