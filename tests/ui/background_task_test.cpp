#include "ui/background_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "platform/fake/call_gate.h"
#include "ui/headless/headless_backend.h"

namespace ui {
namespace {

using platform::fake::CallGate;

class BackgroundTaskTest : public ::testing::Test {
 protected:
  headless::HeadlessBackend backend;
  CallGate gate;
};

TEST_F(BackgroundTaskTest, TheResultIsHandedBackOnTheUserInterfaceThreadWhenMessagesRun) {
  BackgroundTask task;
  const std::thread::id uiThread = std::this_thread::get_id();
  std::optional<std::thread::id> workedOn, deliveredOn;
  int result = 0;
  ASSERT_TRUE(task.Start([&](std::stop_token) -> BackgroundTask::Completion {
    workedOn = std::this_thread::get_id();
    return [&, answer = 42] {
      deliveredOn = std::this_thread::get_id();
      result = answer;
    };
  }));
  EXPECT_TRUE(task.Running());
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(result, 42);
  EXPECT_NE(workedOn, uiThread);
  EXPECT_EQ(deliveredOn, uiThread);
  EXPECT_FALSE(task.Running());
}

TEST_F(BackgroundTaskTest, ASecondStartWhileTheFirstRunsIsRefusedUntilItsResultHasRun) {
  BackgroundTask task;
  gate.Hold();
  int finished = 0;
  auto work = [&](std::stop_token) -> BackgroundTask::Completion {
    gate.Pass();
    return [&] { ++finished; };
  };
  ASSERT_TRUE(task.Start(work));
  ASSERT_TRUE(gate.WaitForCaller());
  EXPECT_FALSE(task.Start(work));
  gate.Open();
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(task.Start(work));
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(finished, 2);
}

TEST_F(BackgroundTaskTest, CancellingStopsTheWorkAndDropsItsResult) {
  BackgroundTask task;
  gate.Hold();
  std::atomic<bool> sawStop = false;
  bool delivered = false;
  ASSERT_TRUE(task.Start([&](std::stop_token stop) -> BackgroundTask::Completion {
    sawStop = !gate.Pass(stop);
    return [&] { delivered = true; };
  }));
  ASSERT_TRUE(gate.WaitForCaller());
  task.Cancel();
  EXPECT_FALSE(task.Running());
  backend.RunPosted(std::chrono::milliseconds(200));
  EXPECT_FALSE(delivered);
  gate.Open();
  // The stop wakes the waiting call; the work saw it.
  for (int i = 0; i < 100 && !sawStop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(sawStop);
}

TEST_F(BackgroundTaskTest, DestroyingTheTaskNeverWaitsForWorkThatCannotBeInterrupted) {
  auto task = std::make_unique<BackgroundTask>();
  gate.Hold();
  bool delivered = false;
  ASSERT_TRUE(task->Start([&](std::stop_token) -> BackgroundTask::Completion {
    gate.Pass();  // deaf to the stop request
    return [&] { delivered = true; };
  }));
  ASSERT_TRUE(gate.WaitForCaller());
  task.reset();  // returns after the grace although the call still waits
  gate.Open();
  backend.RunPosted(std::chrono::milliseconds(200));
  EXPECT_FALSE(delivered);
}

TEST_F(BackgroundTaskTest, DestroyingTheTaskGivesCancelledWorkTheGraceToo) {
  // Cancelled work still uses what its owner holds (a page's machine, say)
  // until it returns: the owner's end must not run ahead of it.
  auto task = std::make_unique<BackgroundTask>();
  gate.Hold();
  std::atomic<bool> returned = false;
  ASSERT_TRUE(task->Start([&](std::stop_token) -> BackgroundTask::Completion {
    gate.Pass();
    returned = true;
    return {};
  }));
  ASSERT_TRUE(gate.WaitForCaller());
  task->Cancel();
  gate.Open();
  task.reset();
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace ui
