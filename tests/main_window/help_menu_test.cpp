// The help menu's items open the help index beside the program and the
// maker's pages on its web site, over HTTPS.
#include <gtest/gtest.h>

#include <string>

#include "tests/main_window/fixture.h"

namespace {

// Start, backend, machine and form come from Form5Fixture. Choosing the update check returns
// before the server answers, so tests pump posted messages until the answer box appears.
class HelpMenuTest : public Form5Fixture {
 protected:
  // Runs the window's messages until the check's answer box has come.
  void AnswerCome() {
    while (backend.ShownBoxes().empty()) ASSERT_TRUE(backend.RunPosted());
  }
};

TEST_F(HelpMenuTest, ItemsOpenTheIndexAndTheWebPages) {
  app::Form5& f = Start();
  struct Case {
    ui::MenuItem& item;
    std::string opened;
  };
  // Each menu item is paired with the one target it must open. The index is a path under the
  // program's folder, and the web pages are HTTPS addresses.
  const Case cases[] = {
      {f.help_file_menu, machine.os.appFolder + "\\Help\\contents.html"},
      {f.home_page_menu, "https://www.tarvel-soft.com/utilities.htm"},
      {f.get_more_slins_menu, "https://www.tarvel-soft.com/Quillonskins.htm"},
  };
  for (const Case& c : cases) {
    // Cleared per case, so the vector comparison checks that the choice opened exactly one target
    // and nothing else.
    machine.os.opened.clear();
    backend.Choose(c.item);
    EXPECT_EQ(machine.os.opened, std::vector<std::string>{c.opened}) << c.item.Caption();
  }
}

TEST_F(HelpMenuTest, CheckForUpdateAsksTheWebSiteOverHttps) {
  app::Form5& f = Start();
  // The answer is a four-byte header followed by the version text. Only a box quoting "New
  // Version: 99.0" proves that this answer was read and parsed.
  machine.web.answers["https://www.tarvel-soft.com/quillon.dat"] = std::string("\x08\x00\x04\x00", 4) + "99.0";
  // Scripted before the choice, so the box the check raises is answered with No as soon as it is
  // shown.
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Choose(f.Find_update_menu);
  AnswerCome();
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find("New Version: 99.0"), std::string::npos);
}

TEST_F(HelpMenuTest, TheStartAsksTheWebSiteOnlyWhenOnlineAndWanted) {
  // The server has this very version: the start-up check then has nothing to say.
  const std::string own = std::to_string(common::kVersionMajor) + "." + std::to_string(common::kVersionMinor);
  // The header has the same shape as the one above, with the third byte set to the length of the
  // version text. For version text "1.2", that byte is 3.
  machine.web.answers["https://www.tarvel-soft.com/quillon.dat"] =
      std::string{8, 0, static_cast<char>(own.size()), 0} + own;
  struct Case {
    bool online;
    const char* setting;
    int fetches;
  };
  // Online with checking on must fetch exactly once. Offline, or with checking off, nothing may be
  // fetched.
  for (const Case c : {Case{true, "1", 1}, Case{false, "1", 0}, Case{true, "0", 0}}) {
    machine.web.online = c.online;
    machine.web.fetches = 0;
    machine.settings.Write(common::kSettingsApplication, settings::kSettingsSection, "CheckForUpdates", c.setting);
    Start();
    // Only a start with checking on has posted work to run, and that work must exist even when the
    // check has nothing to report.
    if (std::string_view(c.setting) == "1") {
      ASSERT_TRUE(backend.RunPosted()) << "the check ends with a message, even with nothing to say";
    }
    // Destroying the window ends this start, so the next Start reads the new setting, and the
    // fetch count belongs to one start only.
    form.reset();
    EXPECT_EQ(machine.web.fetches, c.fetches) << c.online << " " << c.setting;
  }
  // Across all three cases, neither an equal version nor an unreachable server shows a box at
  // start-up.
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(HelpMenuTest, AStalledServerLeavesTheWindowWorkingAndItsEntryWaiting) {
  app::Form5& f = Start();
  // Hold keeps the server silent, so the check stays in flight while the window is inspected.
  machine.web.server.Hold();
  backend.Choose(f.Find_update_menu);
  // Waits until the request has actually reached the server before looking at the menu and cursor.
  ASSERT_TRUE(machine.web.server.WaitForCaller());
  EXPECT_FALSE(f.Find_update_menu.Enabled()) << "a second check cannot start while one waits";
  EXPECT_TRUE(ui::BusyCursor::Shown());
  // The menu's click has returned while the server is silent, and the
  // sampling goes on.
  const std::int64_t due = backend.DueTime(f.Timer1);
  Tick(50);
  EXPECT_GT(backend.DueTime(f.Timer1), due);
  machine.web.server.Open();
  AnswerCome();
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  // Once the held request is released, it is reported as a failed connection. The menu entry and
  // the cursor are then put back.
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Connection with server is not available.");
  EXPECT_TRUE(f.Find_update_menu.Enabled());
  EXPECT_FALSE(ui::BusyCursor::Shown());
}

TEST_F(HelpMenuTest, TheUpdateSiteKeyPointsTheCheckAtAnotherWebSite) {
  struct Case {
    const char* stored;
    const char* asked;
  };
  // In these cases, only an http or https origin with no path or user part, in any letter case,
  // replaces the default site. A file scheme, a path, user info or an empty host falls back to the
  // default address.
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/quillon.dat"},
      {"HTTPS://mirror.example", "HTTPS://mirror.example/quillon.dat"},
      {"file://C:/x", "https://www.tarvel-soft.com/quillon.dat"},
      {"http://host/path", "https://www.tarvel-soft.com/quillon.dat"},
      {"http://user@host", "https://www.tarvel-soft.com/quillon.dat"},
      {"https://", "https://www.tarvel-soft.com/quillon.dat"},
  };
  for (const Case& c : cases) {
    machine.settings.Write(common::kSettingsApplication, settings::kSettingsSection, settings::kUpdateSiteKey, c.stored);
    machine.web.answers.clear();
    // The answer is registered only at the address the check is expected to ask. A box quoting
    // 99.0 therefore shows that exactly that address was used.
    machine.web.answers[c.asked] = std::string("\x08\x00\x04\x00", 4) + "99.0";
    app::Form5& f = Start();
    // Clearing first makes the count below cover only the box raised by this case's check.
    backend.ClearShownBoxes();
    backend.ScriptAnswer(ui::MsgBoxResult::No);
    backend.Choose(f.Find_update_menu);
    AnswerCome();
    ASSERT_EQ(backend.ShownBoxes().size(), 1u) << c.stored;
    EXPECT_NE(backend.ShownBoxes()[0].text.find("New Version: 99.0"), std::string::npos) << c.stored;
    form.reset();
  }
}

}  // namespace
