// Services through the service control manager: a throw-away service that
// the test makes is listed, started, paused, resumed, stopped, disabled and
// deleted, and every step reads back through the manager.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "common/utf.h"
#include "platform/win32/win32_services.h"
#include "support/test_service.h"

namespace platform::win32 {
namespace {

constexpr char kName[] = "QuillonTestService";
constexpr char kDisplayName[] = "Quillon's Test Service";

// Waits until the service has left its pending state (the page does the same).
ServiceState Settled(Win32Services& services) {
  for (int poll = 0; poll < 200; ++poll) {
    const auto record = services.Query(kName);
    if (!record) return ServiceState::Unknown;
    if (record->state != ServiceState::StartPending && record->state != ServiceState::StopPending &&
        record->state != ServiceState::PausePending && record->state != ServiceState::ContinuePending)
      return record->state;
    ::Sleep(50);
  }
  return ServiceState::Unknown;
}

class Win32ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(made_.Error(), 0u) << "no service made"; }

  quillon_test::ThrowAwayService made_{common::Widen(kName), common::Widen(kDisplayName), L"Made and deleted by a test"};
  Win32Services services;
};

TEST_F(Win32ServicesTest, ListedWithItsConfiguration) {
  const auto all = services.List();
  const auto own = std::find_if(all.begin(), all.end(), [](const ServiceRecord& r) { return r.name == kName; });
  ASSERT_NE(own, all.end());
  EXPECT_EQ(own->displayName, kDisplayName);
  EXPECT_EQ(own->state, ServiceState::Stopped);
  EXPECT_EQ(own->startType, ServiceStartType::Manual);
  EXPECT_NE(own->path.find("--quillon-test-service"), std::string::npos) << own->path;
  EXPECT_EQ(own->description, "Made and deleted by a test");
  EXPECT_TRUE(own->serviceType & service_type::OwnProcess);
}

TEST_F(Win32ServicesTest, StartPauseResumeStopDisableAndDelete) {
  ASSERT_TRUE(services.Send(kName, ServiceCommand::Start)) << ::GetLastError();
  EXPECT_EQ(Settled(services), ServiceState::Running);
  const auto running = services.Query(kName);
  ASSERT_TRUE(running);
  EXPECT_TRUE(running->controlsAccepted & service_accepts::Stop);
  const quillon_test::ServiceProcess process(common::Widen(kName));
  ASSERT_TRUE(process.Found()) << "the running service has a process";
  EXPECT_TRUE(services.Send(kName, ServiceCommand::Pause));
  EXPECT_EQ(Settled(services), ServiceState::Paused);
  EXPECT_TRUE(services.Send(kName, ServiceCommand::Continue));
  EXPECT_EQ(Settled(services), ServiceState::Running);
  EXPECT_TRUE(services.Send(kName, ServiceCommand::Stop));
  EXPECT_EQ(Settled(services), ServiceState::Stopped);
  // The service reports that it stopped before its process ends, and the
  // manager keeps a deleted service listed while that process holds it.
  ASSERT_TRUE(process.WaitForEnd(std::chrono::seconds(10))) << "the stopped service's process still runs";

  ASSERT_TRUE(services.SetStartType(kName, ServiceStartType::Disabled));
  EXPECT_EQ(services.Query(kName)->startType, ServiceStartType::Disabled);
  EXPECT_FALSE(services.Send(kName, ServiceCommand::Start)) << "a disabled service does not start";

  ASSERT_TRUE(services.Delete(kName));
  EXPECT_FALSE(services.Query(kName));
}

TEST_F(Win32ServicesTest, UnknownServiceIsNone) {
  EXPECT_FALSE(services.Query("QuillonNoSuchService"));
  EXPECT_FALSE(services.Send("QuillonNoSuchService", ServiceCommand::Start));
  EXPECT_FALSE(services.Delete("QuillonNoSuchService"));
}

}  // namespace
}  // namespace platform::win32
