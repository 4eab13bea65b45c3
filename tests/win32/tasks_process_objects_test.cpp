// The modules and open registry keys of real processes: this test's own
// modules include kernel32.dll, and a registry key that a child process
// holds open is listed among the child's keys.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/ascii.h"
#include "platform/win32/win32_platform.h"
#include "support/child_process.h"
#include "listutil/icon_cache.h"
#include "tasks/process_objects_view.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

// Created under HKEY_CURRENT_USER by the key test and deleted when it ends.
constexpr wchar_t kProbeKey[] = L"Software\\Tarvel\\QuillonOpenKeyProbe";
// The path as the view's list shows it, in capitals with a leading backslash; rows are matched by
// suffix, so whatever the view shows before it does not matter.
constexpr char kProbeKeyShown[] = "\\SOFTWARE\\TARVEL\\QUILLONOPENKEYPROBE";

// Holds the four controls ProcessObjectsView takes, under the names given here.
class ViewForm : public ui::Form {
 public:
  ViewForm() : ui::Form("Form5") {}
  ui::ListView ListView6{*this, "ListView6"};
  ui::ListView ListView8{*this, "ListView8"};
  ui::ComboBox Combo6{*this, "Combo6"};
  ui::ComboBox Combo7{*this, "Combo7"};
};

// Members are built in declaration order and destroyed in reverse: bundle is read from machine,
// icons from bundle, and view from the form's controls and the bundle, so each must follow what it
// reads, and the backend outlives everything after it.
class ProcessObjectsWineTest : public ::testing::Test {
 protected:
  ProcessObjectsWineTest() {
    form.Load();
    view.AddColumns();
  }
  // True when any row's text, as Text(row) returns it, satisfies `matches`; false on an empty
  // list.
  bool Lists(const ui::ListView& list, auto&& matches) {
    for (int row = 0; row < list.RowCount(); ++row)
      if (matches(list.Text(row))) return true;
    return false;
  }

  // Lists what `id` holds, running the window's messages until the listing
  // has come back.
  void Show(DWORD id, tasks::ObjectsMode mode) {
    view.ShowProcessObjects(id, mode);
    // Up to 1000 rounds of about 10 ms, roughly ten seconds, stopping as soon as the listing is no
    // longer running.
    for (int round = 0; round < 1000 && view.Listing(); ++round) {
      ui::DoEvents();
      ::Sleep(10);
    }
    // Fails the test when the listing is still running after all rounds.
    ASSERT_FALSE(view.Listing());
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform bundle = machine.AsPlatform();
  ViewForm form;
  tasks::IconCache icons{bundle.icons};
  tasks::ProcessObjectsView view{form.ListView6, form.ListView8, form.Combo6, form.Combo7,
                                 tasks::ProcessObjectsSources{bundle.processes, bundle.processObjects, bundle.files,
                                                              icons, bundle.os.WindowsFolder()}};
};

// The fixture lists this test's own process, so kernel32.dll is there whatever the prefix holds.
TEST_F(ProcessObjectsWineTest, OwnModulesIncludeKernel32) {
  Show(::GetCurrentProcessId(), tasks::ObjectsMode::Modules);
  ASSERT_GT(form.ListView6.RowCount(), 1);
  // "\\kernel32.dll" is 13 characters, a backslash and 12 letters, so this compares each row's
  // last 13 characters regardless of case; the size check needs at least one character before the
  // backslash.
  EXPECT_TRUE(Lists(form.ListView6, [](const std::string& path) {
    return path.size() > 13 && common::EqualsIgnoringCase(path.substr(path.size() - 13), "\\kernel32.dll");
  }));
  // The first row's fifth cell (index 4) holds a size ending in " KB".
  EXPECT_TRUE(form.ListView6.Text(0, 4).ends_with(" KB"));
}

// The child never opens the key itself: the test opens it and copies the handle into the child, so
// the child holds an open key without any code of its own.
TEST_F(ProcessObjectsWineTest, AKeyAChildHoldsOpenIsListed) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kProbeKey, 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The child gets its own handle to the key, as if it had opened it.
  HANDLE inChild = nullptr;
  // DUPLICATE_SAME_ACCESS gives the child the KEY_READ access the key was opened with; inChild is
  // a handle value in the child's handle space, not this process's.
  const BOOL handedOver = ::DuplicateHandle(::GetCurrentProcess(), key, child.Handle(), &inChild, 0, FALSE,
                                            DUPLICATE_SAME_ACCESS);
  ::RegCloseKey(key);
  // The check comes after RegCloseKey so this process's own handle is closed even when the copy
  // failed.
  ASSERT_TRUE(handedOver);

  bool inTable = false;
  // The whole table is scanned; inTable turns true on any entry whose process is the child and
  // whose value equals the copied handle.
  for (const platform::SystemHandle& entry : bundle.processObjects.HandleTable())
    inTable = inTable || (entry.processId == child.Pid() &&
                          entry.handleValue == reinterpret_cast<std::uintptr_t>(inChild));
  // Without that entry the view has nothing to find, so the test stops here rather than failing.
  if (!inTable) GTEST_SKIP() << "this system's handle table does not list the child's handle";

  Show(child.Pid(), tasks::ObjectsMode::RegistryKeys);
  const auto isProbe = [](const std::string& name) { return name.ends_with(kProbeKeyShown); };
  EXPECT_TRUE(Lists(form.ListView8, isProbe));
  // The key must appear once, not once per handle or per refresh.
  int probes = 0;
  for (int row = 0; row < form.ListView8.RowCount(); ++row) probes += isProbe(form.ListView8.Text(row)) ? 1 : 0;
  EXPECT_EQ(probes, 1);

  // Since this process closed its own handle before listing, its own keys must not include the
  // probe, which shows the child's row came from the child's handle.
  Show(::GetCurrentProcessId(), tasks::ObjectsMode::RegistryKeys);
  EXPECT_FALSE(Lists(form.ListView8, isProbe)) << "this process closed its own handle";
  ::RegDeleteKeyW(HKEY_CURRENT_USER, kProbeKey);
}

}  // namespace
