// The options page on its own: which caption toggles which box, the sound
// file from the open dialog, and the tab it opens on.
#include "app/options/options_page.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace app {
namespace {

class OptionsPageTest : public ::testing::Test {
 protected:
  OptionsPageTest() {
    machine.os.appFolder = "C:\\Quillon";
    form.Load();
    form.Show();
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{9000, 6000, false});
    page.Frame2.SetVisible(true);
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  ui::Form form{"Form5"};
  OptionsPage page{form, machine.os};
};

TEST_F(OptionsPageTest, EachCaptionTogglesTheBoxItNames) {
  // The start-up options' captions do not stand in their boxes' order.
  const std::pair<ui::Label*, ui::CheckBox*> pairs[] = {
      {&page.Label27[0], &page.Check1[0]}, {&page.Label27[1], &page.Check1[1]}, {&page.Label27[2], &page.Check1[2]},
      {&page.Label27[3], &page.Check1[3]}, {&page.Label25[0], &page.Check4[0]}, {&page.Label25[1], &page.Check4[1]},
      {&page.Label25[3], &page.Check4[2]}, {&page.Label25[4], &page.Check4[3]}, {&page.Label25[2], &page.Check4[4]},
  };
  for (auto [caption, box] : pairs) {
    backend.Click(*caption);
    EXPECT_EQ(box->Value(), 1) << caption->Name() << "(" << caption->Index() << ")";
    for (auto [otherCaption, other] : pairs) {
      if (other == box) continue;
      EXPECT_EQ(other->Value(), 0) << "only its own box: " << other->Name() << other->Index();
    }
    backend.Click(*caption);
    EXPECT_EQ(box->Value(), 0) << "and back";
  }
}

TEST_F(OptionsPageTest, AnOptionThatIsNotOfferedCannotBeTickedThroughItsCaptionAndSaysWhy) {
  page.OfferStartWithWindows(false);
  backend.Click(page.Label25[0]);
  EXPECT_EQ(page.Check4[0].Value(), 0);
  EXPECT_FALSE(page.Check4[0].Enabled());
  EXPECT_NE(page.Label25[0].ToolTipText().find("portable.ini"), std::string::npos);

  page.OfferStartWithWindows(true);
  backend.Click(page.Label25[0]);
  EXPECT_EQ(page.Check4[0].Value(), 1);
  EXPECT_EQ(page.Label25[0].ToolTipText(), "");
}

TEST_F(OptionsPageTest, TheSoundFileComesFromTheOpenDialogAndACancelKeepsIt) {
  backend.ScriptFile("C:\\Sounds\\ding.wav");
  backend.Click(page.Command2);
  EXPECT_EQ(page.Text6.Text(), "C:\\Sounds\\ding.wav");
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].initialFolder, "C:\\Quillon");
  ASSERT_EQ(backend.ShownFileDialogs()[0].filters.size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].filters[0].pattern, "*.wav");

  backend.ScriptFile("");
  backend.Click(page.Command2);
  EXPECT_EQ(page.Text6.Text(), "C:\\Sounds\\ding.wav");

  page.EnableSoundFile(false);
  EXPECT_FALSE(page.Command2.Enabled());
  EXPECT_FALSE(page.Text6.Enabled());
}

TEST_F(OptionsPageTest, ThePageOpensOnTheGeneralOptionsWhicheverTabWasLeft) {
  page.TarvelTab4.OnTabClick(static_cast<int>(OptionsPage::Tab::Optimizer));
  EXPECT_FALSE(page.Frame3.Visible());
  EXPECT_TRUE(page.OptimizerTab.Frame4.Visible());
  page.Shown();
  EXPECT_TRUE(page.Frame3.Visible());
  EXPECT_FALSE(page.OptimizerTab.Frame4.Visible());
  EXPECT_EQ(page.TarvelTab4.ActiveTab(), static_cast<int>(OptionsPage::Tab::General));
}

}  // namespace
}  // namespace app
