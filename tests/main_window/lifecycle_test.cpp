// The main window's life: start, the sampling tick, hiding and exit, on a
// scripted machine.
#include "app/main_window/form5.h"

#include <gtest/gtest.h>

#include "common/product.h"
#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace {

using platform::fake::FakeMachine;
using ui::headless::HeadlessBackend;

// Bytes in a mebibyte; the scripted memory figures are written in MB and multiplied up.
constexpr std::uint64_t kMB = 1024 * 1024;

// Scripts a two-processor machine with fixed memory, uptime and per-processor counters. Each test
// calls Start to construct and load a fresh window on it.
class Form5Test : public ::testing::Test {
 protected:
  Form5Test() {
    machine.system.basic = platform::BasicInformation{2};
    machine.system.processorCount = 2;
    // The extra 512 KB of available memory still shows as 3000 MB on the page.
    machine.system.memory = platform::MemoryStatus{
        40, 8192 * kMB, 3000 * kMB + 512 * 1024, 12288 * kMB, 9000 * kMB, 0, 0};
    // Uptime is 26 h 5 min 3 s in milliseconds. The status bar shows it as 26:05:03, with hours
    // past 24 kept as hours.
    machine.system.tickCount = (26 * 3600 + 5 * 60 + 3) * 1000ull;
    // Both counters sit half-way between integers, so the bars show how rounding goes.
    machine.counters.values["\\Processor(0)\\% Processor Time"] = 12.5;
    machine.counters.values["\\Processor(1)\\% Processor Time"] = 13.5;
  }

  app::Form5& Start() {
    // Reassigning form destroys any earlier window. Load runs the start-up, including the first
    // sampling tick.
    form = std::make_unique<app::Form5>(platformBundle);
    form->Load();
    return *form;
  }

  HeadlessBackend backend;
  FakeMachine machine;
  // Declared after machine, so the bundle is made from an already scripted machine.
  platform::Platform platformBundle = machine.AsPlatform();
  std::unique_ptr<app::Form5> form;
};

TEST_F(Form5Test, StartShowsTheSampledPerformancePage) {
  app::Form5& f = Start();
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.State().LoadComplete);
  EXPECT_FALSE(backend.QuitRequested());
  EXPECT_EQ(f.Caption(), " Quillon Manager  v" + std::to_string(common::kVersionMajor) + "." +
                             std::to_string(common::kVersionMinor));
  EXPECT_EQ(ui::AppTitle(), f.Caption());
  EXPECT_TRUE(backend.ShownBoxes().empty());
  // The management service is connected at its first use, once.
  EXPECT_TRUE(machine.wmi.namespacesConnected.empty());
  EXPECT_NE(f.WmiService(), nullptr);
  // Repeated calls return the same pointer, and the list that follows shows a single connection.
  EXPECT_EQ(f.WmiService(), f.WmiService());
  EXPECT_EQ(machine.wmi.namespacesConnected, std::vector<std::string>{"root\\CIMV2"});

  // Update period: 2 s by default, the combo holds 0.5 and 1..60.
  EXPECT_EQ(f.Options.Combo3.ListCount(), 61);
  EXPECT_EQ(f.Options.Combo3.Text(), "2");
  // The 2 s default becomes a 2000 ms interval on all three timers.
  for (ui::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer3}) EXPECT_EQ(timer->Interval(), 2000);
  EXPECT_TRUE(f.Timer1.Enabled());
  EXPECT_FALSE(f.Timer2.Enabled());

  // The first tick ran at load.
  EXPECT_EQ(f.State().TotalMemoryMB, 8192);
  EXPECT_EQ(f.Performance.Label15[0].Caption(), "8192 MB");
  EXPECT_EQ(f.Performance.Label15[1].Caption(), "3000 MB");
  EXPECT_EQ(f.Performance.vkBar1[1].Max(), 8192);
  EXPECT_EQ(f.Performance.vkBar1[1].Value(), 8192 - 3000);
  EXPECT_EQ(f.Performance.Label16[0].Caption(), "12288 MB");
  // The swap in use is the total minus the available: 12288 - 9000 = 3288.
  EXPECT_EQ(f.Performance.Label16[1].Caption(), "3288 MB") << "the swap in use, as the bar beside it shows";
  EXPECT_EQ(f.Performance.vkBar1[2].Max(), 12288);
  EXPECT_EQ(f.Performance.vkBar1[2].Value(), 12288 - 9000);
  EXPECT_EQ(f.Performance.Label21[0].Caption(), "8192");
  EXPECT_EQ(f.Performance.Label21[5].Caption(), "12288");
  EXPECT_EQ(f.Performance.vkBar1[0].Value(), 12) << "12.5 rounds half to even";
  // 13.5 rounds to the even 14, the opposite direction from 12.5.
  EXPECT_EQ(f.Performance.vkBar1[4].Value(), 14);
  EXPECT_EQ(f.StatusLbl[0].Caption(), "  26:05:03");
  // At(0) is the newest sample: used memory 8192 - 3000 = 5192 MB.
  EXPECT_EQ(f.Histories.MemoryHistory.At(0), 8192 - 3000);
  EXPECT_EQ(f.Histories.SwapHistory.At(0), 12288 - 9000);
  EXPECT_EQ(f.Histories.CpuHistory.Last(), 68) << "2000 twips of graph width";
}

TEST_F(Form5Test, TicksFollowTheUpdatePeriodAndSampleTheMachine) {
  app::Form5& f = Start();
  machine.system.Advance(2000, 30);
  machine.system.memory->availPhys = 1000 * kMB;
  // Advancing one period fires the tick once. The new sample takes At(0), and the load-time sample
  // moves to At(1).
  backend.Advance(2000);
  EXPECT_EQ(f.CpuUsage, 30);
  EXPECT_EQ(f.Histories.CpuHistory.At(0), 30);
  EXPECT_EQ(f.Performance.Label15[1].Caption(), "1000 MB");
  EXPECT_EQ(f.Histories.MemoryHistory.At(1), 8192 - 3000);
  EXPECT_EQ(f.Histories.MemoryHistory.At(0), 8192 - 1000);
  EXPECT_TRUE(f.Timer1.Enabled()) << "the tick enables its timer again at its end";

  // Choosing 0.5 s sets every interval and samples at once.
  const int memoryReads = machine.system.memoryQueries;
  backend.Select(f.Options.Combo3, 0);
  EXPECT_EQ(f.Options.UpdatePeriod(), 0.5);
  for (ui::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer3}) EXPECT_EQ(timer->Interval(), 500);
  // More memory queries than before show that choosing a period samples at once rather than
  // waiting for the next tick.
  EXPECT_GT(machine.system.memoryQueries, memoryReads);
  // The timer restarts from now with the new 500 ms period.
  EXPECT_EQ(backend.DueTime(f.Timer1), backend.Now() + 500);
}

TEST_F(Form5Test, ATickWhileLoadingDoesNothingAndLeavesTheTimerOn) {
  // A stored maximized window is laid out while the settings load, and the
  // layout asks for a tick: only the tick at the end of loading samples.
  machine.settings.Write("Tarvel", "Quillon Manager", "FormState", "1");
  app::Form5& f = Start();
  // The layout ran during loading, but only the tick at its end sampled, so At(1) is still zero.
  EXPECT_EQ(f.AppliedLayout(), app::Layout::Maximized);
  EXPECT_GT(f.Histories.MemoryHistory.At(0), 0);
  EXPECT_EQ(f.Histories.MemoryHistory.At(1), 0);
  EXPECT_TRUE(f.Timer1.Enabled());
}

TEST_F(Form5Test, AHiddenWindowStillSamplesButLeavesItsBarsAlone) {
  app::Form5& f = Start();
  // The collect count tells whether the per-processor bars read their counters on a tick.
  const int shownCollects = machine.counters.collects;
  backend.Advance(2000);
  EXPECT_EQ(machine.counters.collects, shownCollects + 1) << "the processor bars read their counters";
  EXPECT_FALSE(backend.CloseBox(f)) << "the close box only hides";
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.State().UiUpdatesEnabled);
  EXPECT_TRUE(f.IsLoaded());
  // Canvas syncs of the memory bar are counted, so any redraw while hidden would change the count.
  const int barWrites = backend.SyncCount(f.Performance.vkBar1[1], ui::Prop::Canvas);
  machine.system.memory->availPhys = 500 * kMB;
  backend.Advance(2000);
  EXPECT_EQ(f.Histories.MemoryHistory.At(0), 8192 - 500);
  // The history takes the 500 MB sample while the bar keeps the value from when it was last shown.
  EXPECT_EQ(f.Performance.vkBar1[1].Value(), 8192 - 3000);
  EXPECT_EQ(backend.SyncCount(f.Performance.vkBar1[1], ui::Prop::Canvas), barWrites);
  EXPECT_EQ(machine.counters.collects, shownCollects + 1) << "no bar shows the per-processor counters";
  EXPECT_FALSE(backend.QuitRequested());
}

TEST_F(Form5Test, ExitStopsTheTimersAndEndsTheProgram) {
  app::Form5& f = Start();
  backend.Choose(f.exit_menu);
  EXPECT_TRUE(f.State().ExitRequested);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(backend.QuitRequested());
  for (ui::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer4, &f.Timer5}) EXPECT_FALSE(timer->Enabled());
  const int reads = machine.system.memoryQueries;
  // Ten seconds is five default periods, and no memory read may happen in any of them.
  backend.Advance(10000);
  EXPECT_EQ(machine.system.memoryQueries, reads) << "nothing samples after exit";
}

// A page that refreshes itself on a timer of its own stops it at exit.
class ExitFromTimedPageTest : public Form5Test, public ::testing::WithParamInterface<app::Section> {};

TEST_P(ExitFromTimedPageTest, ExitStopsTheShownPagesTimer) {
  app::Form5& f = Start();
  // Each chosen page runs Timer2 or Timer4 while it is shown, as the assertion checks before
  // exiting.
  f.ShowSection(static_cast<int>(GetParam()));
  ASSERT_TRUE(f.Timer2.Enabled() || f.Timer4.Enabled());
  backend.Choose(f.exit_menu);
  for (ui::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer4, &f.Timer5}) EXPECT_FALSE(timer->Enabled());
}

INSTANTIATE_TEST_SUITE_P(TimedPages, ExitFromTimedPageTest,
                         ::testing::Values(app::Section::Drives, app::Section::TaskManager,
                                           app::Section::Connections));

TEST_F(Form5Test, TheEndOfTheSessionUnloadsWithoutAnExitCommand) {
  app::Form5& f = Start();
  EXPECT_TRUE(backend.EndSession(f));
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(backend.QuitRequested());
  // The sampling timer stops although the exit menu was never chosen.
  EXPECT_FALSE(f.Timer1.Enabled());
}

TEST_F(Form5Test, ExitFromAHandlerWhilePendingMessagesRunIsSafe) {
  app::Form5& f = Start();
  // The exit arrives while another handler lets pending messages run.
  backend.Post([&] { backend.Choose(f.exit_menu); });
  f.Timer3.OnTimer = [&] {
    ui::DoEvents();
    // The window's peer outlives the handler that pumped messages, so the caption write that
    // follows still has a control to land on.
    EXPECT_NE(f.GetPeer(), nullptr) << "windows stay until the handler returns";
    f.Performance.Label8.SetCaption("late write");
  };
  backend.Advance(2000);
  // Once the handler has returned, the unload completes and the peer is gone.
  EXPECT_EQ(f.GetPeer(), nullptr);
  EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(Form5Test, ASecondInstanceEndsSilently) {
  machine.os.otherInstanceRunning = true;
  app::Form5& f = Start();
  // The refused start stops before any window work. Nothing is shown, and no management service is
  // connected, yet quitting is still requested.
  EXPECT_TRUE(f.StartRefused());
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(backend.ShownBoxes().empty());
  EXPECT_TRUE(backend.QuitRequested());
  EXPECT_TRUE(machine.wmi.namespacesConnected.empty());
}

TEST_F(Form5Test, AUserWithoutAdministratorRightsIsToldAndTheProgramEnds) {
  machine.os.admin = false;
  app::Form5& f = Start();
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  const auto& box = backend.ShownBoxes()[0];
  EXPECT_EQ(box.title, "Run Program with Administrator Rights");
  EXPECT_EQ(box.text, "Quillon Manager needs administrator's rights to run correctly.\rThe program will exit now.");
  EXPECT_EQ(box.style, ui::mb::Critical);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(Form5Test, AnAdministratorTestThatCannotBeMadeLetsTheStartGoOn) {
  // When the rights cannot be determined, the start goes on as it does for an administrator.
  machine.os.admin = std::nullopt;
  EXPECT_TRUE(Start().Visible());
}

TEST_F(Form5Test, WindowsTwoThousandDisablesTheConnectionsSection) {
  machine.os.version = 0x08930005;  // 5.0.2195
  // ButtonsLbl[10] is the button of the Connections section, disabled on this version.
  EXPECT_FALSE(Start().ButtonsLbl[10].Enabled());
}

TEST_F(Form5Test, OneProcessorShowsOneWideBar) {
  machine.system.basic = platform::BasicInformation{1};
  machine.system.processorCount = 1;
  app::Form5& f = Start();
  EXPECT_EQ(f.State().CpuCount, 1);
  EXPECT_TRUE(f.Performance.vkBar1[0].Visible());
  for (int bar : {4, 6, 7}) EXPECT_FALSE(f.Performance.vkBar1[bar].Visible()) << bar;
  // Alone in its row, the bar reaches to 240 twips before the CPU scale.
  EXPECT_EQ(f.Performance.vkBar1[0].Left() + f.Performance.vkBar1[0].Width(), f.Performance.Label21[7].Left() - 240);
}

TEST_F(Form5Test, MissingProcessorCountersAreReportedAndReadZero) {
  // With no counter values the query fails during loading. One box reports it, the bar reads 0,
  // and the window still opens.
  machine.counters.values.clear();
  app::Form5& f = Start();
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "CPU usage query failed!");
  EXPECT_EQ(f.Performance.vkBar1[0].Value(), 0);
  EXPECT_TRUE(f.Visible());
}

}  // namespace
