// The tray menu's captions that carry amounts and action keys.
#include "tray/form6.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/headless/headless_backend.h"

namespace {

class Form6Test : public testing::Test {
 protected:
  ui::headless::HeadlessBackend backend;
  tray::Form6 form;
};

TEST_F(Form6Test, KeyHintsStandAfterATabOnlyWhileTheKeysAreOn) {
  const tray::Form6::ActionLetters letters{"Q", "F"};
  form.ShowRestoreCaption("Restore", letters);
  form.ShowFreeUpCaption("Free up memory &Now", "512", letters);
  form.ShowQuickCaptions({1024, 2048, 4096, 6144}, true);
  EXPECT_EQ(form.restore_menu.Caption(), "Restore\tCtrl+Alt+Q");
  EXPECT_EQ(form.free_up_menu.Caption(), "Free up memory &Now  [512 MB]\tCtrl+Alt+F");
  EXPECT_EQ(form.Quick_Defrag_Values_Menu[0].Caption(), "1024 MB  [ 12.5% ]\tCtrl+Alt+1");
  EXPECT_EQ(form.Quick_Defrag_Values_Menu[3].Caption(), "6144 MB  [ 75.0% ]\tCtrl+Alt+4");

  form.ShowRestoreCaption("Restore", std::nullopt);
  form.ShowFreeUpCaption("Free up memory &Now", "512", std::nullopt);
  form.ShowQuickCaptions({1024, 2048, 4096, 6144}, false);
  EXPECT_EQ(form.restore_menu.Caption(), "Restore");
  EXPECT_EQ(form.free_up_menu.Caption(), "Free up memory &Now  [512 MB]");
  EXPECT_EQ(form.Quick_Defrag_Values_Menu[1].Caption(), "2048 MB  [ 25.0% ]");
}

TEST_F(Form6Test, EveryEntryOfThePopupButTheSeparatorsHasAPictureOfItsOwn) {
  std::set<const ui::Canvas*> seen;
  for (const ui::MenuItem* item : form.file_menu.Items()) {
    if (item->Caption() == "-") {
      EXPECT_EQ(item->Picture(), nullptr) << item->Name();
      continue;
    }
    const ui::Canvas* picture = item->Picture();
    ASSERT_NE(picture, nullptr) << item->Name();
    EXPECT_EQ(picture->Width(), 16);
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) drawn += picture->GetPixel(x, y) != ui::Rgb(255, 255, 255);
    EXPECT_GT(drawn, 20) << item->Name() << " has an empty picture";
    EXPECT_TRUE(seen.insert(picture).second) << item->Name() << " shares its picture";
  }
}

}  // namespace
