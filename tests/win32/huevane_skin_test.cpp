// A skin made in Huevane.exe is listed by QuillonManager.exe, which paints
// its labels in the saved colour; "None" brings the system's colours back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/running_program.h"
#include "support/screen_pixels.h"

namespace {

using namespace quillon_test;

const wchar_t kSkinName[] = L"WineRoundTrip";
const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";
// Label text in a red no system colour uses, on a pale panel.
constexpr COLORREF kLabelColour = RGB(200, 30, 40);
constexpr COLORREF kPanelColour = RGB(230, 230, 210);

std::wstring SkinFolder() { return ProgramFolder() + L"\\Skins\\" + kSkinName; }

void RemoveSkin() {
  DeleteFileW((SkinFolder() + L"\\Colors.ini").c_str());
  RemoveDirectoryW(SkinFolder().c_str());
}

// How many pixels of the window, as the screen shows it, are of `colour`
// (within a small tolerance for smoothed text).
int PixelsOf(HWND window, COLORREF colour) {
  int count = 0;
  for (COLORREF pixel : ScreenPixels(window)) count += Near(pixel, colour, 8) ? 1 : 0;
  return count;
}

void SetText(HWND box, const std::wstring& text) {
  ASSERT_NE(box, nullptr);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

class HuevaneSkin : public ::testing::Test {
 protected:
  void SetUp() override { RemoveSkin(); }
  void TearDown() override {
    RemoveSkin();
    // The next start takes the default skin again.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Skin");
  }
};

TEST_F(HuevaneSkin, ASavedSkinIsListedAndAppliedAndNoneRestoresTheSystemColours) {
  {
    RunningProgram editor(L"Huevane.exe");
    ASSERT_TRUE(editor.Started());
    const HWND main = WaitForShownWindow(editor.Pid(), L"Huevane for Quillon Manager");
    ASSERT_NE(main, nullptr);
    SetText(FindControl(main, L"Text2"), kSkinName);
    SetText(FindControl(main, L"Text1(0)"), std::to_wstring(kLabelColour));
    SetText(FindControl(main, L"Text1(1)"), std::to_wstring(kPanelColour));
    HWND save = FindControl(main, L"Command2");
    ASSERT_NE(save, nullptr);
    ClickAt(save);
    const std::wstring ini = SkinFolder() + L"\\Colors.ini";
    EXPECT_TRUE(WaitFor([&] { return GetFileAttributesW(ini.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10s));
    wchar_t label[32] = {};
    GetPrivateProfileStringW(L"Colors", L"Label", L"", label, 32, ini.c_str());
    EXPECT_EQ(std::wstring(label), std::to_wstring(kLabelColour));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(editor.WaitForExit(10000)) << "the editor ends with its window";
  }

  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // The skin list is on the options page; the caption is watched on the
  // performance page.
  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  HWND skins = FindControl(main, L"Combo2");
  ASSERT_TRUE(ShowSection(main, kPerformanceSection));
  HWND caption = FindControl(main, L"Label3");
  ASSERT_TRUE(skins && caption);
  ASSERT_TRUE(ChooseEntry(skins, kSkinName)) << "the saved skin is listed";
  EXPECT_TRUE(WaitFor([&] { return PixelsOf(caption, kLabelColour) > 0; }, 10s))
      << "the performance page's caption is painted in the saved colour";

  ASSERT_TRUE(ChooseEntry(skins, L"None"));
  // Waited for as one picture: between erasing and drawing its text, the
  // caption holds neither colour.
  EXPECT_TRUE(WaitFor(
      [&] {
        return PixelsOf(caption, kLabelColour) == 0 && PixelsOf(caption, GetSysColor(COLOR_BTNTEXT)) > 0 &&
               PixelsOf(caption, GetSysColor(COLOR_BTNFACE)) > 0;
      },
      10s))
      << "the caption is back in the system's text colour, on the system's face colour";
  EXPECT_TRUE(program.EndSession(main));
}

}  // namespace
