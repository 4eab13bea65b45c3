// QuillonManager.exe keeps its preferences in the registry where earlier
// installations kept them, and starts with Windows through the Run value.
// clang-format off
#include <winsock2.h>
#include <ws2ipdef.h>
#include <windows.h>
#include <iphlpapi.h>
#include <netioapi.h>
// clang-format on

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/running_program.h"
#include "support/x_input.h"

namespace {

using namespace quillon_test;

const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::optional<std::wstring> ReadValue(const wchar_t* key, const wchar_t* name) {
  wchar_t data[1024] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(data);
}

void WriteValue(const wchar_t* name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::string Narrow(const std::optional<std::wstring>& text) {
  return text ? std::string(text->begin(), text->end()) : std::string("(missing)");
}

// The entry a drop-down list shows.
std::string ComboText(HWND combo) {
  const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return "(none)";
  wchar_t text[256] = {};
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return Narrow(std::wstring(text));
}

class QuillonManagerSettings : public ::testing::Test {
 protected:
  void SetUp() override { Forget(); }
  // The Run value would start the program at the prefix's next boot and hold
  // the single-instance claim against the tests that follow.
  void TearDown() override { Forget(); }
  static void Forget() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Quillon Manager");
  }

  // Starts the program, lets `act` work on its main window, then ends the
  // session the way Windows does at log-off.
  void RunOnce(const std::function<void(HWND)>& act = {}) {
    RunningProgram program;
    HWND main = program.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    if (act) act(main);
    ASSERT_TRUE(program.EndSession(main));
  }
};

TEST_F(QuillonManagerSettings, AnEmptyStoreIsFilledWithTheDefaultsAtTheEndOfTheSession) {
  RunOnce();
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"SECONDS_FOR_UPDATE", L"2"}, {L"GRAFHMA_STYLE", L"True"}, {L"StartMinimized", L"0"},
      {L"StartonWindowsStartUp", L"1"}, {L"ShowCPUIcon", L"1"}, {L"ShowRAMIcon", L"1"},
      {L"ShowCPUIcon_FORE", L"8454143"}, {L"ShowCPUIcon_BACK", L"0"}, {L"ShowRAMIcon_FORE", L"8454016"},
      {L"ShowRAMIcon_BACK", L"0"}, {L"ShowGraphicalIcons", L"0"}, {L"SHOW_MONITOR", L"False"},
      {L"Left", L"480"}, {L"Top", L"480"}, {L"FormState", L"0"},
      {L"CheckForUpdates", L"1"}, {L"EnableRAM", L"1"}, {L"VesrinPassword", L""}, {L"ShowPopUp", L"1"},
      {L"PlaySound", L"1"}, {L"ActionKeys", L"1"}, {L"KeyHookForRestore", L"82"}, {L"KeyHookForDefrag", L"68"},
      {L"EnableEveryMinutes", L"0"}, {L"EveryMinutes", L"60"}, {L"DefragIfCPUless", L"1"}, {L"CPUlessValue", L"5"},
      {L"TrimForRules", L"0"}, {L"Skin", L"Default"}, {L"Language", L"english"}};
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(Narrow(ReadValue(kSettingsKey, name)), Narrow(std::wstring(value))) << Narrow(std::wstring(name));
  }
  const auto sound = ReadValue(kSettingsKey, L"SoundFile");
  ASSERT_TRUE(sound.has_value());
  EXPECT_NE(sound->find(L"\\optimize.wav"), std::wstring::npos);
  for (const wchar_t* computed : {L"LimitFreeMemory", L"FreeUpMemory", L"FreeUpEveryMinutes"}) {
    EXPECT_GT(std::stoi(ReadValue(kSettingsKey, computed).value_or(L"0")), 0) << Narrow(std::wstring(computed));
  }
  const auto run = ReadValue(kRunKey, L"Quillon Manager");
  ASSERT_TRUE(run.has_value()) << "start with Windows is on for a fresh user";
  EXPECT_EQ(run->front(), L'"');
  EXPECT_NE(run->find(L"\\QuillonManager.exe\""), std::wstring::npos) << Narrow(run);
}

TEST_F(QuillonManagerSettings, ValuesChangedInTheRegistryAreAppliedAtTheNextStart) {
  RunOnce();
  WriteValue(L"SECONDS_FOR_UPDATE", L"5");
  WriteValue(L"GRAFHMA_STYLE", L"False");
  RunOnce([](HWND main) {
    ASSERT_TRUE(ShowSection(main, kOptionsSection));
    EXPECT_EQ(ComboText(FindControl(main, L"Combo3")), "5");
    EXPECT_EQ(ComboText(FindControl(main, L"Combo4")), "Lines");
  });
  EXPECT_EQ(Narrow(ReadValue(kSettingsKey, L"SECONDS_FOR_UPDATE")), "5");
  EXPECT_EQ(Narrow(ReadValue(kSettingsKey, L"GRAFHMA_STYLE")), "False");
}

TEST_F(QuillonManagerSettings, TheRunValueFollowsTheStartWithWindowsOption) {
  const auto clickStartOption = [](HWND main) {
    ASSERT_TRUE(ShowSection(main, kOptionsSection));
    HWND box = FindControl(main, L"Check4(0)");
    ASSERT_NE(box, nullptr);
    SendMessageW(box, BM_CLICK, 0, 0);
  };
  RunOnce(clickStartOption);
  EXPECT_FALSE(ReadValue(kRunKey, L"Quillon Manager").has_value()) << "switched off: the value is deleted";
  EXPECT_EQ(Narrow(ReadValue(kSettingsKey, L"StartonWindowsStartUp")), "0");
  RunOnce(clickStartOption);
  EXPECT_TRUE(ReadValue(kRunKey, L"Quillon Manager").has_value()) << "switched on again: the value is back";
}

// A box ticked with the mouse is in the store at once, while the program
// runs: a process killed from here on keeps it. (The test does not kill it:
// a killed program leaves its windows' global name atoms behind, which the
// form kit's tests that follow look for.)
TEST_F(QuillonManagerSettings, AnOptionTickedWithTheMouseIsInTheStoreAtOnce) {
  if (!XKeysAvailable()) GTEST_SKIP() << "clicks through the X server need Wine and xdotool";
  RunningProgram program;
  const HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(ReadValue(kRunKey, L"Quillon Manager").has_value()) << "start with Windows is on from the first start";
  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  const HWND box = FindControl(main, L"Check4(1)");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(box) != FALSE; }));
  RECT place{};
  GetWindowRect(box, &place);
  ASSERT_TRUE(ClickXAt((place.left + place.right) / 2, (place.top + place.bottom) / 2));
  EXPECT_TRUE(WaitFor([] { return ReadValue(kSettingsKey, L"StartMinimized") == std::wstring(L"1"); }, 5s))
      << "start minimized is in the store before any exit";
  ASSERT_TRUE(program.EndSession(main));
}

// Without a stored choice the network page opens on an interface that is up
// and not the loopback, where the machine has one.
TEST_F(QuillonManagerSettings, TheNetworkPageOpensOnARealInterface) {
  MIB_IF_TABLE2* table = nullptr;
  ASSERT_EQ(GetIfTable2(&table), static_cast<DWORD>(NO_ERROR));
  int firstReal = 0;
  for (ULONG i = 0; i < table->NumEntries && firstReal == 0; ++i)
    if (table->Table[i].OperStatus == IfOperStatusUp && table->Table[i].Type != IF_TYPE_SOFTWARE_LOOPBACK)
      firstReal = static_cast<int>(i) + 1;
  FreeMibTable(table);
  if (firstReal == 0) GTEST_SKIP() << "this machine has no interface but the loopback that is up";
  RunOnce();
  EXPECT_EQ(Narrow(ReadValue(kSettingsKey, L"Cur_Index_Adapter")), std::to_string(firstReal));
}

}  // namespace
