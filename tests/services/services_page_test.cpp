// The services page: the texts the manager's numbers show as, the buttons a
// service's state allows, and the actions with their pending wait on a
// scripted service manager.
#include "services/services_page.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace services {
namespace {

using platform::ServiceStartType;
using platform::ServiceState;

// Each state maps to its word, and a value outside the enumeration, here 42, shows as Unknown.
TEST(ServiceTextsTest, StatesAndStartModesShowAsTheManagementQueryWordsThem) {
  const std::pair<ServiceState, const char*> states[] = {
      {ServiceState::Stopped, "Stopped"},           {ServiceState::StartPending, "Start Pending"},
      {ServiceState::StopPending, "Stop Pending"},  {ServiceState::Running, "Running"},
      {ServiceState::ContinuePending, "Continue Pending"}, {ServiceState::PausePending, "Pause Pending"},
      {ServiceState::Paused, "Paused"},             {static_cast<ServiceState>(42), "Unknown"}};
  for (auto [state, text] : states) {
    EXPECT_EQ(StateText(state), text);
    // The wait goes on exactly while the text ends in "Pending".
    EXPECT_EQ(IsPending(state), std::string_view(text).ends_with("Pending")) << text;
  }
  // Automatic shows as the short word Auto, and no start type as an empty text. The button lookup
  // below reads words without regard to case, so "MANUAL" gives 5, while Boot and "" give 0, which
  // stands for no button.
  const std::pair<std::optional<ServiceStartType>, const char*> modes[] = {
      {ServiceStartType::Boot, "Boot"},     {ServiceStartType::System, "System"},
      {ServiceStartType::Automatic, "Auto"}, {ServiceStartType::Manual, "Manual"},
      {ServiceStartType::Disabled, "Disabled"}, {std::nullopt, ""}};
  for (auto [mode, text] : modes) EXPECT_EQ(StartModeText(mode), text);
  // The context menu ticks the entry of the mode the row shows.
  for (auto [text, button] : {std::pair{"Auto", 4}, {"MANUAL", 5}, {"disabled", 6}, {"Boot", 0}, {"", 0}})
    EXPECT_EQ(StartModeButtonOf(text), button) << text;
}

// In these cases Start needs the Stopped state alone. Stop and Restart need the Stop control, and
// Pause needs PauseContinue as well. A Paused state adds offersResume, while pending states enable
// nothing even when controls are accepted.
TEST(ServiceTextsTest, ButtonsFollowStateAndAcceptedControls) {
  using platform::service_accepts::PauseContinue;
  using platform::service_accepts::Stop;
  // One row of the table: a state, the accepted-controls bits as the manager reports them, and the
  // buttons expected.
  struct Case {
    ServiceState state;
    std::uint32_t accepts;
    ServiceButtonState buttons;
  };
  const Case cases[] = {
      {ServiceState::Stopped, 0, {.start = true}},
      // A stopped service may still report what it accepts while running.
      {ServiceState::Stopped, Stop | PauseContinue, {.start = true}},
      {ServiceState::Running, Stop, {.stop = true, .restart = true}},
      {ServiceState::Running, Stop | PauseContinue, {.stop = true, .pause = true, .restart = true}},
      {ServiceState::Paused, Stop | PauseContinue,
       {.stop = true, .pause = true, .restart = true, .offersResume = true}},
      // A service that refuses every control can be started only when stopped.
      {ServiceState::Running, 0, {}},
      {ServiceState::StartPending, 0, {}},
      {ServiceState::StopPending, Stop | PauseContinue, {}},
  };
  // Only state and controlsAccepted are set on the record; on failure the output names the case by
  // the state's number and the bits.
  for (const Case& c : cases) {
    platform::ServiceRecord record;
    record.state = c.state;
    record.controlsAccepted = c.accepts;
    EXPECT_EQ(ButtonsFor(GetServiceCapabilities(record), c.state), c.buttons)
        << static_cast<int>(c.state) << " accepts " << c.accepts;
  }
  // A service that is gone can do nothing but be started (and that fails).
  EXPECT_EQ(GetServiceCapabilities(std::nullopt), ServiceCapabilities{});
}

// A fake machine with Alpha stopped and Beta running, a shown form whose frame holds the page, and
// a headless backend that plays clicks and runs posted work. Texts looked up by number supply the
// delete question, where # stands for the service, and the Pause and Resume captions.
class ServicesPageTest : public ::testing::Test {
 protected:
  ServicesPageTest() {
    texts.Set("443", "Delete the service # for good?");
    texts.Set("433", "Pause");
    texts.Set("435", "Resume");
    machine.services.Add("Alpha", "Alpha Service", ServiceState::Stopped).description = "The first one";
    machine.services.Add("Beta", "Beta's Service", ServiceState::Running);
    // Every pause of the wait moves the clock by its length.
    machine.os.onSleep = [this](std::chrono::milliseconds pause) { machine.system.tickCount += pause.count(); };
    // Because the sleep hook moves tickCount, a wait that would take thirty seconds ends at once
    // in these tests.
    form.Show();
    page.ApplyLayout(pages::PageLayout{7440, 6180, false});
  }

  // FindKey gives -1 when no row has the key, which the delete and hiding tests rely on.
  int RowOf(std::string_view name) const { return page.ListView4.FindKey(name); }
  // Clicks as the user does, then lets the command's result come back.
  void Press(ui::CommandButton& button) {
    // Click only starts the command, and each RunPosted delivers posted work. The assertion ends
    // the loop if nothing is left to run while the page still reports Acting.
    backend.Click(button);
    while (page.Acting()) ASSERT_TRUE(backend.RunPosted());
  }
  // The row is found by key each time, so selecting still hits the right service after the list is
  // sorted.
  void Select(std::string_view name) { backend.ClickRow(page.ListView4, RowOf(name)); }
  std::string Cell(std::string_view name, int column) const { return page.ListView4.Text(RowOf(name), column); }

  // Members are built top to bottom, so the backend and fake machine exist before the form, and
  // the platform view before the page that takes it.
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  i18n::LanguageTexts texts;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 7};
  // Its 1000 ms interval lets the hold test count three ticks in 3000 ms of advanced time.
  ui::Timer sampling{form, "Timer1", 1000, true};  // the window's own work
  platform::Platform platform = machine.AsPlatform();
  ServicesPage page{frame, texts, platform};
};

// Shown fills the list, selects row 0, puts its description in Text8 and focuses the list. The
// loop checks the columns from State on, and expected[column - 2] puts State at index 0.
TEST_F(ServicesPageTest, ListsEveryServiceAndSetsUpTheFirstOne) {
  page.Shown();
  ASSERT_EQ(page.ListView4.RowCount(), 2);
  EXPECT_EQ(page.ListView4.Text(0), "Alpha Service");
  const std::string expected[] = {"Stopped", "Manual", "Alpha", "C:\\windows\\system32\\Alpha.exe", "LocalSystem",
                                  "The first one"};
  for (int column = service_column::State; column <= service_column::Description; ++column)
    EXPECT_EQ(page.ListView4.Text(0, column), expected[column - 2]) << column;
  EXPECT_EQ(page.ListView4.SmallIcon(0), ServicesPage::kServiceImage);
  EXPECT_EQ(page.ListView4.SelectedRow(), 0);
  EXPECT_EQ(page.Text8.Text(), "The first one");
  EXPECT_TRUE(page.ServicesBtn[0].Enabled());
  EXPECT_EQ(backend.Focused(), &page.ListView4);
}

// queries counts every question the fake manager answers; re-clicking the selected row must add
// none.
TEST_F(ServicesPageTest, SelectingTheSameServiceAgainAsksTheManagerNothing) {
  page.Shown();
  Select("Beta");
  const int queries = machine.services.queries;
  Select("Beta");
  EXPECT_EQ(machine.services.queries, queries);
}

// Beta's display name has an apostrophe; the stop must still reach the manager under the name
// Beta, and the row must come back Stopped.
TEST_F(ServicesPageTest, AnApostropheInTheNameChangesNothing) {
  page.Shown();
  Select("Beta");
  EXPECT_FALSE(page.ServicesBtn[0].Enabled());
  EXPECT_TRUE(page.ServicesBtn[1].Enabled());
  EXPECT_TRUE(page.ServiceRestartBtn.Enabled());
  Press(page.ServicesBtn[1]);
  // calls records each command the manager received, as a verb followed by the service name.
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Stop Beta"});
  EXPECT_EQ(Cell("Beta", service_column::State), "Stopped");
}

// With pendingReads 3 the first reads after the start report a pending state, so the page pauses
// three times before it reads Running.
TEST_F(ServicesPageTest, ActionsWaitWhilePendingThenShowTheTrueState) {
  machine.services.pendingReads = 3;
  page.Shown();
  Select("Alpha");
  Press(page.ServicesBtn[0]);
  EXPECT_EQ(Cell("Alpha", service_column::State), "Running");
  EXPECT_EQ(machine.os.sleeps.size(), 3u) << "one pause between reads while pending";
  EXPECT_FALSE(page.ServicesBtn[0].Enabled());
  EXPECT_TRUE(page.ServicesBtn[1].Enabled());
}

// pendingReads -1 keeps every read pending. The wait stops once tickCount reaches 30000, and since
// each pause adds kPollPause, the clock ends at most one pause past the limit.
TEST_F(ServicesPageTest, AServiceThatStaysPendingIsGivenUpAfterThirtySeconds) {
  machine.services.pendingReads = -1;
  page.Shown();
  Select("Alpha");
  Press(page.ServicesBtn[0]);
  EXPECT_EQ(Cell("Alpha", service_column::State), "Start Pending");
  EXPECT_GE(machine.system.tickCount, 30000u);
  EXPECT_LE(machine.system.tickCount, 30000u + ServicesPage::kPollPause.count());
}

// A paused Beta turns button 2 into Resume in both caption and tooltip, and pressing it sends
// Continue. Once Beta runs again, the button reads Pause.
TEST_F(ServicesPageTest, PausedServiceOffersResumeAndResumes) {
  machine.services.services["Beta"].state = ServiceState::Paused;
  page.Shown();
  Select("Beta");
  EXPECT_EQ(page.ServicesBtn[2].Caption(), "Resume");
  EXPECT_EQ(page.ServicesBtn[2].ToolTipText(), "Resume");
  Press(page.ServicesBtn[2]);
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Continue Beta"});
  EXPECT_EQ(Cell("Beta", service_column::State), "Running");
  EXPECT_EQ(page.ServicesBtn[2].Caption(), "Pause");
  EXPECT_EQ(page.ServicesBtn[2].ToolTipText(), "Pause");
}

// Button 6 sets Disabled, which the menu then ticks. After the manager refuses, button 4's request
// is still sent, but the row shows the mode read back, Disabled. The calls list records the number
// sent: 4 for button 6, 2 for button 4.
TEST_F(ServicesPageTest, StartModeButtonsChangeTheModeAndARefusalShowsTheTrueOne) {
  page.Shown();
  Select("Alpha");
  Press(page.ServicesBtn[6]);
  EXPECT_EQ(Cell("Alpha", service_column::StartMode), "Disabled");
  EXPECT_EQ(page.TickedStartMode(), 6);
  machine.services.refused.insert("Alpha");
  Press(page.ServicesBtn[4]);
  EXPECT_EQ(Cell("Alpha", service_column::StartMode), "Disabled");
  EXPECT_EQ(machine.services.calls, (std::vector<std::string>{"StartType Alpha 4", "StartType Alpha 2"}));
}

// The question puts the display name in brackets where # stood and defaults to the second button,
// No. A No answer sends nothing and keeps the row, while Yes deletes the service and removes its
// row.
TEST_F(ServicesPageTest, DeleteAsksWithTheNameAndNoKeepsTheService) {
  page.Shown();
  Select("Beta");
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  Press(page.ServicesBtn[3]);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Delete the service [Beta's Service] for good?");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Question | ui::mb::YesNo | ui::mb::DefaultButton2);
  EXPECT_TRUE(machine.services.calls.empty());
  EXPECT_EQ(Cell("Beta", service_column::State), "Running");

  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  Press(page.ServicesBtn[3]);
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Delete Beta"});
  EXPECT_EQ(RowOf("Beta"), -1);
  EXPECT_EQ(page.ListView4.RowCount(), 1);
}

// Restart sends Start only after the stop's pending reads have been waited out, so both calls
// appear in that order and the row ends Running.
TEST_F(ServicesPageTest, RestartStopsThenStartsAfterTheStopFinished) {
  machine.services.pendingReads = 2;
  page.Shown();
  Select("Beta");
  Press(page.ServiceRestartBtn);
  EXPECT_EQ(machine.services.calls, (std::vector<std::string>{"Stop Beta", "Start Beta"}));
  EXPECT_EQ(Cell("Beta", service_column::State), "Running");
}

// After the stop, the buttons and the menu state are recomputed from the state read afterwards.
// Pressing the now disabled Stop adds nothing to calls.
TEST_F(ServicesPageTest, AfterAnActionTheButtonsFollowTheStateTheServiceHasNow) {
  page.Shown();
  Select("Beta");
  Press(page.ServicesBtn[1]);
  EXPECT_EQ(Cell("Beta", service_column::State), "Stopped");
  EXPECT_TRUE(page.ServicesBtn[0].Enabled());
  for (const ui::CommandButton* off : {&page.ServicesBtn[1], &page.ServicesBtn[2], &page.ServiceRestartBtn})
    EXPECT_FALSE(off->Enabled()) << off->Caption();
  EXPECT_EQ(page.MenuState(), (ServiceButtonState{.start = true}));
  Press(page.ServicesBtn[1]);
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Stop Beta"}) << "a disabled button sends nothing";
}

// A refused stop ends the restart. The message quotes the display name and adds the error text
// after a lone carriage return, while the row and buttons stay as they were.
TEST_F(ServicesPageTest, ARefusedCommandSaysWhyAndRestartGoesNoFurther) {
  page.Shown();
  Select("Beta");
  machine.services.refused.insert("Beta");
  Press(page.ServiceRestartBtn);
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Stop Beta"}) << "no start after a refused stop";
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "The service \"Beta's Service\" could not be stopped:\rAccess is denied.");
  EXPECT_EQ(Cell("Beta", service_column::State), "Running");
  EXPECT_TRUE(page.ServicesBtn[1].Enabled());
}

// If the service vanished before the command, its State and StartMode cells come back empty
// instead of keeping the old values.
TEST_F(ServicesPageTest, AServiceDeletedElsewhereShowsEmptyStateAndMode) {
  page.Shown();
  Select("Alpha");
  machine.services.services.erase("Alpha");
  Press(page.ServicesBtn[0]);
  EXPECT_EQ(Cell("Alpha", service_column::State), "");
  EXPECT_EQ(Cell("Alpha", service_column::StartMode), "");
}

// Hold blocks the manager call, and WaitForCaller returns once the call is inside, so the click
// has returned while the command is still outstanding. Advancing 3000 ms fires the 1000 ms timer
// three times.
TEST_F(ServicesPageTest, WhileTheManagerKeepsACommandTheWindowRunsAndTheResultLandsOnItsRow) {
  int ticks = 0;
  sampling.OnTimer = [&] { ++ticks; };
  page.Shown();
  backend.DoEvents();  // the filled list fits its columns
  Select("Alpha");
  machine.services.manager.Hold();
  backend.Click(page.ServicesBtn[0]);
  ASSERT_TRUE(machine.services.manager.WaitForCaller());
  // The click has returned, and the window goes on.
  backend.Advance(3000);
  EXPECT_EQ(ticks, 3);
  // While the command is outstanding, the row shows a pending state, and every action button and
  // the menu are off.
  EXPECT_EQ(Cell("Alpha", service_column::State), "Start Pending");
  for (const ui::CommandButton* button : {&page.ServicesBtn[0], &page.ServicesBtn[3], &page.ServicesBtn[4],
                                          &page.ServicesBtn[6], &page.ServiceRestartBtn})
    EXPECT_FALSE(button->Enabled()) << button->Caption();
  EXPECT_EQ(page.MenuState(), ServiceButtonState{});
  // The user picks another service and sorts the list the other way round:
  // its buttons wait too, and a second command is not started.
  Select("Beta");
  EXPECT_FALSE(page.ServicesBtn[1].Enabled());
  // ServicesBtn_Click returns false because a second command is refused while one is outstanding,
  // whichever service is selected.
  EXPECT_FALSE(page.ServicesBtn_Click(static_cast<int>(ServiceButton::Stop)));
  // After the descending sort Alpha no longer sits in row 0, so the result must find its row by
  // key, not by the index it was sent from.
  page.ListView4.SortBy(service_column::Caption, ui::SortOrder::Descending);
  ASSERT_EQ(page.ListView4.Key(0), "Beta");
  // Open releases the manager, and one RunPosted delivers the result. That updates Alpha's row and
  // then sets the buttons for the selected Beta.
  machine.services.manager.Open();
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(machine.services.calls, std::vector<std::string>{"Start Alpha"});
  EXPECT_EQ(Cell("Alpha", service_column::State), "Running");
  EXPECT_EQ(Cell("Beta", service_column::State), "Running");
  EXPECT_EQ(page.ListView4.SelectedKey(), "Beta");
  EXPECT_TRUE(page.ServicesBtn[1].Enabled()) << "Beta's buttons follow Beta again";
  EXPECT_FALSE(page.ServicesBtn[0].Enabled());
}

// The result arrives after Hidden emptied the list, so no row takes it, but the refusal is still
// shown. The next Shown must find the buttons no longer held by the finished command.
TEST_F(ServicesPageTest, AResultThatComesAfterThePageWasLeftStillTellsARefusal) {
  page.Shown();
  backend.DoEvents();  // the filled list fits its columns
  Select("Beta");
  machine.services.refused.insert("Beta");
  machine.services.manager.Hold();
  backend.Click(page.ServicesBtn[1]);
  ASSERT_TRUE(machine.services.manager.WaitForCaller());
  page.Hidden();
  machine.services.manager.Open();
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(page.ListView4.RowCount(), 0);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "The service \"Beta's Service\" could not be stopped:\rAccess is denied.");
  page.Shown();
  EXPECT_TRUE(page.ServicesBtn[0].Enabled() || page.ServicesBtn[1].Enabled()) << "the buttons work again";
}

// A machine whose services run programs of three publishers.
class ServicesPublisherTest : public ServicesPageTest {
 protected:
  // Gamma and Omega run one program with different arguments, and Delta's program is quoted and
  // followed by an argument. Beta's program is not among the three existing files. Each existing
  // file is given a trust verdict and a signer name.
  ServicesPublisherTest() {
    machine.services.Add("Gamma", "Gamma Service").path = "C:\\windows\\system32\\svchost.exe -k netsvcs";
    machine.services.Add("Delta", "Delta Service").path = "\"C:\\Program Files\\Delta\\delta.exe\" run";
    machine.services.Add("Omega", "Omega Service").path = "C:\\windows\\system32\\svchost.exe -k local";
    for (const char* file : {"C:\\windows\\system32\\Alpha.exe", "C:\\windows\\system32\\svchost.exe",
                             "C:\\Program Files\\Delta\\delta.exe"})
      machine.shellFolders.files.insert(file);
    using platform::TrustVerdict;
    machine.trust.files["C:\\windows\\system32\\svchost.exe"] = {{10, 1}, {TrustVerdict::Verified, "Microsoft Windows"}};
    machine.trust.files["C:\\Program Files\\Delta\\delta.exe"] = {{20, 1}, {TrustVerdict::Verified, "Delta Corp"}};
    // Signed with the system's name, by a chain nobody trusts.
    machine.trust.files["C:\\windows\\system32\\Alpha.exe"] = {{30, 1},
                                                                 {TrustVerdict::NotTrusted, "Microsoft Windows"}};
  }
  // Publisher checks post their answers back; this drains them, failing if nothing is posted while
  // checks remain.
  void SettleChecks() {
    while (page.CheckingPublishers()) ASSERT_TRUE(backend.RunPosted());
  }
  std::string Publisher(std::string_view name) const { return Cell(name, service_column::Publisher); }
};

// While the gate holds, the list appears with empty publishers; once it opens, each answer fills
// every row using that program. A NotTrusted verdict puts "(Not verified)" before the name. Gamma
// and Omega share one check, and mostAtOnce 1 shows the checks ran one at a time.
TEST_F(ServicesPublisherTest, EachServiceShowsItsProgramsPublisherAsTheChecksAnswer) {
  machine.trust.gate.Hold();
  page.Shown();
  ASSERT_EQ(page.ListView4.RowCount(), 5) << "the list is there before any program is checked";
  EXPECT_EQ(Publisher("Delta"), "");
  machine.trust.gate.Open();
  SettleChecks();
  EXPECT_EQ(Publisher("Gamma"), "Microsoft Windows");
  EXPECT_EQ(Publisher("Omega"), "Microsoft Windows");
  EXPECT_EQ(Publisher("Delta"), "Delta Corp") << "the program in quotes, whatever follows it";
  EXPECT_EQ(Publisher("Alpha"), "(Not verified) Microsoft Windows");
  EXPECT_EQ(Publisher("Beta"), "") << "a service whose program is missing has no publisher";
  EXPECT_EQ(machine.trust.checks.size(), 3u) << "two services of one program: one check";
  EXPECT_EQ(machine.trust.mostAtOnce, 1);

  page.Shown();
  EXPECT_EQ(Publisher("Delta"), "Delta Corp") << "a known answer shows at once";
}

// Hiding leaves out only rows whose program is Verified under the system's publisher name. A
// NotTrusted signature of that name, another publisher, or no answer keeps the row. Turning hiding
// off brings Gamma back with its known publisher.
TEST_F(ServicesPublisherTest, HidingWindowsEntriesLeavesOutTheServicesOfTheSystemsPublisher) {
  page.SetHideWindowsEntries(true);
  EXPECT_TRUE(page.HidingWindowsEntries());
  SettleChecks();
  EXPECT_EQ(RowOf("Gamma"), -1);
  EXPECT_EQ(RowOf("Omega"), -1);
  EXPECT_NE(RowOf("Alpha"), -1) << "a name alone, without a trusted chain, proves nothing";
  EXPECT_NE(RowOf("Delta"), -1);
  EXPECT_NE(RowOf("Beta"), -1) << "nothing known of its program, nothing hidden";
  page.Shown();
  EXPECT_EQ(RowOf("Gamma"), -1) << "a known answer hides the row at once";
  page.SetHideWindowsEntries(false);
  EXPECT_NE(RowOf("Gamma"), -1);
  EXPECT_EQ(Publisher("Gamma"), "Microsoft Windows");
}

// WaitForCaller confirms that one check is under way before Hidden; the programs still queued are
// then dropped, so only that check completes.
TEST_F(ServicesPublisherTest, LeavingThePageDropsTheProgramsStillWaiting) {
  machine.trust.gate.Hold();
  page.Shown();
  ASSERT_TRUE(machine.trust.gate.WaitForCaller());
  page.Hidden();
  machine.trust.gate.Open();
  SettleChecks();
  EXPECT_EQ(machine.trust.checks.size(), 1u) << "only the check under way when the page was left";
}

}  // namespace
}  // namespace services
