// The options page on its own: which caption toggles which box, the sound
// file from the open dialog, the tab it opens on, and its part of the stored
// preferences under the names the window reads them by.
#include "app/options/options_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// Each stored choice alone: it comes back under its own name, and the page
// saves it and no other.
TEST_F(OptionsPageTest, EachStoredChoiceComesBackUnderItsOwnNameAndAlone) {
  using Flag = bool settings::Settings::*;
  struct Case {
    Flag flag;
    std::function<bool(const OptionsPage&)> named;
  };
  const Case cases[] = {
      {&settings::Settings::startOnWindowsStartUp, &OptionsPage::StartWithWindows},
      {&settings::Settings::startMinimized, nullptr},
      {&settings::Settings::showPopUp, &OptionsPage::ShowProgress},
      {&settings::Settings::playSound, &OptionsPage::PlaySound},
      {&settings::Settings::actionKeys, &OptionsPage::ActionKeysOn},
      {&settings::Settings::checkForUpdates, nullptr},
  };
  for (const Case& on : cases) {
    settings::Settings stored;
    for (const Case& each : cases) stored.*each.flag = &each == &on;
    page.LoadSettings(stored);
    settings::Settings saved;
    for (const Case& each : cases) saved.*each.flag = &each != &on;
    page.SaveSettings(saved);
    for (const Case& each : cases) {
      const bool expected = &each == &on;
      if (each.named) {
        EXPECT_EQ(each.named(page), expected) << "case " << &on - cases << ", read " << &each - cases;
      }
      EXPECT_EQ(saved.*each.flag, expected) << "case " << &on - cases << ", saved " << &each - cases;
    }
  }
}

TEST_F(OptionsPageTest, TheLettersAndTheSoundFileGoInAndOutAsStored) {
  settings::Settings stored;
  stored.keyHookForRestore = 'R';
  stored.keyHookForDefrag = 'F';
  stored.soundFile = "C:\\Sounds\\ding.wav";
  page.LoadSettings(stored);
  EXPECT_EQ(page.Letter(OptionsPage::ActionLetter::Restore), "R");
  EXPECT_EQ(page.Letter(OptionsPage::ActionLetter::FreeUp), "F");
  EXPECT_EQ(page.SoundFile(), "C:\\Sounds\\ding.wav");
  // The action keys are off: their letters cannot be changed.
  EXPECT_FALSE(page.Text5.Enabled());
  EXPECT_FALSE(page.Text9.Enabled());

  page.Text9.SetText("Q");
  settings::Settings saved;
  page.SaveSettings(saved);
  EXPECT_EQ(saved.keyHookForRestore, 'R');
  EXPECT_EQ(saved.keyHookForDefrag, 'Q');
  EXPECT_EQ(saved.soundFile, "C:\\Sounds\\ding.wav");

  // A box without a letter keeps the stored key.
  page.Text5.SetText("");
  page.SaveSettings(saved);
  EXPECT_EQ(saved.keyHookForRestore, 'R');
}

TEST_F(OptionsPageTest, ATrayChoiceRaisesItsClickAndIsSavedUnderItsKey) {
  using Choice = OptionsPage::TrayChoice;
  std::vector<Choice> clicked;
  page.OnTrayChoiceClick = [&](Choice choice) { clicked.push_back(choice); };
  const std::pair<Choice, bool settings::Settings::*> cases[] = {
      {Choice::CpuIcon, &settings::Settings::showCpuIcon},
      {Choice::RamIcon, &settings::Settings::showRamIcon},
      {Choice::GraphicalIcons, &settings::Settings::showGraphicalIcons},
  };
  for (auto [choice, key] : cases) {
    clicked.clear();
    page.SetTrayChoice(choice, true);
    EXPECT_EQ(clicked, std::vector<Choice>{choice});
    EXPECT_TRUE(page.TrayChoiceOn(choice));
    settings::Settings saved;
    page.SaveSettings(saved);
    EXPECT_TRUE(saved.*key);
    page.SetTrayChoice(choice, false);
    page.SaveSettings(saved);
    EXPECT_FALSE(saved.*key);
  }
}

TEST_F(OptionsPageTest, TheStepAfterEachChoiceRunsBehindTheChoicesOwnWork) {
  std::vector<std::string> events;
  page.OnActionKeysClick = [&] { events.push_back("keys"); };
  page.OnPlaySoundClick = [&] { events.push_back("sound"); };
  page.AfterEachChoice([&] { events.push_back("store"); });
  backend.Click(page.Label25[2]);
  backend.Click(page.Label25[4]);
  backend.Click(page.Label25[1]);
  EXPECT_EQ(events, (std::vector<std::string>{"keys", "store", "sound", "store", "store"}));
}

}  // namespace
TEST_F(OptionsPageTest, AStoredUpdatePeriodIsChosenAndAnUnknownOneLeavesTheDefault) {
  const struct {
    double stored;
    double chosen;
    int announced;  // how many choices reached the window
  } cases[] = {{0.5, 0.5, 1}, {1, 1, 1}, {60, 60, 1}, {61, OptionsPage::kDefaultUpdatePeriod, 0},
               {-3, OptionsPage::kDefaultUpdatePeriod, 0}};
  for (const auto& c : cases) {
    OptionsPage fresh{form, machine.os};
    int announced = 0;
    double heard = 0;
    fresh.OnUpdatePeriodChosen = [&](double seconds) {
      ++announced;
      heard = seconds;
    };
    settings::Settings stored;
    stored.secondsForUpdate = c.stored;
    fresh.LoadSettings(stored);
    EXPECT_EQ(fresh.UpdatePeriod(), c.chosen) << c.stored;
    EXPECT_EQ(announced, c.announced) << c.stored;
    if (announced > 0) {
      EXPECT_EQ(heard, c.chosen) << c.stored;
    }
    settings::Settings saved;
    fresh.SaveSettings(saved);
    EXPECT_EQ(saved.secondsForUpdate, c.chosen) << "kept as it is shown: " << c.stored;
  }
}

}  // namespace app
