// The options page as a user meets it: what survives a language change, what
// the master switch takes with it, and what the Run value names.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

// Tests the options page through a user's clicks after ShipEnglish. The tests cover a graph style
// kept through a language change, the sound file controls that follow the master switch, the Run
// value written when the session ends, and the range of the disk bar.
class Form5OptionsTest : public Form5Fixture {
 protected:
  Form5OptionsTest() { ShipEnglish(); }
};

TEST_F(Form5OptionsTest, AChosenGraphStyleStaysChosenThroughALanguageChange) {
  app::Form5& f = Start();
  // Entry 1 of Combo4 turns the bar graph style off.
  backend.Select(f.Options.Combo4, 1);
  ASSERT_FALSE(f.Performance.GraphStyleBars());
  // Choosing the language again must not reset the graph style combo to its default.
  backend.Select(f.Options.Combo1, 0);  // the language again
  EXPECT_EQ(f.Options.Combo4.ListIndex(), 1);
  EXPECT_FALSE(f.Performance.GraphStyleBars());
}

TEST_F(Form5OptionsTest, TheMasterSwitchTakesTheSoundFileWithIt) {
  app::Form5& f = Start();
  ASSERT_TRUE(f.Options.Text6.Enabled());
  EXPECT_TRUE(f.Options.Text6.Locked()) << "the file comes from the dialog";
  backend.Click(f.Options.OptimizerTab.Check2);
  EXPECT_FALSE(f.Options.Text6.Enabled());
  EXPECT_FALSE(f.Options.Command2.Enabled());
  // The sound option is clicked twice so that it ends in its first state; that alone does not
  // bring the file box back.
  backend.Click(f.Options.Check4[3]);
  backend.Click(f.Options.Check4[3]);
  EXPECT_FALSE(f.Options.Text6.Enabled()) << "the sound option alone does not bring it back";
  backend.Click(f.Options.OptimizerTab.Check2);
  EXPECT_TRUE(f.Options.Text6.Enabled());
  EXPECT_TRUE(f.Options.Command2.Enabled());
}

TEST_F(Form5OptionsTest, TheRunValueNamesTheProgramsOwnFile) {
  machine.os.exeName = "QuillonManager64";
  app::Form5& f = Start();
  // Ending the session writes the Run value, a quoted path made of the app folder and the exe name
  // from the OS.
  EXPECT_TRUE(backend.EndSession(f));
  EXPECT_EQ(machine.settings.ReadRunValue("Quillon Manager"),
            std::optional<std::string>("\"" + appFolder.string() + "\\QuillonManager64.exe\""));
}

TEST_F(Form5OptionsTest, TheDiskBarShowsItsWholeRange) {
  app::Form5& f = Start();
  // The bar's minimum is 0, so a disk reading 0 % can show as empty.
  EXPECT_EQ(f.Performance.vkBar1[5].Min(), 0) << "a quiet disk reads 0, not the lowest value of 1";
  EXPECT_EQ(f.Performance.vkBar1[5].Max(), 100);
}

}  // namespace
