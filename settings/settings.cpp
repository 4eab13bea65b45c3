#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "common/ascii.h"
#include "common/debug_log.h"
#include "common/product.h"
#include "settings/settings_columns.h"
#include "settings/settings_values.h"

namespace settings {
namespace {

using P = SettingsProcedure;
using F = SettingFormat;

constexpr NumberRange kLetter{{'A'}, {'Z'}, OutOfRange::Default};

constexpr std::array kDeclarations = {
    // SaveSettings, in its order.
    SettingDeclaration{"EnableRAM", P::LoadSettings, P::SaveSettings, F::OneMeansOn, &Settings::enableRam, "1"},
    SettingDeclaration{"FormState", P::LoadSettings, P::SaveSettings, F::NonZeroMeansOn, &Settings::formStateMax,
                       "0"},
    // 0: the user never chose; the network page then finds a real interface.
    SettingDeclaration{"Cur_Index_Adapter", P::LoadSettings, P::SaveSettings, F::WholeNumber,
                       &Settings::curIndexAdapter, "0", ComputedDefault::None, NumberRange{{0}}},
    // The chosen interface by what names it, so that interfaces that come or
    // go before it do not move the choice; the index stays for older files.
    SettingDeclaration{"Cur_Adapter_Identity", P::LoadSettings, P::SaveSettings, F::Text,
                       &Settings::curAdapterIdentity, ""},
    SettingDeclaration{"ShowCPUIcon", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::showCpuIcon, "1"},
    SettingDeclaration{"ShowRAMIcon", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::showRamIcon, "1"},
    SettingDeclaration{"ShowCPUIcon_FORE", P::LoadSettings, P::SaveSettings, F::Colour, &Settings::cpuIconFore,
                       "8454143"},
    SettingDeclaration{"ShowCPUIcon_BACK", P::LoadSettings, P::SaveSettings, F::Colour, &Settings::cpuIconBack, "0"},
    SettingDeclaration{"ShowRAMIcon_FORE", P::LoadSettings, P::SaveSettings, F::Colour, &Settings::ramIconFore,
                       "8454016"},
    SettingDeclaration{"ShowRAMIcon_BACK", P::LoadSettings, P::SaveSettings, F::Colour, &Settings::ramIconBack, "0"},
    SettingDeclaration{"VesrinPassword", P::LoadSettings, P::SaveSettings, F::Password, &Settings::lockPassword, ""},
    SettingDeclaration{"SHOW_MONITOR", P::LoadSettings, P::SaveSettings, F::TrueFalse, &Settings::showMonitor,
                       "False"},
    SettingDeclaration{"GRAFHMA_STYLE", P::LoadSettings, P::SaveSettings, F::TrueFalse, &Settings::graphStyleBars,
                       "True"},
    SettingDeclaration{"SECONDS_FOR_UPDATE", P::LoadSettings, P::SaveSettings, F::UpdatePeriod,
                       &Settings::secondsForUpdate, "2"},
    SettingDeclaration{"StartonWindowsStartUp", P::LoadSettings, P::SaveSettings, F::CheckBox,
                       &Settings::startOnWindowsStartUp, "1"},
    SettingDeclaration{"StartMinimized", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::startMinimized,
                       "0"},
    SettingDeclaration{"ShowPopUp", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::showPopUp, "1"},
    SettingDeclaration{"PlaySound", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::playSound, "1"},
    SettingDeclaration{"ActionKeys", P::LoadSettings, P::SaveSettings, F::CheckBox, &Settings::actionKeys, "1"},
    SettingDeclaration{"KeyHookForRestore", P::LoadSettings, P::SaveSettings, F::WholeNumber,
                       &Settings::keyHookForRestore, "82", ComputedDefault::None, kLetter},
    SettingDeclaration{"KeyHookForDefrag", P::LoadSettings, P::SaveSettings, F::WholeNumber,
                       &Settings::keyHookForDefrag, "68", ComputedDefault::None, kLetter},
    SettingDeclaration{"SoundFile", P::LoadSettings, P::SaveSettings, F::Text, &Settings::soundFile, "",
                       ComputedDefault::SoundFileInAppFolder},
    SettingDeclaration{"Left", P::LoadSettings, P::SaveSettings, F::Fraction, &Settings::left, "480"},
    SettingDeclaration{"Top", P::LoadSettings, P::SaveSettings, F::Fraction, &Settings::top, "480"},
    SettingDeclaration{"Skin", P::LoadSequence, P::SaveSettings, F::Text, &Settings::skinName, "Default"},
    SettingDeclaration{"ShowGraphicalIcons", P::LoadSettings, P::SaveSettings, F::ExactlyOne,
                       &Settings::showGraphicalIcons, "0"},
    SettingDeclaration{kRunValueName, P::LoadSettings, P::SaveSettings, F::RunValue, {}, ""},
    SettingDeclaration{"", P::LoadSettings, P::SaveSettings, F::ColumnWidths, {}, ""},
    SettingDeclaration{"CheckForUpdates", P::LoadSettings, P::SaveSettings, F::OneMeansOn,
                       &Settings::checkForUpdates, "1"},

    // SaveOptimizerSettings, in its order.
    SettingDeclaration{"LimitFreeMemory", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::limitFreeMemory, "", ComputedDefault::TotalMemoryDiv16,
                       NumberRange{{0}, {-1, true}, OutOfRange::Clamp}},
    SettingDeclaration{"FreeUpMemory", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::freeUpMemory, "", ComputedDefault::TotalMemoryDiv4,
                       NumberRange{{1}, {0, true}, OutOfRange::Clamp}},
    SettingDeclaration{"EveryMinutes", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::everyMinutes, "60", ComputedDefault::None,
                       NumberRange{{1}, {60}, OutOfRange::Clamp}},
    SettingDeclaration{"FreeUpEveryMinutes", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::freeUpEveryMinutes, "", ComputedDefault::TotalMemoryDiv4,
                       NumberRange{{1}, {0, true}, OutOfRange::Clamp}},
    SettingDeclaration{"EnableEveryMinutes", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::CheckBox,
                       &Settings::enableEveryMinutes, "0"},
    SettingDeclaration{"DefragIfCPUless", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::CheckBox,
                       &Settings::defragIfCpuLess, "1"},
    SettingDeclaration{"CPUlessValue", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::cpuLessValue, "5", ComputedDefault::None,
                       NumberRange{{1}, {99}, OutOfRange::Clamp}},
    SettingDeclaration{"TrimForRules", P::LoadOptimizerSettings, P::SaveOptimizerSettings, F::WholeNumber,
                       &Settings::trimForRules, "0", ComputedDefault::None,
                       NumberRange{{0}, {2}, OutOfRange::Clamp}},

    // Written by the query-unload after the optimizer settings.
    SettingDeclaration{"Language", P::LoadSequence, P::QueryUnload, F::Text, &Settings::language, "english"},

    // The monitor window reads and writes its own.
    SettingDeclaration{"MONITOR.LEFT", P::MonitorLoad, P::MonitorQueryUnload, F::Fraction, &Settings::monitorLeft,
                       "240"},
    SettingDeclaration{"MONITOR.TOP", P::MonitorLoad, P::MonitorQueryUnload, F::Fraction, &Settings::monitorTop,
                       "240"},
    SettingDeclaration{"MONITOR.ONTOP", P::MonitorLoad, P::MonitorQueryUnload, F::TrueFalse,
                       &Settings::monitorOnTop, "True"},
};

template <typename T>
T& FieldOf(const SettingDeclaration& declaration, Settings& settings) {
  return settings.*std::get<T Settings::*>(declaration.field);
}
template <typename T>
const T& FieldOf(const SettingDeclaration& declaration, const Settings& settings) {
  return settings.*std::get<T Settings::*>(declaration.field);
}

bool IsValidUpdatePeriod(double seconds) {
  return seconds == 0.5 || (seconds >= 1 && seconds <= 60 && seconds == std::floor(seconds));
}

std::string OnOff(bool on) { return on ? "1" : "0"; }

constexpr double kGrip = 240;  // twips of a title bar that must show to be grabbed

}  // namespace

std::span<const SettingDeclaration> SettingDeclarations() { return kDeclarations; }

SettingsStorage::SettingsStorage(platform::SettingsStore& store, platform::Crypto& crypto,
                                 SettingsEnvironment environment)
    : section_(store, std::string(common::kSettingsApplication), std::string(kSettingsSection)),
      crypto_(crypto),
      environment_(std::move(environment)) {}

std::string SettingsStorage::DefaultText(const SettingDeclaration& declaration) const {
  switch (declaration.computedDefault) {
    case ComputedDefault::TotalMemoryDiv16:
      return std::to_string(environment_.totalMemoryMB / 16);
    case ComputedDefault::TotalMemoryDiv4:
      return std::to_string(environment_.totalMemoryMB / 4);
    case ComputedDefault::SoundFileInAppFolder:
      return environment_.appFolder + "\\optimize.wav";
    case ComputedDefault::None:
      break;
  }
  return std::string(declaration.defaultText);
}

std::int64_t SettingsStorage::Resolve(Limit limit) const {
  return limit.value + (limit.plusTotalMemory ? environment_.totalMemoryMB : 0);
}

Settings SettingsStorage::Defaults() const {
  Settings settings;
  for (const SettingDeclaration& declaration : kDeclarations)
    if (!std::holds_alternative<std::monostate>(declaration.field))
      Assign(declaration, DefaultText(declaration), settings);
  return settings;
}

void SettingsStorage::Load(SettingsProcedure procedure, Settings& settings) {
  for (const SettingDeclaration& declaration : kDeclarations)
    if (declaration.readBy == procedure) Read(declaration, settings);
  Mend(procedure, settings);
}

void SettingsStorage::Save(SettingsProcedure procedure, const Settings& settings) {
  for (const SettingDeclaration& declaration : kDeclarations)
    if (declaration.writtenBy == procedure) Write(declaration, settings);
}

void SettingsStorage::SaveChanged(const Settings& stored, const Settings& now) {
  for (const SettingDeclaration& declaration : kDeclarations) {
    if (declaration.format == F::ColumnWidths) {
      // Only the lists whose columns changed.
      for (const ListColumnWidths& list : now.columnWidths) {
        const auto before = std::find_if(stored.columnWidths.begin(), stored.columnWidths.end(),
                                         [&list](const ListColumnWidths& old) { return old.list == list.list; });
        if (before == stored.columnWidths.end() || *before != list) SaveColumnWidths(section_, list);
      }
      continue;
    }
    const bool changed = std::visit(
        [&](auto field) {
          if constexpr (std::is_same_v<decltype(field), std::monostate>)
            return declaration.format == F::RunValue && stored.startOnWindowsStartUp != now.startOnWindowsStartUp;
          else
            return stored.*field != now.*field;
        },
        declaration.field);
    if (changed) Write(declaration, now);
  }
}

void SettingsStorage::SaveRunValue(const Settings& settings) {
  for (const SettingDeclaration& declaration : kDeclarations)
    if (declaration.format == F::RunValue) Write(declaration, settings);
}

std::string SettingsStorage::RunCommand() const {
  return "\"" + environment_.appFolder + "\\" + environment_.exeName + ".exe\"";
}

void SettingsStorage::Read(const SettingDeclaration& declaration, Settings& settings) {
  switch (declaration.format) {
    case F::RunValue:
      return;  // only written; the check box is what counts
    case F::ColumnWidths:
      for (ListColumnWidths& list : settings.columnWidths) LoadColumnWidths(section_, list);
      return;
    case F::Password:
      if (const auto stored = section_.Read(declaration.key)) {
        // An earlier installation's clear text leaves the store at once.
        const std::optional<std::string> hashed =
            password::PasswordFromStore(crypto_, *stored, environment_.passwordIterations);
        FieldOf<std::string>(declaration, settings) = hashed.value_or(*stored);
        if (hashed && *hashed != *stored) section_.Write(declaration.key, *hashed);
      } else {
        FieldOf<std::string>(declaration, settings) = DefaultText(declaration);
      }
      return;
    default:
      Assign(declaration, section_.Read(declaration.key, DefaultText(declaration)), settings);
  }
}

void SettingsStorage::Assign(const SettingDeclaration& declaration, const std::string& text,
                             Settings& settings) const {
  switch (declaration.format) {
    case F::Text:
    case F::Password:
      FieldOf<std::string>(declaration, settings) = text;
      return;
    case F::CheckBox:
      if (const auto value = ParseWholeNumber(text); value == 0 || value == 1)
        FieldOf<bool>(declaration, settings) = *value == 1;
      return;
    case F::OneMeansOn:
      if (const auto value = ParseWholeNumber(text)) FieldOf<bool>(declaration, settings) = *value == 1;
      return;
    case F::NonZeroMeansOn:
      FieldOf<bool>(declaration, settings) = ParseWholeNumber(text).value_or(0) != 0;
      return;
    case F::ExactlyOne:
      FieldOf<bool>(declaration, settings) = text == "1";
      return;
    case F::TrueFalse:
      if (const auto value = ParseTrueFalse(text)) FieldOf<bool>(declaration, settings) = *value;
      return;
    case F::WholeNumber:
      if (const auto value = ParseWholeNumber(text)) {
        const std::int64_t lowest = Resolve(declaration.range.lowest);
        const std::int64_t highest = Resolve(declaration.range.highest);
        int& field = FieldOf<int>(declaration, settings);
        if (lowest > highest || (*value >= lowest && *value <= highest))
          field = *value;
        else if (declaration.range.outside == OutOfRange::Clamp)
          field = static_cast<int>(std::clamp<std::int64_t>(*value, lowest, highest));
        else
          field = ParseWholeNumber(DefaultText(declaration)).value_or(field);
      }
      return;
    case F::Fraction:
      if (const auto value = ParseFraction(text, environment_.separators)) FieldOf<double>(declaration, settings) = *value;
      return;
    case F::UpdatePeriod:
      if (const auto value = ParseFraction(text, environment_.separators))
        FieldOf<double>(declaration, settings) =
            IsValidUpdatePeriod(*value) ? *value : *ParseFraction(declaration.defaultText);
      return;
    case F::Colour:
      FieldOf<std::uint32_t>(declaration, settings) = ParseColour(text);
      return;
    case F::ColumnWidths:
    case F::RunValue:
      return;
  }
}

void SettingsStorage::Write(const SettingDeclaration& declaration, const Settings& settings) {
  const auto put = [&](std::string_view value) { section_.Write(declaration.key, value); };
  switch (declaration.format) {
    case F::Text:
      put(FieldOf<std::string>(declaration, settings));
      return;
    case F::Password:
      // Never in clear: a text that is not yet a hash is hashed first, and
      // not written at all when that fails.
      if (const auto stored = password::PasswordFromStore(crypto_, FieldOf<std::string>(declaration, settings),
                                                environment_.passwordIterations))
        put(*stored);
      return;
    case F::CheckBox:
    case F::OneMeansOn:
    case F::NonZeroMeansOn:
    case F::ExactlyOne:
      put(OnOff(FieldOf<bool>(declaration, settings)));
      return;
    case F::TrueFalse:
      put(FormatTrueFalse(FieldOf<bool>(declaration, settings)));
      return;
    case F::WholeNumber:
      put(std::to_string(FieldOf<int>(declaration, settings)));
      return;
    case F::Fraction:
    case F::UpdatePeriod:
      put(FormatFraction(FieldOf<double>(declaration, settings), environment_.separators));
      return;
    case F::Colour:
      put(std::to_string(FieldOf<std::uint32_t>(declaration, settings)));
      return;
    case F::ColumnWidths:
      for (const ListColumnWidths& list : settings.columnWidths) SaveColumnWidths(section_, list);
      return;
    case F::RunValue:
      // A Run key the user may not change leaves the start with Windows as it was.
      if (settings.startOnWindowsStartUp)
        common::Traced(section_.Store().WriteRunValue(declaration.key, RunCommand()), "writing the Run value");
      else if (section_.Store().ReadRunValue(declaration.key))  // none there is what is wanted
        common::Traced(section_.Store().DeleteRunValue(declaration.key), "deleting the Run value");
      return;
  }
}

void SettingsStorage::Mend(SettingsProcedure procedure, Settings& settings) const {
  if (procedure == P::LoadSettings) {
    // The two action letters must differ, or one key would do two things.
    if (settings.keyHookForRestore == settings.keyHookForDefrag) {
      const Settings defaults = Defaults();
      settings.keyHookForRestore = defaults.keyHookForRestore;
      settings.keyHookForDefrag = defaults.keyHookForDefrag;
    }
    const WindowPosition main =
        MoveOntoScreen({settings.left, settings.top}, environment_.mainWindow, environment_.screens);
    settings.left = main.left;
    settings.top = main.top;
  } else if (procedure == P::MonitorLoad) {
    const WindowPosition monitor =
        MoveOntoScreen({settings.monitorLeft, settings.monitorTop}, environment_.monitorWindow, environment_.screens);
    settings.monitorLeft = monitor.left;
    settings.monitorTop = monitor.top;
  }
}

WindowPosition MoveOntoScreen(WindowPosition position, WindowSize size, std::span<const ScreenRect> screens) {
  if (screens.empty()) return position;
  const double width = std::max(size.width, kGrip);
  const auto grabbable = [&](const ScreenRect& screen) {
    const double shown = std::min(position.left + width, screen.right) - std::max(position.left, screen.left);
    return shown >= kGrip && position.top >= screen.top && position.top + kGrip <= screen.bottom;
  };
  if (std::any_of(screens.begin(), screens.end(), grabbable)) return position;
  const ScreenRect& primary = screens.front();
  const auto place = [](double at, double length, double low, double high) {
    return std::max(low, std::min(at, high - length));
  };
  return {place(position.left, size.width, primary.left, primary.right),
          place(position.top, size.height, primary.top, primary.bottom)};
}

std::string UpdateSite(platform::SettingsStore& store) {
  const std::string site = store.Read(common::kSettingsApplication, kSettingsSection, kUpdateSiteKey).value_or("");
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!common::StartsWithIgnoringCase(site, scheme) || site.size() == scheme.size()) continue;
    // Pages are added after the site, so it names no path of its own.
    if (site.find_first_of("/?#@ ", scheme.size()) == std::string::npos) return site;
  }
  return std::string(common::kWebSite);
}

}  // namespace settings
