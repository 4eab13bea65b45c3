// The shipped skins on the real screen: the captions of the performance and
// options pages stand out from what is painted behind them, and a shipped
// skin opened in Huevane.exe and saved under a new name keeps every value.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "skins/contrast.h"
#include "support/running_program.h"
#include "support/screen_pixels.h"

namespace {

using namespace quillon_test;

// The program's settings key; TearDown removes its Skin value so a skin chosen during a test does
// not stay.
const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";
// Name of the editor's saved copy; ShippedSkins leaves it out so a copy left by an earlier run is
// not taken for a shipped skin.
const wchar_t kCopyName[] = L"WineSkinCopy";

// Every subfolder of the Skins folder except "." and "..", sorted so the order is stable; empty
// when the search cannot start.
std::vector<std::wstring> ShippedSkins() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((ProgramFolder() + L"\\Skins\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L".." && name != kCopyName)
      names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

std::wstring IniPath(const std::wstring& skin) { return ProgramFolder() + L"\\Skins\\" + skin + L"\\Colors.ini"; }

// Reads Label from the [Colors] section as an integer; a missing key gives 0, which is black.
COLORREF LabelColour(const std::wstring& skin) {
  return static_cast<COLORREF>(GetPrivateProfileIntW(L"Colors", L"Label", 0, IniPath(skin).c_str()));
}

// The contrast between `text` and the screen behind it in the window: the
// background is the mean of the pixels that differ most from the text colour
// (smoothed text edges fall between the two and are left out). 0 when the
// text colour is nowhere in the window (the text was not painted in it).
double ScreenContrast(HWND window, COLORREF text) {
  std::vector<double> luminances;
  bool textSeen = false;
  for (COLORREF pixel : ScreenPixels(window)) {
    textSeen = textSeen || Near(pixel, text, 24);
    luminances.push_back(skins::Luminance(pixel));
  }
  // No pixel within 24 of the text colour means the text was not painted there, so the caption
  // measures 0.
  if (!textSeen || luminances.empty()) return 0;
  const double t = skins::Luminance(text);
  double farthest = 0;
  // Pixels at least half the largest distance from the text count as background: text 0.1 with
  // pixels 0.1, 0.5, 0.9 gives largest 0.8, keeps 0.5 and 0.9, mean 0.7. The farthest pixel always
  // qualifies, so count is never zero.
  for (double l : luminances) farthest = std::max(farthest, std::abs(l - t));
  double sum = 0;
  int count = 0;
  for (double l : luminances)
    if (std::abs(l - t) >= farthest / 2) {
      sum += l;
      ++count;
    }
  return skins::Contrast(sum / count, t);
}

// A click that does not wait for what it starts (a modal dialog).
void PostClick(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  // The middle of the client area, packed as client coordinates into the message's lParam.
  const LPARAM point = MAKELPARAM(area.right / 2, area.bottom / 2);
  // Posted, not sent, so the test thread returns at once even when the click opens a modal dialog.
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(window, WM_LBUTTONUP, 0, point);
}

class ShippedSkinsOnScreen : public ::testing::Test {
 protected:
  void TearDown() override {
    DeleteFileW(IniPath(kCopyName).c_str());
    DeleteFileW((ProgramFolder() + L"\\Skins\\" + kCopyName + L"\\main.bmp").c_str());
    RemoveDirectoryW((ProgramFolder() + L"\\Skins\\" + kCopyName).c_str());
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Skin");
  }
};

TEST_F(ShippedSkinsOnScreen, ThePerformanceAndOptionsCaptionsStandOut) {
  const std::vector<std::wstring> skins = ShippedSkins();
  ASSERT_GE(skins.size(), 1u);
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // The skin list Combo2 is on the options page.
  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  HWND list = FindControl(main, L"Combo2");
  ASSERT_NE(list, nullptr);
  struct Page {
    int section;
    std::vector<std::wstring> captions;
  };
  // Each page's caption controls by name; not all need to be shown.
  const Page pages[] = {
      {kPerformanceSection, {L"Label3", L"Label4", L"Label5", L"Label6", L"Label7", L"Label29"}},
      {kOptionsSection, {L"Label18", L"Label22", L"Label20", L"Label23", L"Label26", L"Label27(0)", L"Label28(0)"}}};
  for (const std::wstring& skin : skins) {
    // Choosing an entry applies the skin, whose Label colour is then the text colour to look for.
    ASSERT_TRUE(ChooseEntry(list, skin)) << "listed: " << std::string(skin.begin(), skin.end());
    const COLORREF text = LabelColour(skin);
    for (const Page& page : pages) {
      ASSERT_TRUE(ShowSection(main, page.section));
      int measured = 0;
      for (const std::wstring& name : page.captions) {
        HWND caption = FindControl(main, name);
        // Hidden or empty captions paint no text and are skipped.
        if (!caption || !IsWindowVisible(caption) || WindowText(caption).empty()) continue;
        double contrast = 0;
        // The page paints itself after the click: give it a moment.
        WaitFor([&] { return (contrast = ScreenContrast(caption, text)) >= 4.5; }, 3s);
        EXPECT_GE(contrast, 4.5) << std::string(skin.begin(), skin.end()) << ", "
                                 << std::string(name.begin(), name.end());
        ++measured;
      }
      // At least three captions per page must be measured, so skipping cannot leave a page
      // untested.
      EXPECT_GE(measured, 3) << "captions shown on page " << page.section;
    }
  }
  EXPECT_TRUE(program.EndSession(main));
}

TEST_F(ShippedSkinsOnScreen, ASkinOpenedInTheEditorAndSavedAsNewKeepsEveryValue) {
  // The last skin in sorted order is opened.
  const std::wstring source = ShippedSkins().back();
  RunningProgram editor(L"Huevane.exe");
  ASSERT_TRUE(editor.Started());
  const HWND main = WaitForShownWindow(editor.Pid(), L"Huevane for Quillon Manager");
  ASSERT_NE(main, nullptr);
  HWND open = FindControl(main, L"Command3");
  ASSERT_NE(open, nullptr);
  // Command3 opens the modal "Open Skin" dialog, so the click is posted and the dialog is then
  // looked for among the editor's windows.
  PostClick(open);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    dialog = FindProcessWindow(editor.Pid(), [](HWND w) { return IsWindowVisible(w) && WindowText(w) == L"Open Skin"; });
    return dialog != nullptr;
  }, 10s));
  HWND folders = FindControl(dialog, L"Dir1");
  ASSERT_NE(folders, nullptr);
  ASSERT_TRUE(ChooseEntry(folders, source));
  // Posted for the same reason: this button closes the modal dialog.
  PostClick(FindControl(dialog, L"TarvelButton1"));
  HWND name = FindControl(main, L"Text2");
  // Text2 shows the opened skin's name once loading is done.
  ASSERT_TRUE(WaitFor([&] { return WindowText(name) == source; }, 10s)) << "the skin is open";

  // Renaming in Text2 and clicking Command2 saves under the new name; the test waits until the
  // copy's Colors.ini exists.
  SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCopyName));
  ClickAt(FindControl(main, L"Command2"));
  ASSERT_TRUE(WaitFor([&] { return GetFileAttributesW(IniPath(kCopyName).c_str()) != INVALID_FILE_ATTRIBUTES; }, 10s));

  const auto values = [](const std::wstring& skin) {
    std::map<std::wstring, std::wstring> keys;
    wchar_t section[8192] = {};
    // The buffer receives "key=value" strings, each ended by a null, with an extra null at the
    // end; the loop steps over each with wcslen + 1. Entries without "=" are ignored.
    GetPrivateProfileSectionW(L"Colors", section, 8192, IniPath(skin).c_str());
    for (const wchar_t* line = section; *line; line += wcslen(line) + 1) {
      const std::wstring entry = line;
      const std::size_t equals = entry.find(L'=');
      if (equals != std::wstring::npos) keys[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return keys;
  };
  const std::map<std::wstring, std::wstring> original = values(source);
  // At least 15 keys, so two empty or unreadable sections cannot pass as equal.
  EXPECT_GE(original.size(), 15u);
  EXPECT_EQ(values(kCopyName), original);
  PostMessageW(main, WM_CLOSE, 0, 0);
  // The editor should close without asking, because its contents were just saved.
  EXPECT_TRUE(editor.WaitForExit(10000)) << "saved: nothing to ask about on closing";
}

}  // namespace
