#pragma once
// Every user preference of QuillonManager, as one model and one table of
// keys. The table below declares each key once (its text format, its default,
// which procedure reads and writes it, its valid range) and drives both
// loading and saving; the forms copy the model into their controls and back.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/numbers.h"
#include "common/product.h"
#include "password/password_hash.h"
#include "platform/crypto.h"
#include "platform/settings_store.h"

namespace settings {

inline constexpr std::string_view kSettingsSection = "Quillon Manager";
// The value under the current user's Run key that starts the program at log-on.
inline constexpr std::string_view kRunValueName = "Quillon Manager";
// No list column is stored narrower than this (twips).
inline constexpr int kNarrowestColumn = 240;

// The widths of one list's columns in twips, column 1 first; the key of
// column n is the list's name, "_" and n ("ListView20_3").
struct ListColumnWidths {
  std::string list;
  std::vector<int> widths;
  // The columns shown, from left to right; none stored shows every column
  // in its own order.
  std::vector<int> shownColumns = {};
  bool operator==(const ListColumnWidths&) const = default;
};

struct Settings {
  // Read by the load sequence.
  std::string skinName;  // "Skin"
  std::string language;  // "Language", written at exit after the optimizer settings

  // LoadSettings / SaveSettings.
  bool showCpuIcon = false;
  bool showRamIcon = false;
  std::uint32_t cpuIconFore = 0;
  std::uint32_t cpuIconBack = 0;
  std::uint32_t ramIconFore = 0;
  std::uint32_t ramIconBack = 0;
  bool showGraphicalIcons = false;
  bool graphStyleBars = false;  // "GRAFHMA_STYLE": bars, else lines
  double secondsForUpdate = 0;  // 0.5 or a whole number 1..60
  bool showMonitor = false;
  double left = 0;  // main window, twips
  double top = 0;
  bool formStateMax = false;  // "FormState": the maximized layout
  // The lists whose widths are kept; filled by the caller with the current
  // widths, which are the defaults.
  std::vector<ListColumnWidths> columnWidths;
  int curIndexAdapter = 0;
  std::string curAdapterIdentity;  // "Cur_Adapter_Identity"
  bool checkForUpdates = false;
  bool enableRam = false;
  std::string lockPassword;  // "VesrinPassword": a salted hash, or "" for none
  bool startOnWindowsStartUp = false;
  bool startMinimized = false;
  bool showPopUp = false;
  bool playSound = false;
  std::string soundFile;
  bool actionKeys = false;
  int keyHookForRestore = 0;  // upper-case letter codes 65..90
  int keyHookForDefrag = 0;

  // LoadOptimizerSettings / SaveOptimizerSettings, in MB, minutes and percent.
  int limitFreeMemory = 0;
  int freeUpMemory = 0;
  bool enableEveryMinutes = false;
  int everyMinutes = 0;
  int freeUpEveryMinutes = 0;
  bool defragIfCpuLess = false;
  int cpuLessValue = 0;
  int trimForRules = 0;  // optimizer::RuleAction: what the rules run

  // The monitor window's own keys.
  double monitorLeft = 0;
  double monitorTop = 0;
  bool monitorOnTop = false;

  bool operator==(const Settings&) const = default;
};

// A screen's work area and a window's size, in twips.
struct ScreenRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};
struct WindowSize {
  double width = 0, height = 0;
};

// What the defaults, conversions and mends depend on.
struct SettingsEnvironment {
  std::int64_t totalMemoryMB = 0;
  std::string appFolder;  // no trailing backslash
  std::string exeName;    // the program's file name without ".exe"
  common::NumberSeparators separators;
  // Every screen; the first is the primary one. Without screens no window
  // position is mended.
  std::vector<ScreenRect> screens;
  WindowSize mainWindow;
  WindowSize monitorWindow;
  // How slow the lock password's hash is made.
  std::uint32_t passwordIterations = password::kPasswordIterations;
};

// The procedures that read and write the store, in the program's words.
enum class SettingsProcedure {
  LoadSequence,
  LoadSettings,
  LoadOptimizerSettings,
  MonitorLoad,
  SaveSettings,
  SaveOptimizerSettings,
  QueryUnload,
  MonitorQueryUnload,
};

// Every procedure that reads the store, and every one that writes it.
inline constexpr SettingsProcedure kLoadProcedures[] = {SettingsProcedure::LoadSequence, SettingsProcedure::LoadSettings,
                                                        SettingsProcedure::LoadOptimizerSettings,
                                                        SettingsProcedure::MonitorLoad};
inline constexpr SettingsProcedure kSaveProcedures[] = {SettingsProcedure::SaveSettings,
                                                        SettingsProcedure::SaveOptimizerSettings,
                                                        SettingsProcedure::QueryUnload,
                                                        SettingsProcedure::MonitorQueryUnload};

// How a key's text is written and read back.
enum class SettingFormat {
  Text,
  Password,        // see password/password_hash.h
  CheckBox,        // "0"/"1"; any other text leaves the value as it was
  OneMeansOn,      // "0"/"1"; on only for the number 1
  NonZeroMeansOn,  // "0"/"1"; on for any number but 0, off for a text that does not convert
  ExactlyOne,      // "0"/"1"; on only for the exact text "1"
  TrueFalse,       // "True"/"False"
  WholeNumber,
  Fraction,     // in the user's number format
  UpdatePeriod, // a fraction; anything but 0.5 or a whole 1..60 falls back to the default
  Colour,       // decimal 0x00BBGGRR; a text that does not convert reads 0
  ColumnWidths, // one key per column of every list in Settings::columnWidths
  RunValue,     // not a key: the Run value, written or deleted by startOnWindowsStartUp
};

// A bound of a whole-number range, fixed or relative to the total memory.
struct Limit {
  std::int64_t value = 0;
  bool plusTotalMemory = false;
};

// What a whole number outside its range becomes.
enum class OutOfRange { Default, Clamp };

struct NumberRange {
  Limit lowest{std::numeric_limits<std::int32_t>::min()};
  Limit highest{std::numeric_limits<std::int32_t>::max()};
  OutOfRange outside = OutOfRange::Default;
};

// A default that is not a fixed text.
enum class ComputedDefault { None, TotalMemoryDiv16, TotalMemoryDiv4, SoundFileInAppFolder };

using SettingField = std::variant<std::monostate, std::string Settings::*, bool Settings::*, int Settings::*,
                                  double Settings::*, std::uint32_t Settings::*>;

struct SettingDeclaration {
  std::string_view key;
  SettingsProcedure readBy;
  SettingsProcedure writtenBy;
  SettingFormat format;
  SettingField field;
  std::string_view defaultText;
  ComputedDefault computedDefault = ComputedDefault::None;
  NumberRange range{};
};

// Every key of the section, in the order the save procedures write them.
std::span<const SettingDeclaration> SettingDeclarations();

// Reads and writes the model through the table.
class SettingsStorage {
 public:
  SettingsStorage(platform::SettingsStore& store, platform::Crypto& crypto, SettingsEnvironment environment);

  // Every key at its default, as a fresh user has them.
  Settings Defaults() const;

  // A missing key gives its default; a text that does not convert leaves the
  // field as it was; values out of range are mended. A clear-text lock
  // password from an earlier installation is hashed, and the hash replaces
  // it in the store at once.
  void Load(SettingsProcedure procedure, Settings& settings);
  // Failing writes are ignored.
  void Save(SettingsProcedure procedure, const Settings& settings);

  void LoadSettings(Settings& settings) { Load(SettingsProcedure::LoadSettings, settings); }
  void LoadOptimizerSettings(Settings& settings) { Load(SettingsProcedure::LoadOptimizerSettings, settings); }
  void SaveSettings(const Settings& settings) { Save(SettingsProcedure::SaveSettings, settings); }
  void SaveOptimizerSettings(const Settings& settings) { Save(SettingsProcedure::SaveOptimizerSettings, settings); }
  // Writes the keys whose values differ between `stored` (what the store
  // holds) and `now`, whichever procedure owns them, so a choice the user
  // makes is kept at once; the Run value follows its option. A list's
  // columns (shown, order, widths) are written when any of them changed.
  void SaveChanged(const Settings& stored, const Settings& now);
  // Writes or deletes the Run value as the option says.
  void SaveRunValue(const Settings& settings);

  // The Run value's command: the program's full path in double quotes.
  std::string RunCommand() const;

 private:
  std::string DefaultText(const SettingDeclaration& declaration) const;
  std::int64_t Resolve(Limit limit) const;
  void Read(const SettingDeclaration& declaration, Settings& settings);
  // Converts a stored or default text into the declaration's field.
  void Assign(const SettingDeclaration& declaration, const std::string& text, Settings& settings) const;
  void Write(const SettingDeclaration& declaration, const Settings& settings);
  void Mend(SettingsProcedure procedure, Settings& settings) const;

  platform::SettingsSection section_;
  platform::Crypto& crypto_;
  SettingsEnvironment environment_;
};

// Where a window goes: where it is when some of it lies on a screen (enough
// to grab it), else moved into the primary screen. Twips.
struct WindowPosition {
  double left = 0, top = 0;
};
WindowPosition MoveOntoScreen(WindowPosition position, WindowSize size, std::span<const ScreenRect> screens);

// A key of the section that may name another site for the update check and
// the help menu's pages (a mirror, or a test's local server). It is read,
// never written.
inline constexpr std::string_view kUpdateSiteKey = "UpdateSite";
// The site the key names when it is an "http://" or "https://" address with
// a host; the maker's own site otherwise.
std::string UpdateSite(platform::SettingsStore& store);

}  // namespace settings
