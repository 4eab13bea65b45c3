// The about box: the program's icon, the link to the thanks file, and OK as
// the button Enter presses.
#include "app/main_window/form1.h"

#include <gtest/gtest.h>

#include "ui/headless/headless_backend.h"

namespace {

// Each test gets a fresh headless backend and an about box built with the dialogOpen flag and a
// callback that counts how often the thanks file is opened.
class Form1Test : public ::testing::Test {
 protected:
  ui::headless::HeadlessBackend backend;
  bool dialogOpen = false;
  int thanksOpened = 0;
  // Members initialize in declaration order, so dialogOpen and thanksOpened exist before the box
  // that takes them. ShowAbout sets the flag, and closing the box clears it.
  app::Form1 about{dialogOpen, [this] { ++thanksOpened; }};
  i18n::AboutBoxTexts texts;
};

TEST_F(Form1Test, ShowsTheProgramIconOverItsOwnBackground) {
  about.ShowAbout(texts);
  const ui::Canvas& icon = about.Image1.Image();
  ASSERT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.GetPixel(16, 16), backend.programIconColor);
  // The corner pixel carries the form's resolved back colour. The icon's area outside its drawing
  // is therefore filled with the box's own background.
  EXPECT_EQ(icon.GetPixel(0, 0), ui::ResolveColor(about.BackColor()));
}

TEST_F(Form1Test, TheThanksLinkIsUnderlinedWithTheHandAndOpensTheFile) {
  about.ShowAbout(texts);
  EXPECT_TRUE(about.Label9.Font().underline);
  EXPECT_EQ(about.Label9.MousePointer(), ui::MousePointer::Hand);
  backend.Click(about.Label9);
  EXPECT_EQ(thanksOpened, 1);
  // Following the link opens the file through the callback but leaves the box loaded.
  EXPECT_TRUE(about.IsLoaded());
}

TEST_F(Form1Test, EnterPressesOkAndClosesTheBox) {
  about.ShowAbout(texts);
  EXPECT_TRUE(dialogOpen);
  backend.PressEnter(about);
  EXPECT_FALSE(about.IsLoaded());
  EXPECT_FALSE(dialogOpen);
}

}  // namespace
