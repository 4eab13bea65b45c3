// The version file and what the update check makes of it: only a well-formed
// record is believed, versions compare as numbers, and the start-up check
// speaks only of a new version.
#include "listutil/update/update_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_launcher.h"
#include "ui/headless/headless_backend.h"

namespace listutil {
namespace {

std::string Record(std::uint16_t tag, std::string_view text, std::size_t length) {
  return std::string{static_cast<char>(tag & 0xFF), static_cast<char>(tag >> 8), static_cast<char>(length & 0xFF),
                     static_cast<char>(length >> 8)} +
         std::string(text);
}

TEST(VersionRecord, IsReadOnlyWhenWellFormed) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"good", Record(8, "10.1", 4), "10.1"},
      {"longer data after the record", Record(8, "10.12", 5) + "\r\nrest", "10.12"},
      {"empty", "", std::nullopt},
      {"shorter than the header", std::string("\x08\x00\x04", 3), std::nullopt},
      {"wrong tag", Record(3, "10.1", 4), std::nullopt},
      {"tag in the high byte", Record(0x0800, "10.1", 4), std::nullopt},
      {"length past the end", Record(8, "10.1", 5), std::nullopt},
      {"length far past the end", Record(8, "10.1", 0xFFFF), std::nullopt},
      {"empty text", Record(8, "", 0), std::nullopt},
      {"no dot", Record(8, "101", 3), std::nullopt},
      {"letters", Record(8, "10.1b", 5), std::nullopt},
      {"missing minor", Record(8, "10.", 3), std::nullopt},
      {"signed part", Record(8, "10.-1", 5), std::nullopt},
      {"two dots", Record(8, "1.2.3", 5), std::nullopt},
      {"a part too large", Record(8, "99999999999.1", 13), std::nullopt},
      {"a blank inside", Record(8, "10. 1", 5), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadVersionRecord(c.bytes), c.text) << c.what;
}

TEST(VersionRecord, ServerVersionsCompareAsNumbers) {
  struct Case {
    const char* server;
    UpdateFinding finding;
  };
  const ProgramVersion own{10, 1};
  const Case cases[] = {
      {"10.1", UpdateFinding::UpToDate},     {"10.01", UpdateFinding::UpToDate},
      {"10.10", UpdateFinding::NewVersion},  {"10.2", UpdateFinding::NewVersion},
      {"9.99", UpdateFinding::UpToDate},     {"11.0", UpdateFinding::NewVersion},
      {"010.1", UpdateFinding::UpToDate},    {"10.0", UpdateFinding::UpToDate},
  };
  for (const Case& c : cases) {
    const std::string text = c.server;
    const UpdateAnswer answer = JudgeVersionFile(Record(8, text, text.size()), own);
    EXPECT_EQ(answer.finding, c.finding) << c.server;
    EXPECT_EQ(answer.serverVersion, text);
  }
  EXPECT_EQ(JudgeVersionFile(std::nullopt, own).finding, UpdateFinding::NotAvailable);
  EXPECT_EQ(JudgeVersionFile(Record(3, "10.2", 4), own).finding, UpdateFinding::NoInformation);
}

class UpdateCheckTest : public ::testing::Test {
 protected:
  UpdateCheckTest() { web.online = true; }
  void ServerHas(const std::string& body) { web.answers["http://127.0.0.1:8080/quillon.dat"] = body; }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeWeb web;
  std::vector<std::string> opened;
  UpdateCheck check{web, "http://127.0.0.1:8080", {10, 1}, [this](const std::string& address) {
                      opened.push_back(address);
                    }};
};

TEST_F(UpdateCheckTest, UserCheckReportsEveryOutcome) {
  struct Case {
    const char* what;
    std::optional<std::string> body;
    std::string box;
  };
  const Case cases[] = {
      {"server down", std::nullopt, "Connection with server is not available."},
      {"same version", Record(8, "10.1", 4), "You have already the latest version of Quillon Manager"},
      {"older version", Record(8, "9.8", 3), "You have already the latest version of Quillon Manager"},
      {"malformed", Record(8, "10.1", 9), "Quillon Manager cannot tell whether a newer version is available."},
      {"an answer over the limit", Record(8, "10.2", 4) + std::string(kVersionFileLimit, ' '),
       "Connection with server is not available."},
  };
  for (const Case& c : cases) {
    web.answers.clear();
    if (c.body) ServerHas(*c.body);
    const std::size_t before = backend.ShownBoxes().size();
    check.CheckForUpdate();
    ASSERT_TRUE(backend.RunPosted()) << c.what;
    ASSERT_EQ(backend.ShownBoxes().size(), before + 1) << c.what;
    EXPECT_EQ(backend.ShownBoxes().back().text, c.box) << c.what;
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheckTest, NewVersionQuestionOpensTheHomePageOnYes) {
  ServerHas(Record(8, "10.10", 5));
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  check.CheckForUpdate();
  ASSERT_TRUE(backend.RunPosted());
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "New version of Quillon Manager is available.\r\rYour Version: 10.1\rNew Version: 10.10\r\r"
            "Would you like to download it now?");
  EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:8080/utilities.htm"});
}

TEST_F(UpdateCheckTest, StartUpReportOnlySpeaksOfANewVersion) {
  for (UpdateFinding silent : {UpdateFinding::NotAvailable, UpdateFinding::NoInformation, UpdateFinding::UpToDate})
    check.Report({silent, "10.1"}, false);
  EXPECT_TRUE(backend.ShownBoxes().empty());
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  check.Report({UpdateFinding::NewVersion, "10.2"}, false);
  EXPECT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_TRUE(opened.empty()) << "No leaves the pages closed";
}

TEST_F(UpdateCheckTest, TheUsersCheckWaitsOffTheWindowAndASecondOneIsNotStarted) {
  std::vector<bool> waiting;
  check.OnUserWaiting = [&](bool now) { waiting.push_back(now); };
  web.server.Hold();
  check.CheckForUpdate();
  ASSERT_TRUE(web.server.WaitForCaller());
  EXPECT_TRUE(check.Checking());
  EXPECT_TRUE(ui::BusyCursor::Shown());
  check.CheckForUpdate();
  check.CheckAtStart();
  web.server.Open();
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(web.fetches, 1);
  EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ui::BusyCursor::Shown());
  EXPECT_EQ(backend.ShownBoxes().size(), 1u);
}

TEST_F(UpdateCheckTest, TheUsersCheckReplacesAWaitingStartUpCheck) {
  ServerHas(Record(8, "10.1", 4));
  web.server.Hold();
  check.CheckAtStart();
  ASSERT_TRUE(web.server.WaitForCaller());
  check.CheckForUpdate();  // the start-up fetch is stopped, the user's goes on
  web.server.Open();
  ASSERT_TRUE(backend.RunPosted());
  ASSERT_EQ(backend.ShownBoxes().size(), 1u) << "the user hears of the answer once";
  EXPECT_EQ(backend.ShownBoxes()[0].text, "You have already the latest version of Quillon Manager");
}

TEST_F(UpdateCheckTest, EndingTheProgramStopsAFetchThatWaits) {
  web.server.Hold();
  auto waiting = std::make_unique<UpdateCheck>(web, "http://127.0.0.1:8080", ProgramVersion{10, 1},
                                               [](const std::string&) {});
  waiting->CheckAtStart();
  ASSERT_TRUE(web.server.WaitForCaller());
  waiting.reset();
  EXPECT_FALSE(web.server.WaitForCaller(std::chrono::milliseconds(0))) << "the stop ended the fetch";
  EXPECT_FALSE(backend.RunPosted(std::chrono::milliseconds(50)));
}

}  // namespace
}  // namespace listutil
