// A row is one thing in every order: on every list page, sorted by any
// column either way and then rebuilt (F5, leaving the page and coming back,
// an action that changes the sort column), each row's cells still belong to
// one item, and an action reaches the item that the selected row shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/service_texts.h"
#include "tests/main_window/fixture.h"

namespace {

namespace root = platform::registry_root;
using platform::ServiceStartType;
using platform::ServiceState;

constexpr int kF5 = 116;
constexpr const char* kRunPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kServicesPath = "SYSTEM\\CurrentControlSet\\Services";

// Each item carries one of these words in every cell that names it; the
// words sort in another order than the items are listed, and so do the
// other columns, so that every sort moves rows about.
const std::vector<std::string> kWords = {"kilo", "alpha", "hotel", "delta", "juliet", "bravo"};

platform::RegistryValue Number(std::string name, std::size_t value) {
  return {std::move(name), platform::registry_type::Number, "", {static_cast<std::uint8_t>(value), 0, 0, 0}};
}

// The word a row's first cell names, "" for none.
std::string WordOf(const std::string& text) {
  for (const std::string& word : kWords)
    if (text.find(word) != std::string::npos) return word;
  return {};
}

struct ListCase {
  const char* name;
  app::Section section;
  std::function<ui::ListView&(app::Form5&)> list;
  // Columns whose text names the row's item.
  std::vector<int> identityColumns;
  // The row's other cells as the machine holds them for `word`; empty
  // texts are not compared.
  std::function<std::vector<std::pair<int, std::string>>(const platform::fake::FakeMachine&, const std::string& word)>
      facts;
};

class ListRowsTest : public Form5Fixture, public ::testing::WithParamInterface<ListCase> {
 protected:
  ListRowsTest() {
    const ServiceState states[] = {ServiceState::Running, ServiceState::Stopped, ServiceState::Paused,
                                   ServiceState::Running, ServiceState::Stopped, ServiceState::Running};
    const ServiceStartType modes[] = {ServiceStartType::Manual,    ServiceStartType::Automatic,
                                      ServiceStartType::Disabled,  ServiceStartType::Automatic,
                                      ServiceStartType::Manual,    ServiceStartType::Disabled};
    for (std::size_t i = 0; i < kWords.size(); ++i) {
      const std::string& word = kWords[i];
      const std::string number = std::to_string(i + 1);
      // Services: the display name sorts apart from the service name.
      platform::ServiceRecord& service =
          machine.services.Add("svc-" + word, number + " " + word + " service", states[i]);
      service.startType = modes[i];
      service.path = "C:\\" + std::string(6 - i, 'z') + "\\" + word + ".exe";
      service.startName = word + "@host";
      service.description = "Runs " + word;
      // Processes: IDs in another order than the names.
      const platform::ProcessId id = static_cast<platform::ProcessId>(100 + (i * 7) % 6 * 10);
      machine.processes.Add(id, word + ".exe", 4, "C:\\apps\\" + number + "\\" + word + ".exe").memory.workingSet =
          (i + 1) * 3 << 20;
      // Startup entries.
      machine.registry.SetString(root::CurrentUser, kRunPath, word + " entry", "C:\\" + number + "\\" + word + ".exe");
      // Drivers.
      const std::string driverKey = std::string(kServicesPath) + "\\drv" + word;
      machine.registry.SetValue(root::LocalMachine, driverKey, Number("Type", i % 2 + 1));
      machine.registry.SetValue(root::LocalMachine, driverKey, Number("Start", (i * 2) % 5));
      machine.registry.SetString(root::LocalMachine, driverKey, "DisplayName", number + " driver " + word);
      machine.registry.SetString(root::LocalMachine, driverKey, "ImagePath",
                                 "C:\\drivers\\" + std::string(i + 1, 'd') + word + ".sys");
    }
    machine.processes.Add(4, "System");
  }

  app::Form5& ShowPage() {
    app::Form5& f = Start();
    f.ShowSection(static_cast<int>(GetParam().section));
    return f;
  }

  // Every row's identity cells name the same item, and its other cells are that item's.
  void ExpectRowsWhole(app::Form5& f, const std::string& when) {
    const ListCase& c = GetParam();
    ui::ListView& list = c.list(f);
    ASSERT_GT(list.RowCount(), 1) << when;
    for (int row = 0; row < list.RowCount(); ++row) {
      const std::string word = WordOf(list.Text(row));
      if (word.empty()) continue;  // a row that no test item made ("System")
      for (int column : c.identityColumns) {
        EXPECT_NE(list.Text(row, column).find(word), std::string::npos)
            << when << ": row " << row << " of " << word << ", column " << column << " reads " << list.Text(row, column);
      }
      if (!c.facts) continue;
      for (const auto& [column, text] : c.facts(machine, word)) {
        EXPECT_EQ(list.Text(row, column), text) << when << ": row " << row << " of " << word << ", column " << column;
      }
    }
  }
};

TEST_P(ListRowsTest, EveryOrderAndEveryRebuildKeepsEachRowWhole) {
  app::Form5& f = ShowPage();
  ui::ListView& list = GetParam().list(f);
  for (int column = 1; column <= list.ColumnCount(); ++column) {
    for (int click = 1; click <= 2; ++click) {
      backend.ClickColumn(list, column);
      const std::string sorted = "sorted by " + std::to_string(column) + (click == 1 ? " up" : " down");
      ExpectRowsWhole(f, sorted);
      backend.PressKey(list, kF5);
      ExpectRowsWhole(f, sorted + ", after F5");
      // F5 on the drivers tab shows the startup tab, whose list has no
      // fifth column: an order by the drivers' own column goes with it.
      const bool orderKept = !(GetParam().section == app::Section::Drivers && column == 5);
      f.ShowSection(static_cast<int>(app::Section::Performance));
      f.ShowSection(static_cast<int>(GetParam().section));
      ExpectRowsWhole(f, sorted + ", after leaving and coming back");
      if (!orderKept) continue;
      EXPECT_EQ(list.SortKey(), column) << "a rebuild keeps the user's order";
      EXPECT_EQ(list.SortOrder(), click == 1 ? ui::SortOrder::Ascending : ui::SortOrder::Descending);
    }
  }
}

const ListCase kCases[] = {
    {"Services", app::Section::Services, [](app::Form5& f) -> ui::ListView& { return f.Services.ListView4; },
     {1, 4, 5, 6, 7},
     [](const platform::fake::FakeMachine& m, const std::string& word) {
       const platform::ServiceRecord& service = m.services.services.at("svc-" + word);
       return std::vector<std::pair<int, std::string>>{
           {services::service_column::State, services::StateText(service.state)},
           {services::service_column::StartMode, services::StartModeText(service.startType)},
           {services::service_column::Name, service.name}};
     }},
    {"Processes", app::Section::TaskManager, [](app::Form5& f) -> ui::ListView& { return f.TaskManager.ListView1; },
     {1, tasks::kPathColumn},
     [](const platform::fake::FakeMachine& m, const std::string& word) {
       for (const platform::fake::FakeProcess& process : m.processes.table)
         if (process.entry.name == word + ".exe")
           return std::vector<std::pair<int, std::string>>{{tasks::kIdColumn, std::to_string(process.entry.id)}};
       return std::vector<std::pair<int, std::string>>{};
     }},
    {"StartupPrograms", app::Section::Startup, [](app::Form5& f) -> ui::ListView& { return f.Startup.ListView5; },
     {1, 2}, nullptr},
    {"Drivers", app::Section::Drivers, [](app::Form5& f) -> ui::ListView& { return f.Startup.ListView5; }, {1, 2},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListRowsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The actions take the key of the row selected at the moment of the action.

class ListActionTest : public ListRowsTest {};

TEST_F(ListActionTest, AServiceActionReachesTheServiceItsRowShowsInEveryOrder) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ui::ListView& list = f.Services.ListView4;
  for (int column = 1; column <= list.ColumnCount(); ++column) {
    backend.ClickColumn(list, column);
    f.ShowSection(static_cast<int>(app::Section::Performance));
    f.ShowSection(static_cast<int>(app::Section::Services));
    backend.ClickRow(list, 2);
    const std::string shown = list.Text(2, services::service_column::Name);
    machine.services.calls.clear();
    backend.ScriptAnswer(ui::MsgBoxResult::No);
    f.Services.ServicesBtn_Click(static_cast<int>(services::ServiceButton::Delete));
    f.Services.ServicesBtn_Click(static_cast<int>(services::ServiceButton::Manual));
    RunPostedWhile([&] { return f.Services.Acting(); });
    EXPECT_EQ(machine.services.calls, (std::vector<std::string>{"StartType " + shown + " 3"})) << "sorted by " << column;
    ASSERT_EQ(backend.ShownBoxes().size(), static_cast<std::size_t>(column));
    EXPECT_NE(backend.ShownBoxes().back().text.find(list.TextOf(shown)), std::string::npos)
        << "the question names the row's own display name";
  }
}

TEST_F(ListActionTest, TheServiceMenuOffersWhatTheServiceCanDoAndTicksItsStartMode) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ui::ListView& list = f.Services.ListView4;
  // kilo: running, Manual; alpha: stopped, Automatic; hotel: paused, Disabled.
  const struct {
    const char* service;
    bool start, stop, pause;
    ui::MenuItem tasks::TaskManagerMenu::*ticked;
  } cases[] = {{"svc-kilo", false, true, true, &tasks::TaskManagerMenu::manual_menu},
               {"svc-alpha", true, false, false, &tasks::TaskManagerMenu::automatic_menu},
               {"svc-hotel", false, true, true, &tasks::TaskManagerMenu::disabled_menu}};
  for (const auto& c : cases) {
    backend.ClickRow(list, list.FindKey(c.service));
    backend.RightClickRow(list, list.FindKey(c.service));
    EXPECT_EQ(f.ListTools().Menu().start_service_menu.Enabled(), c.start) << c.service;
    EXPECT_EQ(f.ListTools().Menu().stop_service_menu.Enabled(), c.stop) << c.service;
    EXPECT_EQ(f.ListTools().Menu().pause_service_menu.Enabled(), c.pause) << c.service;
    for (ui::MenuItem* mode : {&f.ListTools().Menu().automatic_menu, &f.ListTools().Menu().manual_menu, &f.ListTools().Menu().disabled_menu})
      EXPECT_EQ(mode->Checked(), mode == &(f.ListTools().Menu().*c.ticked)) << c.service << " " << mode->Name();
  }
}

TEST_F(ListActionTest, ShowInRegistryOpensTheKeyOfTheDriverItsRowShows) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Drivers));
  ui::ListView& list = f.Startup.ListView5;
  backend.ClickColumn(list, 3);
  backend.ClickColumn(list, 3);
  f.ShowSection(static_cast<int>(app::Section::Drivers));
  backend.ClickRow(list, 1);
  const std::string word = WordOf(list.Text(1));
  f.Startup.ShowInRegistry();
  const auto written = machine.registry.Read(root::CurrentUser,
                                             "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit",
                                             "LastKey", platform::RegistryView::Native);
  ASSERT_TRUE(written);
  EXPECT_STREQ(written->text.c_str(), ("\\HKEY_LOCAL_MACHINE\\" + std::string(kServicesPath) + "\\drv" + word).c_str());
}

TEST_F(ListActionTest, EndProcessEndsTheProcessTheQuestionNamed) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  ui::ListView& list = f.TaskManager.ListView1;
  backend.ClickColumn(list, tasks::kWorkingSetColumn);
  backend.ClickColumn(list, tasks::kWorkingSetColumn);
  backend.ClickRow(list, 0);
  const std::string id = list.Text(0, tasks::kIdColumn);
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  f.TaskManager.Command1_Click();
  ASSERT_EQ(machine.processes.terminated.size(), 1u);
  EXPECT_EQ(std::to_string(machine.processes.terminated[0]), id);
  EXPECT_NE(backend.ShownBoxes().back().text.find(WordOf(list.TextOf("@" + id))), std::string::npos);
}

}  // namespace
