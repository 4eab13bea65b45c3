// Action keys on a scripted keyboard: which combinations act, the letters the
// boxes accept, and the hook's life with the option.
#include <gtest/gtest.h>

#include <string>

#include "tests/main_window/fixture.h"

namespace {

namespace vk = platform::vk;
constexpr std::uint64_t kMB = 1024 * 1024;

class Form5ActionKeysTest : public Form5Fixture {
 protected:
  Form5ActionKeysTest() {
    ShipEnglish();
    // Less free than the quick runs take, more than the threshold.
    SetMemoryMB(8192, 600);
  }
  // Presses `key` with the given modifiers held, releases everything, then
  // lets the posted actions run.
  void Chord(std::initializer_list<int> modifiers, int key) {
    for (int m : modifiers) machine.keyboard.Press(m);
    machine.keyboard.Press(key);
    machine.keyboard.Release(key);
    for (int m : modifiers) machine.keyboard.Release(m);
    backend.DoEvents();
  }
  void TypeLetter(ui::TextBox& box, char letter) { backend.Type(box, std::string(1, letter)); }
};

TEST_F(Form5ActionKeysTest, LeftCtrlAndAltWithTheLettersAndDigitsActOnlyThen) {
  app::Form5& f = Start();
  ASSERT_TRUE(machine.keyboard.Hooked()) << "on for a fresh user";
  f.Hide();
  Chord({vk::RightControl, vk::LeftAlt}, 'R');
  EXPECT_FALSE(f.Visible()) << "the right Ctrl key never acts";
  Chord({vk::LeftControl}, 'R');
  EXPECT_FALSE(f.Visible());
  Chord({vk::LeftControl, vk::LeftAlt}, 'R');
  EXPECT_TRUE(f.Visible());

  Chord({vk::LeftControl, vk::RightAlt}, '2');  // AltGr+2 types "@" on many keyboards
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0);
  Chord({vk::LeftControl, vk::LeftAlt}, 99);  // keypad 3: the 50 % run
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1);
  EXPECT_EQ(machine.memory.peakBytes, 4096 * kMB);
}

TEST_F(Form5ActionKeysTest, TheBoxesTakeOneLetterThatTheOtherBoxDoesNotHave) {
  app::Form5& f = Start();
  TypeLetter(f.Options.Text9, 'r');  // the restore letter
  EXPECT_EQ(f.Options.Text9.Text(), "D");
  TypeLetter(f.Options.Text9, '7');
  EXPECT_EQ(f.Options.Text9.Text(), "D");
  TypeLetter(f.Options.Text5, 'q');
  EXPECT_EQ(f.Options.Text5.Text(), "Q");
  EXPECT_EQ(f.TrayForm()->restore_menu.Caption(), "Restore\tCtrl+Alt+Q");
  f.Hide();
  Chord({vk::LeftControl, vk::LeftAlt}, 'Q');
  EXPECT_TRUE(f.Visible());

  backend.Choose(f.exit_menu);
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "KeyHookForRestore"), "81");
  EXPECT_FALSE(machine.keyboard.Hooked()) << "exit removes the hook";
}

TEST_F(Form5ActionKeysTest, SwitchedOffNoKeyActsNoHintShowsAndTheBoxesRest) {
  app::Form5& f = Start();
  backend.Click(f.Options.Check4[4]);
  EXPECT_FALSE(machine.keyboard.Hooked());
  EXPECT_EQ(f.TrayForm()->restore_menu.Caption(), "Restore");
  EXPECT_FALSE(f.Options.Text5.Enabled());
  EXPECT_FALSE(f.Options.Label350[1].Enabled());
  f.Hide();
  Chord({vk::LeftControl, vk::LeftAlt}, 'R');
  EXPECT_FALSE(f.Visible());
}

TEST_F(Form5ActionKeysTest, AHookTheSystemRefusesShowsNoHintsButLeavesTheBoxesUsable) {
  machine.keyboard.refuseHook = true;
  app::Form5& f = Start();
  EXPECT_EQ(f.TrayForm()->restore_menu.Caption(), "Restore");
  EXPECT_TRUE(f.Options.Text5.Enabled());
}

}  // namespace
