// The tray menu: how the main icon opens it, the captions with amounts and
// action keys, and what its entries do.
#include <gtest/gtest.h>

#include <string>

#include "tests/main_window/fixture.h"

namespace {

// Bytes in a megabyte, used to compare the memory fake's peakBytes with amounts given in MB.
constexpr std::uint64_t kMB = 1024 * 1024;

class Form5TrayMenuTest : public Form5Fixture {
 protected:
  Form5TrayMenuTest() {
    ShipEnglish();
    SetMemoryMB(8192, 3000);
  }
  // Dereferences the tray form the main form holds, so it is only usable after Start has created
  // the form.
  tray::Form6& Tray() { return *form->TrayForm(); }
};

TEST_F(Form5TrayMenuTest, BothButtonsOpenTheMenuWithRestoreInBoldUnlessADialogIsOpen) {
  app::Form5& f = Start();
  // Each button press on the main tray icon opens one popup, giving two in all.
  for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right}) {
    Tray().Picture521.RaiseButtonDown(button);
  }
  ASSERT_EQ(backend.PopupMenus().size(), 2u);
  for (const auto& popup : backend.PopupMenus()) {
    EXPECT_EQ(popup.menu, &Tray().file_menu);
    EXPECT_EQ(popup.defaultItem, &Tray().restore_menu);
  }
  // The window's extras menu opens a third popup of its own.
  backend.Choose(f.extras_menu);
  ASSERT_EQ(backend.PopupMenus().size(), 3u);
  EXPECT_EQ(backend.PopupMenus()[2].defaultItem, nullptr) << "from the window's menu there is no default";

  // While a dialog is open the icon opens no menu, so the count stays at three.
  f.State().DialogOpen = true;
  Tray().Picture521.RaiseButtonDown(ui::MouseButton::Left);
  EXPECT_EQ(backend.PopupMenus().size(), 3u);
}

TEST_F(Form5TrayMenuTest, TheIconHasNoTipWhileItsMenuIsOpen) {
  Start();
  const std::string tip = Tray().Picture521.Tip();
  ASSERT_FALSE(tip.empty());
  std::string tipWhileOpen = "not opened";
  // The hook runs while the popup is shown and captures the tip at that moment.
  backend.WhilePopupOpen = [&](ui::MenuItem&) { tipWhileOpen = Tray().Picture521.Tip(); };
  Tray().Picture521.RaiseButtonDown(ui::MouseButton::Right);
  EXPECT_EQ(tipWhileOpen, "") << "the tip would cover the menu's last entries";
  EXPECT_EQ(Tray().Picture521.Tip(), tip) << "and comes back when the menu closes";
}

TEST_F(Form5TrayMenuTest, CaptionsCarryTheAmountsAndTheActionKeysWhileTheyAreOn) {
  app::Form5& f = Start();
  EXPECT_EQ(Tray().restore_menu.Caption(), "Restore\tCtrl+Alt+R");
  // On 8192 MB the free-up amount starts at 2048 MB. The quick entries are shares of the total, so
  // 1024 is 12.5% and 6144 is 75%. Their keys run 1 to 4 by index.
  EXPECT_EQ(Tray().free_up_menu.Caption(), "Free up memory &Now  [2048 MB]\tCtrl+Alt+D");
  EXPECT_EQ(Tray().Quick_Defrag_Values_Menu[0].Caption(), "1024 MB  [ 12.5% ]\tCtrl+Alt+1");
  EXPECT_EQ(Tray().Quick_Defrag_Values_Menu[3].Caption(), "6144 MB  [ 75.0% ]\tCtrl+Alt+4");

  // The backspace removes the key letter in Text9 and F takes its place, and the caption follows
  // at once.
  backend.Type(f.Options.Text9, "\bF");
  EXPECT_EQ(Tray().free_up_menu.Caption(), "Free up memory &Now  [2048 MB]\tCtrl+Alt+F");
  backend.Click(f.Options.Check4[4]);  // action keys off
  EXPECT_EQ(Tray().restore_menu.Caption(), "Restore");
  EXPECT_EQ(Tray().free_up_menu.Caption(), "Free up memory &Now  [2048 MB]");
  EXPECT_EQ(Tray().Quick_Defrag_Values_Menu[1].Caption(), "2048 MB  [ 25.0% ]");
  // Moving the amount's scroll bar updates the bracketed amount with no other step.
  f.Options.OptimizerTab.VScroll5.SetValue(1000);
  EXPECT_EQ(Tray().free_up_menu.Caption(), "Free up memory &Now  [1000 MB]");
}

TEST_F(Form5TrayMenuTest, EntriesFreeMemorySwitchTheOptimizerRestoreAndExit) {
  app::Form5& f = Start();
  f.Hide();
  // The window is hidden with UI updates off; the restore entry is later checked to turn both back
  // on.
  f.State().UiUpdatesEnabled = false;
  // Less free than either run takes, more than the threshold.
  SetMemoryMB(8192, 600);
  // 600 MB free is above the 512 MB threshold (8192 / 16), so the direct timer call refreshes the
  // figures without starting a run.
  f.Timer1_Timer();
  ASSERT_EQ(f.Optimization().Optimizer().RunCount(), 0);
  backend.Choose(Tray().Quick_Defrag_Values_Menu[0]);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1);
  // peakBytes holds what a run asked for: 1024 MB here, then 2048 MB from free-up.
  EXPECT_EQ(machine.memory.peakBytes, 1024 * kMB);
  backend.Choose(Tray().free_up_menu);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 2);
  EXPECT_EQ(machine.memory.peakBytes, 2048 * kMB);

  backend.Choose(Tray().disable_menu);
  EXPECT_FALSE(f.Optimization().Enabled());
  EXPECT_EQ(Tray().disable_menu.Caption(), "Enable");
  backend.Choose(Tray().disable_menu);
  EXPECT_EQ(Tray().disable_menu.Caption(), "Disable");

  backend.Choose(Tray().restore_menu);
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.State().UiUpdatesEnabled);

  backend.Choose(Tray().exit_menu);
  EXPECT_TRUE(f.State().ExitRequested);
  EXPECT_TRUE(backend.QuitRequested());
  EXPECT_TRUE(backend.TrayArea().empty());
}

// Whatever the amount box holds, "Free up memory Now" takes no more than the
// memory there is, and never lets an exception end the program.
class Form5FreeUpAmountTest : public Form5TrayMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(Form5FreeUpAmountTest, TheTypedAmountIsKeptWithinTheMemory) {
  app::Form5& f = Start();
  SetMemoryMB(8192, 600);
  f.Timer1_Timer();
  // The text goes into the amount box that free-up reads. The values cover zero, more than the
  // memory, an exponent, a negative, letters and a number beyond 64 bits.
  f.Options.OptimizerTab.Text2[4].SetText(GetParam());
  backend.Choose(Tray().free_up_menu);
  // Whatever the text, the run never asks for more than the 8192 MB there are.
  EXPECT_LE(machine.memory.peakBytes, 8192 * kMB) << GetParam();
  EXPECT_FALSE(f.State().ExitRequested);
}

INSTANTIATE_TEST_SUITE_P(TypedTexts, Form5FreeUpAmountTest,
                         testing::Values("0", "1", "8192", "8193", "20000000", "1e13", "abc", "-5",
                                         "99999999999999999999"));

}  // namespace
