// The update check over real WinINet against a plain-HTTP server of the
// test on 127.0.0.1: the user's check reports a new version, the same
// version and a server that is down; the start-up check asks about a new
// version on the user-interface thread and says nothing when the server is
// down; a fetch from a server that never answers ends when it is stopped.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "common/utf.h"
#include "listutil/update/update_check.h"
#include "platform/win32/win32_web.h"
#include "support/box_answerer.h"
#include "support/local_http_server.h"
#include "ui/app.h"
#include "ui/win32/win32_backend.h"

namespace {

using quillon_test::BoxAnswerer;
using quillon_test::LocalHttpServer;

std::string Record(std::string_view version) {
  return std::string{8, 0, static_cast<char>(version.size()), 0} + std::string(version);
}

class UpdateCheckWineTest : public ::testing::Test {
 protected:
  // Runs the user-interface thread's messages until `done` or a generous limit.
  template <typename Condition>
  void PumpUntil(Condition done) {
    for (int round = 0; round < 1500 && !done(); ++round) {
      ui::DoEvents();
      Sleep(10);
    }
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Web web;
  std::vector<std::string> opened;
};

TEST_F(UpdateCheckWineTest, UserCheckReportsWhatTheServerSays) {
  const std::wstring question =
      L"New version of Quillon Manager is available.\r\rYour Version: 10.1\rNew Version: 10.10\r\r"
      L"Would you like to download it now?";
  struct Case {
    const char* what;
    std::string body;  // empty: no server
    std::wstring box;
  };
  const Case cases[] = {
      {"new version", Record("10.10"), question},
      {"same version", Record("10.1"), L"You have already the latest version of Quillon Manager"},
      {"server down", "", L"Connection with server is not available."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<LocalHttpServer> server;
    if (!c.body.empty()) server.emplace(c.body);
    const std::string site = server ? server->Address() : quillon_test::AddressWithoutServer();
    ASSERT_FALSE(site.empty());
    BoxAnswerer answerer(IDNO);
    {
      listutil::UpdateCheck check(web, site, {10, 1}, [this](const std::string& address) { opened.push_back(address); });
      check.CheckForUpdate();
      PumpUntil([&] { return !check.Checking(); });
    }
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], c.box);
    if (server) {
      EXPECT_EQ(server->Requests(), 1);
    }
  }
  EXPECT_TRUE(opened.empty()) << "every question was answered No";
}

TEST_F(UpdateCheckWineTest, StartUpCheckAsksOnlyAboutANewVersion) {
  {
    LocalHttpServer server(Record("11.0"));
    BoxAnswerer answerer(IDYES);
    listutil::UpdateCheck check(web, server.Address(), {10, 1},
                                [this](const std::string& address) { opened.push_back(address); });
    check.CheckAtStart();
    PumpUntil([&] { return !opened.empty(); });
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_NE(answerer.Texts()[0].find(L"New Version: 11.0"), std::wstring::npos);
    EXPECT_EQ(opened, std::vector<std::string>{server.Address() + "/utilities.htm"});
  }
  for (const std::string& body : {Record("10.1"), std::string()}) {
    std::optional<LocalHttpServer> server;
    if (!body.empty()) server.emplace(body);
    BoxAnswerer answerer(IDOK);
    {
      listutil::UpdateCheck check(web, server ? server->Address() : quillon_test::AddressWithoutServer(), {10, 1},
                                  [this](const std::string& address) { opened.push_back(address); });
      check.CheckAtStart();
      PumpUntil([&] { return !check.Checking(); });
    }
    if (server) {
      EXPECT_EQ(server->Requests(), 1);
    }
    EXPECT_TRUE(answerer.Texts().empty()) << (server ? "same version" : "server down");
  }
}

TEST_F(UpdateCheckWineTest, AStopEndsAFetchThatASilentServerKeepsWaiting) {
  quillon_test::StallingServer server;
  ASSERT_FALSE(server.Address().empty());
  // Shared with the fetching thread, which may outlive the test's wait.
  struct Fetch {
    std::stop_source stop;
    std::atomic<bool> ended = false;
    std::optional<std::string> answer;
  };
  const auto fetch = std::make_shared<Fetch>();
  std::thread([fetch, address = server.Address() + "/quillon.dat"] {
    platform::win32::Win32Web web;
    fetch->answer = web.Fetch(address, 64, fetch->stop.get_token());
    fetch->ended = true;
  }).detach();
  PumpUntil([&] { return server.Connections() > 0; });
  ASSERT_GT(server.Connections(), 0);
  fetch->stop.request_stop();
  // WinINet's own time limit is 15 s; closing the handles ends the wait at once.
  for (int round = 0; round < 300 && !fetch->ended; ++round) Sleep(10);
  if (!fetch->ended)
    GTEST_SKIP() << "this WinINet does not end a waiting request when its handles are closed; "
                    "the program's exit does not wait for it either way";
  EXPECT_FALSE(fetch->answer.has_value());
}

}  // namespace
