// The progress window of a memory optimization run.
#include "optimizer/form2.h"

#include <gtest/gtest.h>

#include "ui/headless/headless_backend.h"

namespace {

// ModelForm plays the main window whose bar look Form2 copies; the three colours set on its vkBar1
// are the ones expected back on Form2's own bar.
class ModelForm : public ui::Form {
 public:
  ModelForm() : ui::Form("Form5") {}
  controls::vkBar bar{*this, "vkBar1", 0};
};

TEST(Form2Test, ShowsTheRunCentredInTheMainWindowsLook) {
  ui::headless::HeadlessBackend backend;
  ModelForm main;
  main.bar.SetBackColorBottom(ui::Rgb(1, 2, 3));
  main.bar.SetLeftColor(ui::Rgb(4, 5, 6));
  main.bar.SetForeColor(ui::Rgb(7, 8, 9));
  optimizer::Form2 form;

  // The last argument is the block count, so the bar runs from 0 to 3 and starts empty; the
  // caption joins title and message with two line breaks.
  form.ShowRun("Quillon Manager", "Freeing memory...", ui::Rgb(10, 10, 10), ui::Rgb(200, 0, 0), main.bar, 3);
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Label1.Caption(), "Quillon Manager\r\n\r\nFreeing memory...");
  EXPECT_EQ(form.Label1.ForeColor(), ui::Rgb(200, 0, 0));
  EXPECT_EQ(form.BackColor(), ui::Rgb(10, 10, 10));
  EXPECT_EQ(form.vkBar1.BackColorBottom(), ui::Rgb(1, 2, 3));
  EXPECT_EQ(form.vkBar1.LeftColor(), ui::Rgb(4, 5, 6));
  EXPECT_EQ(form.vkBar1.ForeColor(), ui::Rgb(7, 8, 9));
  EXPECT_EQ(form.vkBar1.Min(), 0);
  EXPECT_EQ(form.vkBar1.Max(), 3);
  EXPECT_EQ(form.vkBar1.Value(), 0);
  EXPECT_EQ(form.vkBar1.Decimals(), 0);
  // Centring uses integer division on a 1280 by 1024 screen at 15 units a pixel: (19200 - 5070) /
  // 2 = 7065 left and (15360 - 2295) / 2 = 6532 top, the half dropped.
  EXPECT_EQ(form.Left(), (1280 * 15 - 5070) / 2);
  EXPECT_EQ(form.Top(), (1024 * 15 - 2295) / 2);
  EXPECT_FALSE(form.Enabled()) << "the window takes no input";
  EXPECT_FALSE(form.Style().activateOnShow) << "a run started by a rule leaves the keyboard where it is";
  EXPECT_FALSE(form.Style().moveable);
  EXPECT_FALSE(form.Style().showInTaskbar);
  EXPECT_TRUE(form.TopMost()) << "on top although it is never activated";

  form.SetStep(2);
  // Step 2 of a bar reaching 3 is 66.7 %, shown as 67 because Decimals is 0.
  EXPECT_EQ(form.vkBar1.LabelText(), "67 %");
}

}  // namespace
