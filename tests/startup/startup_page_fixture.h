#pragma once
// The startup page in a form of its own on a scripted machine, for the tests
// of its lists.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/fake/fake_platform.h"
#include "startup/startup_page.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace startup {

inline constexpr const char* kRunPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class StartupPageFixture : public ::testing::Test {
 protected:
  // The shown position of the row whose first column reads `name`, -1 when none does.
  int RowOf(std::string_view name) const {
    for (int row = 0; row < page.ListView5.RowCount(); ++row)
      if (page.ListView5.Text(row) == name) return row;
    return -1;
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform platform = machine.AsPlatform();
  i18n::LanguageTexts texts;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 5};
  tasks::IconCache icons{machine.icons};
  StartupPage page{frame, texts, platform, icons};
};

}  // namespace startup
