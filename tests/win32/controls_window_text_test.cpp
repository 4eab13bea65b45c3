// The custom controls paint their texts themselves; their windows still carry
// what the user reads on them, so that screen readers and UI tests find it:
// the button's caption, the tab strip's active tab, the bar's label.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "controls/tarvel_button.h"
#include "controls/tarvel_tab.h"
#include "controls/vk_bar.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/window_peer.h"

namespace {

class CustomControlsForm final : public ui::Form {
 public:
  // Caption and positions, in twips, are set before the windows exist; SetUp's Show creates them.
  CustomControlsForm() : ui::Form("CustomControlsForm") {
    SetCaption("Custom controls under test");
    Move(1500, 1500, 9000, 6000);
    ButtonsLbl[0].Move(120, 120, 1800, 420);
    TarvelTab1.Move(120, 720, 6000, 2400);
    vkBar1.Move(120, 3300, 3000, 300);
  }

  // A control array holding the one index 0.
  ui::ControlArray<controls::TarvelButton> ButtonsLbl{*this, "ButtonsLbl", {0}};
  controls::TarvelTab TarvelTab1{*this, "TarvelTab1"};
  controls::vkBar vkBar1{*this, "vkBar1"};
};

class Win32CustomControlText : public ::testing::Test {
 protected:
  // Every test starts with the form shown and ends by unloading it.
  void SetUp() override { form.Show(); }
  void TearDown() override { form.Unload(); }

  static std::wstring TextOf(const ui::Widget& control) {
    const HWND window = ui::win32::WindowPeer::WindowOf(control);
    // One extra character for the terminating null that GetWindowTextW writes; an empty text still
    // gets a buffer of one.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Shrinks the buffer to the number of characters actually copied, which drops the null.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  ui::win32::Win32Backend backend;
  CustomControlsForm form;
};

TEST_F(Win32CustomControlText, TheButtonCarriesTheCaptionItWasGivenAfterItsWindowWasMade) {
  controls::TarvelButton& button = form.ButtonsLbl[0];
  ASSERT_NE(ui::win32::WindowPeer::WindowOf(button), nullptr);
  // Before any SetCaption, the button's caption is its control name.
  EXPECT_EQ(TextOf(button), L"ButtonsLbl") << "a new button's caption is its name";
  button.SetCaption("&Options");
  EXPECT_EQ(TextOf(button), L"&Options") << "the access mark stays, as in a standard button's text";
  button.SetCaption("Ö && Ü");
  // The UTF-8 caption arrives as wide characters, and the doubled ampersand stays doubled.
  EXPECT_EQ(TextOf(button), L"\u00D6 && \u00DC");
}

TEST_F(Win32CustomControlText, TheTabStripCarriesTheActiveTabsCaption) {
  controls::TarvelTab& strip = form.TarvelTab1;
  EXPECT_EQ(TextOf(strip), L"");
  strip.AddTabs({"Memory", "Options"});
  // Tabs count from 1, so tab 2 is "Options".
  strip.SetActiveTab(2);
  EXPECT_EQ(TextOf(strip), L"Options");
  // Renaming the active tab updates the window text at once.
  strip.SetTabCaption(2, "Settings");
  EXPECT_EQ(TextOf(strip), L"Settings");
  strip.SetActiveTab(1);
  EXPECT_EQ(TextOf(strip), L"Memory");
  strip.RemoveAllTabs();
  EXPECT_EQ(TextOf(strip), L"");
}

TEST_F(Win32CustomControlText, TheBarCarriesTheLabelItShows) {
  controls::vkBar& bar = form.vkBar1;
  bar.SetMin(0);
  bar.SetMax(100);
  bar.SetDecimals(0);
  // SetDisplayLabel takes an int, so the enum is cast.
  bar.SetDisplayLabel(static_cast<int>(controls::vkBar::Label::Percent));
  bar.SetValue(45);
  // The percent label is the value, a space and a percent sign.
  EXPECT_EQ(TextOf(bar), L"45 %");
  bar.SetMax(1024);
  bar.SetDisplayLabel(static_cast<int>(controls::vkBar::Label::ValueOfMax));
  bar.SetValue(512);
  EXPECT_EQ(TextOf(bar), L"512/1024");
  bar.SetDisplayLabel(static_cast<int>(controls::vkBar::Label::None));
  // With no label shown, the window text is empty.
  EXPECT_EQ(TextOf(bar), L"");
}

}  // namespace
