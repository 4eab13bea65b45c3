// A shortcut added on the shortcuts page through the real open dialog and
// name dialog appears in the tray menu's shortcut entries, and the entry
// chosen from the real popup menu opens its target through the shell with
// the parameters typed in the name dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/utf.h"
#include "i18n/language_texts.h"
#include "listutil/icon_cache.h"
#include "platform/win32/win32_platform.h"
#include "support/running_program.h"
#include "tray/form6.h"
#include "tray/shortcuts/shortcuts_page.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

namespace fs = std::filesystem;
using quillon_test::FindControl;
using quillon_test::WaitFor;

std::wstring ControlNameOf(HWND window) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, L"ControlName")));
  wchar_t buffer[256] = {};
  if (atom) GlobalGetAtomNameW(atom, buffer, 256);
  return buffer;
}

// The main window's part that matters here: the shortcuts page under its
// frame, the tray form, and the two kept in step.
class ShortcutsForm : public ui::Form {
 public:
  explicit ShortcutsForm(platform::Platform& platform)
      : ui::Form("Form5"), icons(platform.icons), page_(Frame1, texts, platform, icons) {
    page_.OnShortcutsChanged = [this] { trayForm.ShowShortcutEntries(page_.TrayEntries()); };
    trayForm.OnShortcutChosen = [this](const std::string& key) { page_.OpenShortcut(key); };
  }
  tray::ShortcutsPage& Page() { return page_; }

  i18n::LanguageTexts texts;
  ui::Frame Frame1{*this, "Frame1", 4};
  tasks::IconCache icons;
  tray::Form6 trayForm;

 private:
  tray::ShortcutsPage page_;
};

// Plays the user: types `path` into this process's open dialog, takes the
// proposed name in the name dialog and types `parameters` there.
void ChooseFileAndAcceptName(const std::wstring& path, const std::wstring& parameters, bool& done) {
  const DWORD pid = GetCurrentProcessId();
  HWND dialog = nullptr;
  WaitFor([&] {
    dialog = quillon_test::FindProcessWindow(pid, [](HWND window) {
      wchar_t className[32] = {};
      GetClassNameW(window, className, 32);
      return std::wstring(className) == L"#32770" && IsWindowVisible(window);
    });
    return dialog != nullptr;
  });
  if (!dialog) return;
  // The file name box: the combo box of newer dialogs, the edit of older ones.
  if (!SetDlgItemTextW(dialog, 1148, path.c_str())) SetDlgItemTextW(dialog, 1152, path.c_str());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  HWND nameDialog = nullptr;
  WaitFor([&] {
    nameDialog = quillon_test::FindProcessWindow(
        pid, [](HWND window) { return ControlNameOf(window) == L"Description_form" && IsWindowVisible(window); });
    return nameDialog != nullptr;
  });
  if (const HWND box = nameDialog ? FindControl(nameDialog, L"Text2") : nullptr)
    SetWindowTextW(box, parameters.c_str());
  if (const HWND ok = nameDialog ? FindControl(nameDialog, L"OKButton") : nullptr) {
    PostMessageW(ok, BM_CLICK, 0, 0);
    done = true;
  }
}

class TrayShortcutsWineTest : public ::testing::Test {
 protected:
  TrayShortcutsWineTest() {
    folder = fs::temp_directory_path() / "quillon shortcut test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    target = folder / "open me.cmd";
    marker = folder / "opened.txt";
    // Writes its first argument, unquoted, beside itself.
    std::ofstream(target) << "@echo %~1>\"%~dp0opened.txt\"\r\n";
    form.Move(0, 0, 9000, 7000);
    form.Load();
    form.trayForm.Load();
    form.Page().ApplyLayout(pages::PageLayout{8800, 6600, false});
    form.Show();
  }
  ~TrayShortcutsWineTest() override {
    form.trayForm.Unload();
    form.Unload();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform platform = machine.AsPlatform();
  ShortcutsForm form{platform};
  fs::path folder, target, marker;
};

TEST_F(TrayShortcutsWineTest, AShortcutAddedOnThePageOpensFromTheTrayMenu) {
  bool answered = false;
  std::thread user(ChooseFileAndAcceptName, target.wstring(), L"\"from the tray\"", std::ref(answered));
  form.Page().AddShortcut();
  user.join();
  ASSERT_TRUE(answered);
  ASSERT_EQ(form.Page().ListView3.RowCount(), 1);
  EXPECT_EQ(form.Page().ListView3.Text(0), "open me");
  ASSERT_EQ(form.trayForm.shortcuts_menu.Items().size(), 1u);
  EXPECT_EQ(form.trayForm.shortcut1_menu.Caption(), "open me");
  EXPECT_TRUE(form.trayForm.shortcut1_menu.Enabled());

  // The entry is chosen in the real popup with the keyboard.
  std::thread keys([] {
    HWND menu = nullptr;
    WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
    for (WPARAM key : {WPARAM{VK_DOWN}, WPARAM{VK_RETURN}}) {
      PostMessageW(menu, WM_KEYDOWN, key, 0);
      PostMessageW(menu, WM_KEYUP, key, 0xC0000000);
    }
  });
  ui::CurrentBackend().PopupMenu(form.trayForm, form.trayForm.shortcuts_menu, nullptr);
  keys.join();
  ASSERT_TRUE(WaitFor([&] { return fs::exists(marker); })) << "the target ran";
  std::string written;
  WaitFor([&] {
    std::ifstream file(marker);
    std::getline(file, written);
    return !written.empty();
  });
  EXPECT_EQ(written, "from the tray") << "the parameters reach the target as typed";
}

}  // namespace
