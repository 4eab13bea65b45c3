/*
 * Tests that one SettingsStorage writes each setting under its own key and text, reads it back
 * unchanged, and mends stored text that is malformed or out of range. The fixture joins a fake
 * store, a random source that can be switched off and a fixed environment into that storage. Tests
 * save and load through the procedure lists in the order they are declared, then look at the
 * stored text itself. Parameter tables cover number separators, malformed values and window
 * placement. Other tests cover the start-up run value, hashing of the lock password and saving
 * only the choices that changed.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "password/password_hash.h"
#include "platform/fake/fake_settings_store.h"
#include "platform/fake/portable_crypto.h"
#include "platform/ini/ini_settings_store.h"

namespace {

using settings::Settings;
using settings::SettingsStorage;

// Every key a test reads or writes through Stored and Store sits under this app and section, the
// same pair the storage itself uses.
constexpr std::string_view kApp = "Tarvel";
constexpr std::string_view kSection = "Quillon Manager";

// A random source that can be switched off, as a broken system source would be.
class SwitchableCrypto : public platform::portable::PortableCrypto {
 public:
  // Public so a test can switch it off partway through. When it is false, RandomBytes fails
  // without calling the base class, so any hash that needs a fresh salt cannot be made.
  bool randomWorks = true;
  bool RandomBytes(std::span<std::uint8_t> out) override {
    return randomWorks && PortableCrypto::RandomBytes(out);
  }
};

// Fixed values keep defaults and clamps predictable. The default sound file and the run value are
// built from appFolder and exeName, as the fresh-user table shows. Screens and window sizes drive
// the on-screen check, so a monitor window 3000 wide on a 19200-wide screen can start no further
// right than 16200.
settings::SettingsEnvironment Environment() {
  settings::SettingsEnvironment environment;
  environment.totalMemoryMB = 4096;
  environment.appFolder = "C:\\Program Files\\Quillon Manager";
  environment.exeName = "QuillonManager";
  environment.screens = {{0, 0, 19200, 14400}};
  environment.mainWindow = {9000, 6000};
  environment.monitorWindow = {3000, 1500};
  environment.passwordIterations = 1000;  // the real count is checked below, once
  return environment;
}

// The lists the main window keeps widths for, at their design widths.
std::vector<settings::ListColumnWidths> DesignColumns() {
  // Tests put these into the model before loading, because stored widths are laid over the lists
  // the model already holds; a list missing from the model gets no widths read.
  return {{"ListView1", {1500, 900, 900}}, {"ListView20", {1200, 1000}}};
}

// Every value different from its default, inside every range.
Settings Unusual() {
  // Each field differs from its default, so a key that is dropped or reset shows up as an
  // inequality. 0.5 and 1234.5 test the decimal separator, the two action letters differ from each
  // other and from 'R' and 'D', and the Greek language name tests non-ASCII text.
  Settings s;
  s.skinName = "Blue Steel";
  s.language = "ελληνικά";
  s.showCpuIcon = false;
  s.showRamIcon = false;
  s.cpuIconFore = 255;
  s.cpuIconBack = 0x8000000F;
  s.ramIconFore = 65280;
  s.ramIconBack = 16711680;
  s.showGraphicalIcons = true;
  s.graphStyleBars = false;
  s.secondsForUpdate = 0.5;
  s.showMonitor = true;
  s.left = 1234.5;
  s.top = 678;
  s.formStateMax = true;
  s.columnWidths = {{"ListView1", {2000, 300, 5000}}, {"ListView20", {777, 888}}};
  s.curIndexAdapter = 3;
  s.checkForUpdates = false;
  s.enableRam = false;
  s.startOnWindowsStartUp = false;
  s.startMinimized = true;
  s.showPopUp = false;
  s.playSound = false;
  s.soundFile = "D:\\sounds\\ding.wav";
  s.actionKeys = false;
  s.keyHookForRestore = 'Q';
  s.keyHookForDefrag = 'Z';
  s.limitFreeMemory = 100;
  s.freeUpMemory = 2000;
  s.enableEveryMinutes = true;
  s.everyMinutes = 15;
  s.freeUpEveryMinutes = 300;
  s.defragIfCpuLess = false;
  s.cpuLessValue = 40;
  s.monitorLeft = 3000;
  s.monitorTop = 4500;
  s.monitorOnTop = false;
  return s;
}


class SettingsTest : public testing::Test {
 protected:
  // Runs each load procedure in kLoadProcedures order against the fixture storage, as a full load
  // at start-up would.
  void LoadAll(Settings& settings) {
    for (auto procedure : settings::kLoadProcedures) storage.Load(procedure, settings);
  }
  void SaveAll(const Settings& settings) {
    for (auto procedure : settings::kSaveProcedures) storage.Save(procedure, settings);
  }
  // Gives nullopt for an absent key, so comparing the result with a text also catches a write that
  // never happened.
  std::optional<std::string> Stored(std::string_view key) { return store.Read(kApp, kSection, key); }
  void Store(std::string_view key, std::string_view value) { store.Write(kApp, kSection, key, value); }

  platform::fake::FakeSettingsStore store;
  SwitchableCrypto crypto;
  // Declared after store and crypto, which it is built from, because members are initialised in
  // declaration order.
  SettingsStorage storage{store, crypto, Environment()};
};

// Loads over an empty store and then saves, so every key gets written with its default text and
// can be checked against the table.
TEST_F(SettingsTest, FreshUserGetsTheDefaultOfEveryKey) {
  Settings settings;
  settings.columnWidths = DesignColumns();
  LoadAll(settings);
  SaveAll(settings);

  // Booleans use two formats, "0"/"1" for some keys and "True"/"False" for others, so each key
  // keeps its own format across saves.
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"Skin", "Default"},
      {"Language", "english"},
      {"StartMinimized", "0"},
      {"StartonWindowsStartUp", "1"},
      {"ShowCPUIcon", "1"},
      {"ShowRAMIcon", "1"},
      {"ShowCPUIcon_FORE", "8454143"},
      {"ShowCPUIcon_BACK", "0"},
      {"ShowRAMIcon_FORE", "8454016"},
      {"ShowRAMIcon_BACK", "0"},
      {"ShowGraphicalIcons", "0"},
      {"GRAFHMA_STYLE", "True"},
      {"SECONDS_FOR_UPDATE", "2"},
      {"SHOW_MONITOR", "False"},
      {"MONITOR.LEFT", "240"},
      {"MONITOR.TOP", "240"},
      {"MONITOR.ONTOP", "True"},
      {"Left", "480"},
      {"Top", "480"},
      {"FormState", "0"},
      {"ListView1_1", "1500"},
      {"ListView1_2", "900"},
      {"ListView1_3", "900"},
      {"ListView20_1", "1200"},
      {"ListView20_2", "1000"},
      {"Cur_Index_Adapter", "0"},  // no interface chosen yet
      {"Cur_Adapter_Identity", ""},
      {"CheckForUpdates", "1"},
      {"EnableRAM", "1"},
      {"VesrinPassword", ""},
      {"ShowPopUp", "1"},
      {"PlaySound", "1"},
      {"SoundFile", "C:\\Program Files\\Quillon Manager\\optimize.wav"},
      {"ActionKeys", "1"},
      {"KeyHookForRestore", "82"},
      {"KeyHookForDefrag", "68"},
      {"LimitFreeMemory", "256"},
      {"FreeUpMemory", "1024"},
      {"EnableEveryMinutes", "0"},
      {"EveryMinutes", "60"},
      {"FreeUpEveryMinutes", "1024"},
      {"DefragIfCPUless", "1"},
      {"CPUlessValue", "5"},
      {"TrimForRules", "0"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(Stored(key), text) << key;
  // store.values holds every key that was written, so a key newly added to saving but missing from
  // the table makes the counts differ.
  EXPECT_EQ(store.values.size(), std::size(expected)) << "a key is written that the table above lacks";
  // With StartonWindowsStartUp on by default, the run value is appFolder, a backslash, exeName and
  // ".exe", all inside quotes.
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), "\"C:\\Program Files\\Quillon Manager\\QuillonManager.exe\"");
  Settings defaults = storage.Defaults();
  defaults.columnWidths = DesignColumns();
  // Loading over an empty store must give exactly Defaults(), except for the column widths, which
  // the caller supplies.
  EXPECT_EQ(settings, defaults);
}

struct FormatCase {
  // The second string is the decimal mark that gets written, as the cases below show: {",", "."}
  // writes "0.5" and {".", ","} writes "0,5".
  common::NumberSeparators separators;
  const char* period;  // "SECONDS_FOR_UPDATE" as stored
  const char* left;    // "Left" as stored
};

class SettingsFormatTest : public SettingsTest, public testing::WithParamInterface<FormatCase> {};

// Saves with the user's separators and checks the two fraction texts, then loads through the same
// storage and expects every field to match.
TEST_P(SettingsFormatTest, EveryKeySurvivesSaveAndLoad) {
  settings::SettingsEnvironment user = Environment();
  user.separators = GetParam().separators;
  SettingsStorage userStorage(store, crypto, user);
  Settings saved = Unusual();
  // The hash has to survive the round trip byte for byte; making it draws a salt, so the random
  // source must be working here.
  saved.lockPassword = password::HashPassword(crypto, "open sesame", 1000).value();
  for (auto procedure : settings::kSaveProcedures) userStorage.Save(procedure, saved);
  EXPECT_EQ(Stored("SECONDS_FOR_UPDATE"), GetParam().period);
  EXPECT_EQ(Stored("Left"), GetParam().left);

  // Starts from Defaults plus the design columns, so any key the load fails to read stays at its
  // default and no longer equals Unusual.
  Settings loaded = userStorage.Defaults();
  loaded.columnWidths = DesignColumns();
  for (auto procedure : settings::kLoadProcedures) userStorage.Load(procedure, loaded);
  EXPECT_EQ(loaded, saved);
}

// The third case uses separators that are neither "." nor ","; reading it back works only because
// the parser also accepts the user's own decimal mark.
INSTANTIATE_TEST_SUITE_P(Table, SettingsFormatTest,
                         testing::Values(FormatCase{{",", "."}, "0.5", "1234.5"},
                                         FormatCase{{".", ","}, "0,5", "1234,5"},
                                         // Arabic: the momayyez, neither "." nor ","
                                         FormatCase{{"\u066C", "\u066B"}, "0\u066B5", "1234\u066B5"}));

// A copy that carries its settings in a file beside it keeps the very keys
// and texts the registry holds, and reads them back from the file alone.
TEST_F(SettingsTest, APortableFileHoldsEveryKeyAsTheRegistryDoes) {
  // The first save, into the fake store, gives the reference set of keys and texts that the file
  // must match.
  Settings saved = Unusual();
  saved.lockPassword = password::HashPassword(crypto, "open sesame", 1000).value();
  SaveAll(saved);
  std::optional<std::string> file;
  // Each call builds a new IniSettingsStore over the same string. The getter hands it the current
  // text, and the setter replaces the whole text and reports success. A fresh reader therefore
  // proves the values come from the text alone.
  const auto portableStore = [&file] {
    return platform::IniSettingsStore([&file] { return file; },
                                      [&file](std::string_view text) {
                                        file = std::string(text);
                                        return true;
                                      });
  };
  platform::IniSettingsStore writer = portableStore();
  // Each procedure gets a new SettingsStorage, but all of them write into the one writer and so
  // into the same text.
  for (auto procedure : settings::kSaveProcedures) SettingsStorage(writer, crypto, Environment()).Save(procedure, saved);

  platform::IniSettingsStore reader = portableStore();
  // Each key in the fake store is an (app, section, name) tuple, and that name must read the same
  // text back from the file.
  for (const auto& [key, value] : store.values)
    EXPECT_EQ(reader.Read(std::get<0>(key), std::get<1>(key), std::get<2>(key)), value) << std::get<2>(key);
  SettingsStorage readerStorage(reader, crypto, Environment());
  Settings loaded = readerStorage.Defaults();
  loaded.columnWidths = DesignColumns();
  for (auto procedure : settings::kLoadProcedures) readerStorage.Load(procedure, loaded);
  EXPECT_EQ(loaded, saved);
}

TEST_F(SettingsTest, FractionsWrittenInAnotherFormatStillRead) {
  settings::SettingsEnvironment german = Environment();
  german.separators = {".", ","};
  SettingsStorage germanStorage(store, crypto, german);
  Store("SECONDS_FOR_UPDATE", "0.5");  // written where "." is the decimal separator
  Settings loaded = germanStorage.Defaults();
  germanStorage.LoadSettings(loaded);
  EXPECT_EQ(loaded.secondsForUpdate, 0.5);
}

// The run value is written while the option is on and deleted when it is off. Deleting it again is
// harmless, and a store whose writes fail leaves it absent without breaking the save.
TEST_F(SettingsTest, RunValueFollowsTheStartWithWindowsOption) {
  Settings settings = storage.Defaults();
  storage.SaveSettings(settings);
  ASSERT_TRUE(store.ReadRunValue("Quillon Manager").has_value());
  settings.startOnWindowsStartUp = false;
  storage.SaveSettings(settings);
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), std::nullopt);
  storage.SaveSettings(settings);  // deleting what is gone is harmless
  store.writesFail = true;
  settings.startOnWindowsStartUp = true;
  storage.SaveSettings(settings);  // a failing store is ignored
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), std::nullopt);
}

// Saving raises widths below 240 to 240: 100 and -50 are stored as "240", while 241 is kept. On
// load, "12" is raised to 240, "wide" does not convert so 1100 stays, the deleted key leaves 1200,
// and the stored 241 replaces 1300.
TEST_F(SettingsTest, ColumnsAreNeverStoredOrReadNarrowerThan240) {
  Settings settings = storage.Defaults();
  settings.columnWidths = {{"ListView4", {100, -50, 240, 241}}};
  storage.SaveSettings(settings);
  EXPECT_EQ(Stored("ListView4_1"), "240");
  EXPECT_EQ(Stored("ListView4_2"), "240");
  EXPECT_EQ(Stored("ListView4_4"), "241");

  Store("ListView4_1", "12");
  Store("ListView4_2", "wide");
  store.DeleteKey(kApp, kSection, "ListView4_3");
  settings.columnWidths = {{"ListView4", {1000, 1100, 1200, 1300}}};
  storage.LoadSettings(settings);
  EXPECT_EQ(settings.columnWidths[0].widths, (std::vector<int>{240, 1100, 1200, 241}));
}

// Stored texts that are malformed or out of range never break the program:
// a text that does not convert keeps what the model had (Unusual()), and the
// listed values are mended.
struct MalformedCase {
  std::string key;
  std::string stored;
  // Turns the chosen field into text with operator<<, so booleans compare as "0" and "1" and
  // doubles in the stream's default format.
  std::function<std::string(const Settings&)> field;
  std::string expected;
};

template <typename T>
std::function<std::string(const Settings&)> Show(T Settings::*field) {
  return [field](const Settings& s) {
    std::ostringstream text;
    text << s.*field;
    return text.str();
  };
}

class MalformedValues : public SettingsTest, public testing::WithParamInterface<MalformedCase> {};

// Only this one key is in the store, so every other field keeps its Unusual value and only the
// named field can change.
TEST_P(MalformedValues, AreKeptOrMended) {
  const MalformedCase& c = GetParam();
  Store(c.key, c.stored);
  Settings settings = Unusual();
  LoadAll(settings);
  EXPECT_EQ(c.field(settings), c.expected) << c.key << " = \"" << c.stored << "\"";
}

// Three hundred nines overflow every integer type, and read as a double they come to about 1e300.
const std::string k300Digits(300, '9');

// A text that does not convert keeps the model's value ("soon" leaves 0.5, "R" leaves 'Q' = 81). A
// text that converts but falls outside the range is mended: seconds of 0, 61, 2.5 or -1 become 2.
// Fractions round half to even, so "0,5" becomes 0, which for CPUlessValue is raised to 1, and
// "2.5" becomes 2. "-2147483633" for a colour wraps by 2^32 to 2147483663, while colour text that
// does not convert, or 4294967296, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedValues,
    testing::Values(
        MalformedCase{"SECONDS_FOR_UPDATE", "soon", Show(&Settings::secondsForUpdate), "0.5"},
        MalformedCase{"SECONDS_FOR_UPDATE", "", Show(&Settings::secondsForUpdate), "0.5"},
        MalformedCase{"SECONDS_FOR_UPDATE", k300Digits, Show(&Settings::secondsForUpdate), "2"},  // 1e300 s
        MalformedCase{"SECONDS_FOR_UPDATE", "0,5", Show(&Settings::secondsForUpdate), "0.5"},
        MalformedCase{"SECONDS_FOR_UPDATE", " 7 ", Show(&Settings::secondsForUpdate), "7"},
        MalformedCase{"SECONDS_FOR_UPDATE", "0", Show(&Settings::secondsForUpdate), "2"},
        MalformedCase{"SECONDS_FOR_UPDATE", "61", Show(&Settings::secondsForUpdate), "2"},
        MalformedCase{"SECONDS_FOR_UPDATE", "2.5", Show(&Settings::secondsForUpdate), "2"},
        MalformedCase{"SECONDS_FOR_UPDATE", "-1", Show(&Settings::secondsForUpdate), "2"},
        MalformedCase{"Left", "1,5", Show(&Settings::left), "1.5"},
        MalformedCase{"Left", "left", Show(&Settings::left), "1234.5"},
        MalformedCase{"KeyHookForRestore", "97", Show(&Settings::keyHookForRestore), "82"},
        MalformedCase{"KeyHookForRestore", "64", Show(&Settings::keyHookForRestore), "82"},
        MalformedCase{"KeyHookForRestore", "R", Show(&Settings::keyHookForRestore), "81"},
        MalformedCase{"KeyHookForDefrag", "90", Show(&Settings::keyHookForDefrag), "90"},
        MalformedCase{"KeyHookForDefrag", "82", Show(&Settings::keyHookForDefrag), "68"},  // the restore letter
        MalformedCase{"LimitFreeMemory", "99999", Show(&Settings::limitFreeMemory), "4095"},
        MalformedCase{"LimitFreeMemory", "-5", Show(&Settings::limitFreeMemory), "0"},
        MalformedCase{"LimitFreeMemory", k300Digits, Show(&Settings::limitFreeMemory), "100"},
        MalformedCase{"FreeUpMemory", "0", Show(&Settings::freeUpMemory), "1"},
        MalformedCase{"FreeUpMemory", "5000", Show(&Settings::freeUpMemory), "4096"},
        MalformedCase{"FreeUpEveryMinutes", "4097", Show(&Settings::freeUpEveryMinutes), "4096"},
        MalformedCase{"EveryMinutes", "61", Show(&Settings::everyMinutes), "60"},
        MalformedCase{"CPUlessValue", "100", Show(&Settings::cpuLessValue), "99"},
        MalformedCase{"CPUlessValue", "0,5", Show(&Settings::cpuLessValue), "1"},
        MalformedCase{"Cur_Index_Adapter", "-3", Show(&Settings::curIndexAdapter), "0"},
        MalformedCase{"Cur_Index_Adapter", "2.5", Show(&Settings::curIndexAdapter), "2"},
        MalformedCase{"ShowCPUIcon_FORE", "yellow", Show(&Settings::cpuIconFore), "0"},
        MalformedCase{"ShowCPUIcon_FORE", "", Show(&Settings::cpuIconFore), "0"},
        MalformedCase{"ShowCPUIcon_FORE", "-2147483633", Show(&Settings::cpuIconFore), "2147483663"},
        MalformedCase{"ShowCPUIcon_FORE", "4294967296", Show(&Settings::cpuIconFore), "0"},
        MalformedCase{"ShowCPUIcon", "2", Show(&Settings::showCpuIcon), "0"},
        MalformedCase{"ShowCPUIcon", "on", Show(&Settings::showCpuIcon), "0"},
        MalformedCase{"ShowCPUIcon", "1", Show(&Settings::showCpuIcon), "1"},
        MalformedCase{"FormState", "max", Show(&Settings::formStateMax), "0"},
        MalformedCase{"FormState", "2", Show(&Settings::formStateMax), "1"},
        MalformedCase{"ShowGraphicalIcons", "1.0", Show(&Settings::showGraphicalIcons), "0"},
        MalformedCase{"EnableRAM", "2", Show(&Settings::enableRam), "0"},
        MalformedCase{"CheckForUpdates", "1", Show(&Settings::checkForUpdates), "1"},
        MalformedCase{"GRAFHMA_STYLE", "TRUE", Show(&Settings::graphStyleBars), "1"},
        MalformedCase{"GRAFHMA_STYLE", "maybe", Show(&Settings::graphStyleBars), "0"},
        MalformedCase{"SHOW_MONITOR", "0", Show(&Settings::showMonitor), "0"},
        MalformedCase{"MONITOR.TOP", "", Show(&Settings::monitorTop), "4500"},
        MalformedCase{"Skin", k300Digits, Show(&Settings::skinName), k300Digits}));

// Stored letters that are equal are both reset to their defaults, 'R' for restore and 'D' for
// defrag, even though the stored letter is valid on its own.
TEST_F(SettingsTest, EqualActionLettersFallBackToTheDefaults) {
  Store("KeyHookForRestore", "70");
  Store("KeyHookForDefrag", "70");
  Settings settings = storage.Defaults();
  storage.LoadSettings(settings);
  EXPECT_EQ(settings.keyHookForRestore, 'R');
  EXPECT_EQ(settings.keyHookForDefrag, 'D');
}

// Left -30000 lies off every screen, so it becomes 0, and top 500 is kept. The monitor window,
// 3000 by 1500, is pulled back so that it ends at the screen edge: 19200 - 3000 = 16200 and 14400
// - 1500 = 12900.
TEST_F(SettingsTest, WindowsLeftOffEveryScreenComeBackOntoThePrimary) {
  Store("Left", "-30000");
  Store("Top", "500");
  Store("MONITOR.LEFT", "50000");
  Store("MONITOR.TOP", "99999");
  Settings settings = storage.Defaults();
  LoadAll(settings);
  EXPECT_EQ(settings.left, 0);
  EXPECT_EQ(settings.top, 500);
  EXPECT_EQ(settings.monitorLeft, 19200 - 3000);
  EXPECT_EQ(settings.monitorTop, 14400 - 1500);
}

struct PlacementCase {
  settings::WindowPosition position;
  settings::WindowPosition expected;
};

// Calls MoveOntoScreen directly and needs no store, so it uses a plain parameterised test rather
// than the settings fixture.
class WindowPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, KeepsReachableWindowsAndMovesTheRest) {
  // The primary screen and a second one to its left.
  const settings::ScreenRect screens[] = {{0, 0, 19200, 14400}, {-15000, 0, 0, 12000}};
  // The window is 6000 by 4000. For {19100, 600} only 100 twips show, so it moves to 19200 - 6000
  // = 13200. {-9000, 13000} lies below the second screen, which is 12000 high, so it moves onto
  // the primary at left 0 and top 14400 - 4000 = 10400. A top of -200 becomes 0.
  const settings::WindowPosition placed = settings::MoveOntoScreen(GetParam().position, {6000, 4000}, screens);
  EXPECT_EQ(placed.left, GetParam().expected.left);
  EXPECT_EQ(placed.top, GetParam().expected.top);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowPlacement,
                         testing::Values(PlacementCase{{480, 480}, {480, 480}},
                                         PlacementCase{{-9000, 600}, {-9000, 600}},      // on the second screen
                                         PlacementCase{{18000, 600}, {18000, 600}},      // partly off, still grabbable
                                         PlacementCase{{19100, 600}, {13200, 600}},      // only 100 twips showing
                                         PlacementCase{{480, -200}, {480, 0}},           // title bar above the top
                                         PlacementCase{{-9000, 13000}, {0, 10400}},      // below the second screen
                                         PlacementCase{{1e12, 1e12}, {13200, 10400}}));

class LockPasswordTest : public SettingsTest {};

// Reads a default-constructed environment; the fixture lowers its own count to 1000 so that
// hashing stays fast.
TEST_F(LockPasswordTest, TheProgramHashesSlowly) {
  EXPECT_GE(settings::SettingsEnvironment{}.passwordIterations, 200000u);
}

// Clear text found in the store is hashed while loading and written back at once, and checking it
// against a different case fails.
TEST_F(LockPasswordTest, ClearTextFromAnEarlierInstallationIsHashedAtLoad) {
  Store("VesrinPassword", "letmein");
  Settings settings = storage.Defaults();
  storage.LoadSettings(settings);

  EXPECT_TRUE(password::IsPasswordHash(settings.lockPassword));
  EXPECT_TRUE(password::VerifyPassword(crypto, settings.lockPassword, "letmein"));
  EXPECT_FALSE(password::VerifyPassword(crypto, settings.lockPassword, "LETMEIN"));
  // The clear text left the store at once, not only at exit.
  EXPECT_EQ(Stored("VesrinPassword"), settings.lockPassword);
}

// SaveSettings hashes a clear password before writing it. With the random source off no salt can
// be drawn, so the stored hash stays exactly as it was.
TEST_F(LockPasswordTest, IsNeverWrittenInClear) {
  Settings settings = storage.Defaults();
  settings.lockPassword = "typed by hand";
  storage.SaveSettings(settings);
  ASSERT_TRUE(Stored("VesrinPassword").has_value());
  EXPECT_TRUE(password::VerifyPassword(crypto, *Stored("VesrinPassword"), "typed by hand"));

  // Without a random source no salt can be drawn: the old value stays as it was.
  crypto.randomWorks = false;
  const std::string before = *Stored("VesrinPassword");
  settings.lockPassword = "another";
  storage.SaveSettings(settings);
  EXPECT_EQ(Stored("VesrinPassword"), before);
}

// With no random source, loading cannot hash, so the model keeps the clear text, and
// VerifyPassword still matches it. The following save leaves the store as it was.
TEST_F(LockPasswordTest, WithoutARandomSourceTheClearTextStaysInMemoryOnly) {
  crypto.randomWorks = false;
  Store("VesrinPassword", "letmein");
  Settings settings = storage.Defaults();
  storage.LoadSettings(settings);
  EXPECT_TRUE(password::VerifyPassword(crypto, settings.lockPassword, "letmein"));
  storage.SaveSettings(settings);
  EXPECT_EQ(Stored("VesrinPassword"), "letmein");  // untouched, not written back
}



// SaveChanged compares the two models and writes only the keys that differ. Clearing the store
// before each case makes a size of 1 prove that exactly one key was written, whichever procedure
// owns it.
TEST_F(SettingsTest, AChangedChoiceIsWrittenAloneWhateverProcedureOwnsIt) {
  const Settings stored = storage.Defaults();
  struct Change {
    std::string_view key;
    void (*apply)(Settings&);
    std::string_view text;
  };
  const Change changes[] = {
      {"StartMinimized", [](Settings& s) { s.startMinimized = true; }, "1"},
      {"GRAFHMA_STYLE", [](Settings& s) { s.graphStyleBars = false; }, "False"},
      {"CPUlessValue", [](Settings& s) { s.cpuLessValue = 17; }, "17"},
      {"Language", [](Settings& s) { s.language = "deutsch"; }, "deutsch"},
      {"ShowCPUIcon_BACK", [](Settings& s) { s.cpuIconBack = 255; }, "255"},
  };
  for (const Change& change : changes) {
    // Clears what the previous case wrote, so the size check below counts only this case's writes.
    store.values.clear();
    Settings now = stored;
    change.apply(now);
    storage.SaveChanged(stored, now);
    EXPECT_EQ(store.values.size(), 1u) << change.key;
    EXPECT_EQ(Stored(change.key), std::optional<std::string>(change.text)) << change.key;
  }
}

// A change to the column widths alone writes their keys at once but not the run value.
// SaveRunValue writes it whatever changed, and switching the option off makes SaveChanged remove
// it.
TEST_F(SettingsTest, TheRunValueIsWrittenWhenItsOptionChangesAndNotOtherwise) {
  Settings stored = storage.Defaults();
  Settings now = stored;
  now.columnWidths = {{"ListView4", {900}}};
  storage.SaveChanged(stored, now);
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), std::nullopt) << "nothing the user chose changed";
  EXPECT_EQ(Stored("ListView4_1"), "900") << "a list's columns are kept the moment they change";
  storage.SaveRunValue(stored);
  ASSERT_TRUE(store.ReadRunValue("Quillon Manager").has_value());
  now.startOnWindowsStartUp = false;
  storage.SaveChanged(stored, now);
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), std::nullopt);
}

}  // namespace
