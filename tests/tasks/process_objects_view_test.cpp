// The modules and the open registry keys of a process chosen from the
// drop-down: what each row shows, each key once, and the drop-down's twin
// list of process IDs.
#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "listutil/icon_cache.h"
#include "tasks/process_objects_view.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace tasks {
namespace {

// The form holds the controls the view works on. ListView1 is the process list that feeds the
// drop-down, ListView6 gets modules and ListView8 registry keys, and Combo6 holds the names while
// Combo7 holds their IDs.
class ViewForm : public ui::Form {
 public:
  ViewForm() : ui::Form("Form5") {}
  ui::ListView ListView1{*this, "ListView1"};
  ui::ListView ListView6{*this, "ListView6"};
  ui::ListView ListView8{*this, "ListView8"};
  ui::ComboBox Combo6{*this, "Combo6"};
  ui::ComboBox Combo7{*this, "Combo7"};
};

class ProcessObjectsViewTest : public ::testing::Test {
 protected:
  // Columns are added once here, so each test starts with empty lists that already have their
  // columns.
  ProcessObjectsViewTest() {
    form.Load();
    view.AddColumns();
  }
  // Lists what `id` holds and lets the listing come back.
  void Show(platform::ProcessId id, ObjectsMode mode) {
    view.ShowProcessObjects(id, mode);
    Settle();
  }
  // Listing results arrive as posted work, and each RunPosted must find some. A failed ASSERT
  // returns from Settle, so a listing that never posts fails the test instead of looping forever.
  void Settle() {
    while (view.Listing()) ASSERT_TRUE(backend.RunPosted());
    backend.DoEvents();  // and what the filled lists posted for themselves (their column fit)
  }
  // Reads one column of every row. Column 1 holds the path or key name in the views tested here.
  std::vector<std::string> Texts(const ui::ListView& list, int column = 1) const {
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row, column));
    return texts;
  }

  // Members are built in declaration order. The view comes last because it refers to the form's
  // controls, the machine's fakes and the icon cache above it.
  ui::headless::HeadlessBackend backend;
  ViewForm form;
  platform::fake::FakeMachine machine;
  IconCache icons{machine.icons};
  ProcessObjectsView view{form.ListView6, form.ListView8, form.Combo6, form.Combo7,
                          ProcessObjectsSources{machine.processes, machine.processObjects, machine.files, icons,
                                                "C:\\windows\\"}};
};

// Only Key handles of the chosen process are listed. \REGISTRY\USER becomes HKEY_USERS and
// \REGISTRY\MACHINE becomes HKEY_LOCAL_MACHINE, and names are upper-cased. The two Quillon
// spellings and the repeated SOFTWARE key therefore give one row each, in first-seen order, and
// unnamed or blank names give none.
TEST_F(ProcessObjectsViewTest, EachOpenKeyIsListedOnceInUpperCase) {
  auto& objects = machine.processObjects;
  objects.AddHandle(200, 0x04, "Key", "\\REGISTRY\\USER\\S-1-5-21-1000\\Software\\Quillon");
  objects.AddHandle(200, 0x08, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");
  objects.AddHandle(200, 0x0C, "Key", "\\REGISTRY\\USER\\S-1-5-21-1000\\SOFTWARE\\quillon");  // case only
  objects.AddHandle(200, 0x10, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");                     // twice
  objects.AddHandle(200, 0x14, "Key");                                                       // unnamed
  objects.AddHandle(200, 0x18, "Key", "   ");                                                 // blank
  objects.AddHandle(200, 0x1C, "Event", "\\BaseNamedObjects\\Ready");
  objects.AddHandle(300, 0x04, "Key", "\\REGISTRY\\MACHINE\\HARDWARE");
  machine.processObjects.modules[200] = {"C:\\app.exe"};
  // Modules are shown first so that the switch to keys can be seen emptying the module list.
  Show(200, ObjectsMode::Modules);

  Show(200, ObjectsMode::RegistryKeys);
  EXPECT_EQ(Texts(form.ListView8), (std::vector<std::string>{"HKEY_USERS\\S-1-5-21-1000\\SOFTWARE\\QUILLON",
                                                             "HKEY_LOCAL_MACHINE\\SOFTWARE"}));
  EXPECT_EQ(form.ListView8.SmallIcon(0), default_image::RegistryKey);
  EXPECT_EQ(form.ListView6.RowCount(), 0) << "the module list is emptied";

  Show(400, ObjectsMode::RegistryKeys);
  EXPECT_EQ(form.ListView8.RowCount(), 0) << "a process without open keys";
}

// Matching trims surrounding spaces and ignores case, and an empty or blank name counts as listed.
// A parent key or a longer subkey does not match.
TEST_F(ProcessObjectsViewTest, IsKeyListedIgnoresCaseAndBlanks) {
  machine.processObjects.AddHandle(200, 0x04, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE\\Tarvel");
  Show(200, ObjectsMode::RegistryKeys);
  const std::pair<const char*, bool> cases[] = {
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL", true},
      {"hkey_local_machine\\software\\tarvel", true},
      {"  HKEY_LOCAL_MACHINE\\Software\\Tarvel ", true},
      {"", true},
      {"   ", true},
      {"HKEY_LOCAL_MACHINE\\SOFTWARE", false},
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL\\X", false},
  };
  for (auto [name, listed] : cases) EXPECT_EQ(view.IsKeyListed(name), listed) << '"' << name << '"';
}

TEST_F(ProcessObjectsViewTest, ModuleRowsShowTheFileDetails) {
  machine.processObjects.modules[200] = {"\\SystemRoot\\System32\\ntdll.dll", "\\??\\C:\\tools\\app.exe",
                                          "C:\\gone.dll"};
  machine.files.files["C:\\windows\\System32\\ntdll.dll"] =
      platform::FileInfo{"Microsoft", "NT Layer DLL", "10.0.1", "(c) Microsoft", "Windows", {}, 1536};
  machine.files.files["C:\\tools\\app.exe"] = platform::FileInfo{"Tarvel", "Tool", "1.2", "(c) Tarvel", {}, {}, 2560};
  machine.icons.colors["C:\\tools\\app.exe"] = 0x00FF00;
  machine.processObjects.AddHandle(200, 0x04, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");
  // Keys are shown first so that the switch to modules can be seen emptying the key list.
  Show(200, ObjectsMode::RegistryKeys);

  Show(200, ObjectsMode::Modules);
  const ui::ListView& list = form.ListView6;
  ASSERT_EQ(list.RowCount(), 3);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"C:\\windows\\System32\\ntdll.dll", "C:\\tools\\app.exe",
                                                    "C:\\gone.dll"}));
  EXPECT_EQ(Texts(list, 2), (std::vector<std::string>{"NT Layer DLL", "Tool", ""}));
  EXPECT_EQ(Texts(list, 3), (std::vector<std::string>{"Microsoft", "Tarvel", ""}));
  EXPECT_EQ(Texts(list, 4), (std::vector<std::string>{"2 KB", "2 KB", "0 KB"})) << "halves round to even";
  EXPECT_EQ(Texts(list, 5), (std::vector<std::string>{"10.0.1", "1.2", ""}));
  EXPECT_EQ(Texts(list, 6), (std::vector<std::string>{"(c) Microsoft", "(c) Tarvel", ""}));
  // ntdll.dll has no icon of its own and gets the module image. app.exe has a color, so it gets an
  // image of its own placed after the built-in ones.
  EXPECT_EQ(list.SmallIcon(0), default_image::Module);
  EXPECT_GT(list.SmallIcon(1), default_image::RegistryKey) << "the file's own icon";
  EXPECT_EQ(form.ListView8.RowCount(), 0) << "the key list is emptied";

  Show(300, ObjectsMode::Modules);
  EXPECT_EQ(list.RowCount(), 0) << "a process whose modules cannot be read";
}

// Column 12 of the main list carries each row's ID as text. The drop-down copies names in row
// order, duplicates included, and the hidden twin combo keeps the matching ID text at the same
// index.
TEST_F(ProcessObjectsViewTest, TheDropDownNamesTheRowsAndItsTwinHoldsTheirIds) {
  ui::ListView& main = form.ListView1;
  for (int column = 0; column < 13; ++column) main.AddColumn("c");
  const std::pair<const char*, const char*> rows[] = {{"svchost.exe", "700"}, {"svchost.exe", "812"},
                                                      {"odd.exe", "n/a"}};
  for (auto [name, id] : rows) {
    std::vector<std::string> texts(13);
    texts[0] = name;
    texts[12] = id;
    main.AddRow(std::string("@") + id, std::move(texts));
  }
  machine.processObjects.modules[812] = {"C:\\second.exe"};
  // Modules for process 0 would show if "n/a" were taken as 0.
  machine.processObjects.modules[0] = {"C:\\never.exe"};
  // This stale row shows whether filling the drop-down clears the module list.
  form.ListView6.AddRow("stale", {"stale"});

  view.FillProcessCombo(main, 13);
  EXPECT_EQ(form.Combo6.Items(), (std::vector<std::string>{"svchost.exe", "svchost.exe", "odd.exe"}));
  EXPECT_EQ(form.Combo7.Items(), (std::vector<std::string>{"700", "812", "n/a"}));
  EXPECT_FALSE(form.Combo7.Visible());
  EXPECT_EQ(form.ListView6.RowCount(), 0);

  form.Combo6.SetListIndex(1);
  // The chosen index reads the ID from the twin combo, so the second svchost.exe resolves to 812,
  // not 700.
  EXPECT_EQ(view.ShowChosenProcessObjects(ObjectsMode::Modules), 812u) << "the second of two same names";
  Settle();
  EXPECT_EQ(Texts(form.ListView6), std::vector<std::string>{"C:\\second.exe"});
  form.Combo6.SetListIndex(2);
  // "n/a" does not parse as an ID, so nothing is listed and nullopt is returned.
  EXPECT_EQ(view.ShowChosenProcessObjects(ObjectsMode::Modules), std::nullopt);
  Settle();
  EXPECT_EQ(form.ListView6.RowCount(), 0) << "no ID is no process, not process 0";
}

// A listing still running is abandoned when another choice comes in. The lists are emptied at
// once, the new listing fills its list, and the old listing's results reach no list.
TEST_F(ProcessObjectsViewTest, AListingThatTakesItsTimeGivesWayToTheNextChoice) {
  machine.processObjects.modules[200] = {"C:\\slow.exe"};
  machine.processObjects.modules[300] = {"C:\\quick.exe"};
  machine.processObjects.AddHandle(300, 0x04, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");
  form.ListView6.AddRow("stale", {"stale"});
  // The gate stops the module read partway through the listing. WaitForCaller makes sure the
  // listing has reached the gate before the next choice is made.
  machine.processObjects.moduleGate.Hold();
  view.ShowProcessObjects(200, ObjectsMode::Modules);
  ASSERT_TRUE(machine.processObjects.moduleGate.WaitForCaller());
  EXPECT_EQ(form.ListView6.RowCount(), 0) << "no row of the process before stays beside the new choice";
  view.ShowProcessObjects(300, ObjectsMode::RegistryKeys);
  Settle();
  EXPECT_EQ(Texts(form.ListView8), std::vector<std::string>{"HKEY_LOCAL_MACHINE\\SOFTWARE"});
  machine.processObjects.moduleGate.Open();
  // Once the gate opens, the test expects nothing to be posted for the next 200 ms.
  EXPECT_FALSE(backend.RunPosted(std::chrono::milliseconds(200)));
  EXPECT_EQ(form.ListView6.RowCount(), 0) << "the late modules of 200 go nowhere";
}

}  // namespace
}  // namespace tasks
