// The main window's preferences and language across a start and an exit.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/main_window/fixture.h"

namespace {

namespace fs = std::filesystem;
// Reads and writes the settings store under the fixed pair of section names the window uses, so
// tests can seed values before Start and inspect them afterwards.
class Form5SettingsTest : public Form5Fixture {
 protected:
  // Returns nullopt when the key was never written, so a missing key fails the comparisons below
  // with the key's name.
  std::optional<std::string> Stored(const std::string& key) {
    return machine.settings.Read("Tarvel", "Quillon Manager", key);
  }
  void Store(const std::string& key, const std::string& value) {
    machine.settings.Write("Tarvel", "Quillon Manager", key, value);
  }
};

TEST_F(Form5SettingsTest, AFreshUserGetsTheDefaultsAndTheEndOfTheSessionStoresThem) {
  ShipEnglish();
  // The skin the setting names by default ships with the program.
  std::filesystem::create_directories(appFolder / "Skins" / "Default");
  app::Form5& f = Start();
  EXPECT_TRUE(f.Visible());
  // With nothing stored, the window opens at 480, 480.
  EXPECT_EQ(f.Left(), 480);
  EXPECT_EQ(f.Top(), 480);
  // The default period of 2 seconds gives Timer1 an interval of 2000. The same value is stored
  // below as SECONDS_FOR_UPDATE "2".
  EXPECT_EQ(f.Timer1.Interval(), 2000);
  EXPECT_EQ(f.Options.Check4[0].Value(), 1) << "start with Windows is on for a fresh user";
  EXPECT_EQ(f.Options.Text5.Text(), "R");
  EXPECT_EQ(f.Options.Text9.Text(), "D");

  // EndSession returning true means the window let the session end; the stores below are made on
  // that path.
  EXPECT_TRUE(backend.EndSession(f));
  // KeyHookForRestore 82 and KeyHookForDefrag 68 are the ASCII codes of the letters "R" and "D"
  // shown in Text5 and Text9. LimitFreeMemory is a sixteenth of total memory: for example, 8192 MB
  // is stored as "512".
  const std::pair<std::string, std::string> expected[] = {
      {"SECONDS_FOR_UPDATE", "2"}, {"GRAFHMA_STYLE", "True"}, {"StartMinimized", "0"},
      {"StartonWindowsStartUp", "1"}, {"ShowCPUIcon_FORE", "8454143"}, {"ShowRAMIcon_FORE", "8454016"},
      {"KeyHookForRestore", "82"}, {"KeyHookForDefrag", "68"}, {"Left", "480"}, {"Top", "480"},
      {"EnableRAM", "1"}, {"FormState", "0"}, {"Language", "english"}, {"Skin", "Default"},
      {"LimitFreeMemory", std::to_string(f.State().TotalMemoryMB / 16)}, {"CPUlessValue", "5"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(Stored(key), std::optional<std::string>(value)) << key;
  // The Run value is the program's path in the app folder, wrapped in double quotes.
  EXPECT_EQ(machine.settings.ReadRunValue("Quillon Manager"),
            std::optional<std::string>("\"" + appFolder.string() + "\\QuillonManager.exe\""));
}

TEST_F(Form5SettingsTest, StoredValuesAreAppliedAtTheNextStart) {
  Store("SECONDS_FOR_UPDATE", "0.5");
  Store("StartMinimized", "1");
  Store("StartonWindowsStartUp", "0");
  // A Run value pointing elsewhere. With start-with-Windows stored as 0, the exit must delete it
  // instead of leaving or rewriting it.
  machine.settings.WriteRunValue("Quillon Manager", "\"C:\\old\\QuillonManager.exe\"");
  app::Form5& f = Start();
  EXPECT_FALSE(f.Visible()) << "a minimized start shows no window";
  EXPECT_EQ(f.Options.Combo3.Text(), "0.5");
  // A stored "0.5" seconds becomes 500 ms on all three timers: the seconds are multiplied by 1000.
  for (ui::Timer* timer : {&f.Timer1, &f.Timer2, &f.Timer3}) EXPECT_EQ(timer->Interval(), 500);
  // A minimized start hides the window but still samples through Timer1.
  EXPECT_TRUE(f.Timer1.Enabled()) << "sampling runs while hidden";

  backend.Choose(f.exit_menu);
  EXPECT_EQ(Stored("SECONDS_FOR_UPDATE"), "0.5");
  EXPECT_EQ(machine.settings.ReadRunValue("Quillon Manager"), std::nullopt) << "the option off deletes the Run value";
}

TEST_F(Form5SettingsTest, APortableCopyDoesNotOfferToStartWithWindows) {
  // With no registration on the machine, the copy runs as portable: the start-with-Windows box and
  // its caption are disabled, and the caption's tooltip mentions portable.ini.
  machine.settings.registersOnMachine = false;
  app::Form5& f = Start();
  EXPECT_FALSE(f.Options.Check4[0].Enabled());
  EXPECT_FALSE(f.Options.Label25[0].Enabled());
  EXPECT_NE(f.Options.Label25[0].ToolTipText().find("portable.ini"), std::string::npos);
  backend.Click(f.Options.Label25[0]);
  // The box keeps its default of 1, because clicking the disabled caption does not toggle it.
  EXPECT_EQ(f.Options.Check4[0].Value(), 1) << "a click on the caption of a disabled option changes nothing";
}

TEST_F(Form5SettingsTest, TheEnglishFileNamesTheWindowAndItsPerTickTexts) {
  ShipEnglish();
  app::Form5& f = Start();
  // Combo1 lists the language files found; only the English one is shipped, and it is selected.
  ASSERT_EQ(f.Options.Combo1.Items(), std::vector<std::string>{"english"});
  EXPECT_EQ(f.Options.Combo1.ListIndex(), 0);
  EXPECT_EQ(f.ButtonsLbl[0].Caption(), "Performance");
  EXPECT_EQ(f.file_menu.Caption(), "&File");
  EXPECT_EQ(f.Performance.Label3.Caption(), "CPU Usage :");
  // Per-tick texts are checked by prefix (rfind at 0), because a live value follows the prefix.
  EXPECT_EQ(f.StatusLbl[0].Caption().rfind(" Uptime: ", 0), 0u) << f.StatusLbl[0].Caption();
  EXPECT_EQ(f.Performance.Label8.Caption().rfind("Free Resources: ", 0), 0u) << f.Performance.Label8.Caption();
  EXPECT_EQ(f.StatusLbl[1].Caption(), " Last Shutdown: Not Available");
  EXPECT_EQ(f.StatusLbl[2].Caption(), " User: tester");
  EXPECT_EQ(f.Options.Combo4.Items(), (std::vector<std::string>{"Bars", "Lines"}));
  EXPECT_EQ(f.Options.Combo4.ListIndex(), 0);

  // Item 1 is "Lines": choosing it turns bar drawing off, and the exit stores GRAFHMA_STYLE as
  // "False".
  backend.Select(f.Options.Combo4, 1);
  EXPECT_FALSE(f.Performance.GraphStyleBars());
  backend.Choose(f.exit_menu);
  EXPECT_EQ(Stored("GRAFHMA_STYLE"), "False");
}

TEST_F(Form5SettingsTest, ALanguageThatIsNotThereKeepsTheBuiltInTexts) {
  Store("Language", "klingon");
  ShipEnglish();
  app::Form5& f = Start();
  // A stored language with no file selects nothing (-1). The texts a tick writes come out empty,
  // while the menu keeps its built-in caption.
  EXPECT_EQ(f.Options.Combo1.ListIndex(), -1);
  EXPECT_EQ(f.Performance.Label3.Caption(), "") << "no language, no text: the tick writes the empty text";
  EXPECT_EQ(f.file_menu.Caption(), "Αρχείο");

  // A file that vanished after the list was made is reported.
  fs::remove(appFolder / "Language" / "english.ini");
  backend.Select(f.Options.Combo1, 0);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "File " + (appFolder / "Language" / "english.ini").string() + ", does not exist.");
}

}  // namespace

namespace {

TEST_F(Form5SettingsTest, TheAboutBoxNamesTheLanguageAndItsTranslator) {
  ShipEnglish();
  app::Form5& f = Start();
  backend.Choose(f.about_menu);
  ASSERT_EQ(backend.ModalForms().size(), 1u);
  // The single modal form must be the about box; the cast fails the ASSERT if it is some other
  // form.
  auto* about = dynamic_cast<app::Form1*>(backend.ModalForms()[0]);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Visible());
  // DialogOpen is set while the box is open and cleared when Command1 closes it.
  EXPECT_TRUE(f.State().DialogOpen) << "tray clicks wait while the box is open";
  EXPECT_EQ(about->Caption(), " Quillon Manager");
  EXPECT_EQ(about->Label3[2].Caption(), "Language: english");
  EXPECT_EQ(about->Label3[3].Caption(), "Translated by: The Quillon Manager team");

  // Label9 opens thanks.txt through the launcher, which is the first entry of opened.
  backend.Click(about->Label9);
  backend.Click(about->Command1);
  EXPECT_FALSE(about->IsLoaded());
  EXPECT_FALSE(f.State().DialogOpen);

  // The translate menu opens the current language's file, which is the second entry.
  backend.Choose(f.translate_kalvoro_menu);
  ASSERT_EQ(machine.launcher.opened.size(), 2u);
  EXPECT_EQ(fs::path(machine.launcher.opened[0].path), appFolder / "thanks.txt");
  EXPECT_EQ(fs::path(machine.launcher.opened[1].path), appFolder / "Language" / "english.ini");
}

// Where no program is registered for text files, the thanks file still opens.
TEST_F(Form5SettingsTest, TheThanksFileOpensInNotepadWhereNoProgramIsRegistered) {
  ShipEnglish();
  app::Form5& f = Start();
  // Every open now fails with noProgram set. Clicking Label9 must then start notepad from the
  // system folder, passing the quoted path of the thanks file.
  machine.launcher.openFailure = platform::OpenFailure{.noProgram = true, .error = {}};
  backend.Choose(f.about_menu);
  auto* about = dynamic_cast<app::Form1*>(backend.ModalForms().at(0));
  ASSERT_NE(about, nullptr);
  backend.Click(about->Label9);
  ASSERT_EQ(machine.launcher.started.size(), 1u);
  EXPECT_EQ(machine.launcher.started[0].program, machine.os.systemFolder + "notepad.exe");
  EXPECT_EQ(machine.launcher.started[0].arguments, "\"" + (appFolder / "thanks.txt").string() + "\"");
}

TEST_F(Form5SettingsTest, TheSoundFileButtonAsksForAWaveFileAndACancelKeepsTheOldOne) {
  app::Form5& f = Start();
  const std::string shipped = f.Options.Text6.Text();
  // No file is scripted, so the dialog returns nothing and counts as a cancel. The shipped sound
  // path in Text6 must survive.
  backend.Click(f.Options.Command2);
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  const ui::FileDialogRequest& request = backend.ShownFileDialogs()[0];
  EXPECT_EQ(request.purpose, ui::FileDialogRequest::Purpose::Open);
  EXPECT_EQ(request.title, ui::AppTitle());
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].name, "Sound Files");
  EXPECT_EQ(request.filters[0].pattern, "*.wav");
  EXPECT_EQ(request.initialFolder, appFolder.string());
  EXPECT_EQ(f.Options.Text6.Text(), shipped) << "cancelled";

  // Scripts the answer for the next file dialog. The chosen path goes into Text6 and is stored as
  // SoundFile at exit.
  backend.ScriptFile("D:\\Sounds\\chime.wav");
  backend.Click(f.Options.Command2);
  EXPECT_EQ(f.Options.Text6.Text(), "D:\\Sounds\\chime.wav");
  backend.Choose(f.exit_menu);
  EXPECT_EQ(Stored("SoundFile"), "D:\\Sounds\\chime.wav");
}

}  // namespace

namespace {

TEST_F(Form5SettingsTest, AWindowLeftOnTheSecondMonitorComesBackThere) {
  // A second monitor to the left of the primary one.
  backend.monitors = {ui::Monitor{{0, 0, 19200, 14400}, {0, 0, 19200, 13950}, true},
                      ui::Monitor{{-28800, 0, 0, 16200}, {-28800, 0, 0, 15750}, false}};
  Store("Left", "-20000");
  Store("Top", "1500");
  // Left -20000 lies inside the second monitor (-28800 to 0), so the stored position is kept
  // instead of being moved to the primary monitor.
  app::Form5& f = Start();
  EXPECT_EQ(f.Left(), -20000);
  EXPECT_EQ(f.Top(), 1500);
}

}  // namespace

namespace {

// What the user chooses is in the store before any exit: the store is read
// while the window still runs, as it would be found after the process was
// killed at that moment.
class Form5ChoicesKeptAtOnceTest : public Form5SettingsTest {
 protected:
  // A fresh start on an empty store, where `choose` acts as the user.
  void StartAndChoose(const std::function<void(app::Form5&)>& choose) {
    // Drops the running window and empties both the values and the Run entries, so each case
    // starts as a fresh user.
    form.reset();
    machine.settings.values.clear();
    machine.settings.runValues.clear();
    ShipEnglish();  // the graph style's entries come from the language
    choose(Start());
  }
};

// Each case makes one choice and reads the store while the window still runs, without an exit or
// EndSession.
TEST_F(Form5ChoicesKeptAtOnceTest, EachChoiceIsStoredTheMomentItIsMade) {
  struct Case {
    const char* what;
    std::function<void(ui::headless::HeadlessBackend&, app::Form5&)> choose;
    const char* key;
    const char* stored;
  };
  const Case cases[] = {
      {"start minimized", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Click(f.Options.Label25[1]); },
       "StartMinimized", "1"},
      {"no pop-up", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Click(f.Options.Check4[2]); }, "ShowPopUp", "0"},
      {"update period", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Select(f.Options.Combo3, 5); },
       "SECONDS_FOR_UPDATE", "5"},
      {"graph style", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Select(f.Options.Combo4, 1); }, "GRAFHMA_STYLE",
       "False"},
      {"CPU icon off", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Click(f.Options.Check1[0]); }, "ShowCPUIcon",
       "0"},
      {"restore letter", [](ui::headless::HeadlessBackend& b, app::Form5& f) {
         // The box is emptied first, so typing "Q" leaves only that letter; its ASCII code 81 is
         // what gets stored.
         f.Options.Text5.SetText("");
         b.Type(f.Options.Text5, "Q");
       }, "KeyHookForRestore", "81"},
      {"tray switch", [](ui::headless::HeadlessBackend& b, app::Form5& f) { b.Click(f.Options.OptimizerTab.Check2); },
       "EnableRAM", "0"},
      {"CPU limit", [](ui::headless::HeadlessBackend&, app::Form5& f) { f.Options.OptimizerTab.VScroll10.SetValue(9); },
       "CPUlessValue", "9"},
  };
  for (const Case& c : cases) {
    // Restarts from an empty store for every case, so no value stored by an earlier case is seen.
    StartAndChoose([&](app::Form5& f) { c.choose(backend, f); });
    EXPECT_EQ(Stored(c.key), std::optional<std::string>(c.stored)) << c.what;
  }
}

TEST_F(Form5ChoicesKeptAtOnceTest, TheRunValueIsThereFromTheFirstStartAndFollowsTheBox) {
  // A start with no choice made already writes the Run value, because the option is on for a fresh
  // user.
  StartAndChoose([](app::Form5&) {});
  EXPECT_TRUE(machine.settings.ReadRunValue(settings::kRunValueName).has_value()) << "on for a fresh user, at once";
  // Unticking the box deletes the Run value and stores "0" at once.
  StartAndChoose([&](app::Form5& f) { backend.Click(f.Options.Check4[0]); });
  EXPECT_EQ(machine.settings.ReadRunValue(settings::kRunValueName), std::nullopt);
  EXPECT_EQ(Stored("StartonWindowsStartUp"), "0");
}

TEST_F(Form5ChoicesKeptAtOnceTest, StartingWritesNoChoiceAndTheTickWritesNothing) {
  Store("StartMinimized", "1");
  // The write counter is read around Start and then around five ticks. Neither may add a write,
  // even with a stored value present.
  const int beforeStart = machine.settings.writes;
  Start();
  const int afterStart = machine.settings.writes;
  EXPECT_EQ(afterStart, beforeStart) << "a start leaves the stored choices as they are";
  for (int tick = 0; tick < 5; ++tick) Tick(40);
  EXPECT_EQ(machine.settings.writes, afterStart);
}

}  // namespace
