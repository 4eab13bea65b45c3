// Detached work with the mingw-w64 thread library: every worker has been let
// go before its work begins. The library keeps a record of each thread, and a
// thread that ends its work before it is let go wipes that record as it exits,
// even when a newer thread has taken it over meanwhile, which then never runs
// its own work.
#include <pthread.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "common/detached_thread.h"

namespace {

struct Tally {
  std::mutex mutex;
  std::condition_variable changed;
  int finished = 0;
  int notLetGo = 0;
};

TEST(RunDetached, EveryWorkerIsLetGoBeforeItsWorkBegins) {
  constexpr int kWorkers = 200;
  const auto tally = std::make_shared<Tally>();
  for (int i = 0; i < kWorkers; ++i) {
    common::RunDetached([tally] {
      // The library still holds its creator's handle to a thread that was
      // not let go, and answers for its name; once let go, it knows none.
      char name[16];
      const bool held = pthread_getname_np(pthread_self(), name, sizeof name) != ESRCH;
      const std::lock_guard lock(tally->mutex);
      tally->notLetGo += held ? 1 : 0;
      ++tally->finished;
      tally->changed.notify_one();
    });
  }
  std::unique_lock lock(tally->mutex);
  ASSERT_TRUE(tally->changed.wait_for(lock, std::chrono::seconds(30), [&] { return tally->finished == kWorkers; }))
      << tally->finished << " of " << kWorkers << " workers ran their work";
  EXPECT_EQ(tally->notLetGo, 0) << "workers whose work began before they were let go";
}

}  // namespace
