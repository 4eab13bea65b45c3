#pragma once
// A main window on a scripted two-processor machine whose program folder is a
// fresh temporary directory, for the tests that need files beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/main_window/form5.h"
#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

class Form5Fixture : public ::testing::Test {
 protected:
  Form5Fixture() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("quillon-") + test->test_suite_name() + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    appFolder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(appFolder);
    std::filesystem::create_directories(appFolder / "Language");
    machine.os.appFolder = appFolder.string();
    machine.system.basic = platform::BasicInformation{2};
    machine.system.processorCount = 2;
    // Counters that can be added, so no start-up box gets in the way.
    for (const char* path : {"\\Processor(0)\\% Processor Time", "\\Processor(1)\\% Processor Time"})
      machine.counters.values[path] = 0;
  }
  ~Form5Fixture() override { std::filesystem::remove_all(appFolder); }

  void ShipEnglish() {
    std::filesystem::copy_file(std::filesystem::path(QUILLON_SOURCE_DIR) / "data" / "Language" / "english.ini",
                               appFolder / "Language" / "english.ini",
                               std::filesystem::copy_options::overwrite_existing);
  }

  app::Form5& Start() {
    form = std::make_unique<app::Form5>(platformBundle);
    form->Load();
    return *form;
  }
  // Physical memory of `totalMB` with `freeMB` free, beside 12 GB of swap.
  void SetMemoryMB(std::uint64_t totalMB, std::uint64_t freeMB) {
    constexpr std::uint64_t kMB = 1024 * 1024;
    machine.system.memory = platform::MemoryStatus{40, totalMB * kMB, freeMB * kMB, 12288 * kMB, 9000 * kMB, 0, 0};
  }
  // The next sampling tick, reading `busyPercent` of CPU.
  void Tick(int busyPercent) {
    machine.system.Advance(1000, busyPercent);
    backend.Advance(backend.DueTime(form->Timer1) - backend.Now());
  }
  // Runs the window's messages while `busy`, as the results of work on other
  // threads come back.
  void RunPostedWhile(const std::function<bool()>& busy) {
    while (busy()) ASSERT_TRUE(backend.RunPosted());
  }
  // Ends the session and starts again on the same machine.
  app::Form5& Restart() {
    EXPECT_TRUE(backend.EndSession(*form));
    form.reset();
    return Start();
  }

  std::filesystem::path appFolder;
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform platformBundle = machine.AsPlatform();
  std::unique_ptr<app::Form5> form;
};
