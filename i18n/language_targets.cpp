#include "i18n/language_targets.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "common/utf.h"
#include "i18n/language_texts.h"

namespace i18n {
namespace {

using S = LanguageStep;
using P = TargetProperty;

constexpr std::string_view kMain = "Form5";
constexpr std::string_view kTray = "Form6";
constexpr std::string_view kFixedKillProcess = "Kill Process";

// Builds the table row by row; each helper names one kind of target.
class TableBuilder {
 public:
  explicit TableBuilder(std::vector<LanguageTarget>& rows) : rows_(rows) {}

  void Step(S step) { step_ = step; }

  LanguageTarget& Add(std::string key, std::string_view form, std::string_view control, int index, P property,
                      int item = 0) {
    LanguageTarget row;
    row.key = std::move(key);
    row.step = step_;
    row.form = form;
    row.control = control;
    row.index = index;
    row.property = property;
    row.item = item;
    return rows_.emplace_back(std::move(row));
  }
  LanguageTarget& Caption(std::string key, std::string_view control, int index = kNoIndex,
                          std::string_view form = kMain) {
    return Add(std::move(key), form, control, index, P::Caption);
  }
  LanguageTarget& Tip(std::string key, std::string_view control, int index = kNoIndex) {
    return Add(std::move(key), kMain, control, index, P::ToolTip);
  }
  LanguageTarget& Menu(std::string key, std::string_view form, std::string_view item, int index = kNoIndex) {
    return Add(std::move(key), form, item, index, P::MenuCaption);
  }
  LanguageTarget& Tab(std::string key, std::string_view strip, int tab) {
    return Add(std::move(key), kMain, strip, kNoIndex, P::TabCaption, tab);
  }
  void Columns(std::string_view list, std::initializer_list<std::string_view> keys) {
    Columns(list, std::span<const std::string_view>(keys.begin(), keys.size()));
  }
  void Columns(std::string_view list, std::span<const std::string_view> keys) {
    int column = 1;
    for (std::string_view key : keys) {
      LanguageTarget& row = Add(std::string(key), kMain, list, kNoIndex, P::ColumnHeader, column++);
      if (key.empty()) row.fixedText = "User";
    }
  }
  void Kept(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Add(std::string(key), {}, {}, kNoIndex, P::None);
  }
  // `count` keys, prefix + firstNumber upwards, to the members (or list
  // rows) `first` upwards.
  void Numbered(std::string_view prefix, int firstNumber, int count, std::string_view form, std::string_view target,
                int first, P property) {
    const bool isRow = property == P::ListItemText;
    for (int n = 0; n < count; ++n)
      Add(std::string(prefix) + std::to_string(firstNumber + n), form, target, isRow ? kNoIndex : first + n, property,
          isRow ? first + n : 0);
  }

 private:
  std::vector<LanguageTarget>& rows_;
  S step_ = S::LoadLanguage;
};

// The process list's column captions; column 9 is the fixed "User".
constexpr std::array<std::string_view, 19> kProcessColumns = {
    "200", "201", "202", "203", "204", "205", "206", "207", "", "208", "210", "211", "212", "213", "209",
    "pub_column", "io_read", "io_write", "io_total"};

std::vector<LanguageTarget> BuildTargets() {
  std::vector<LanguageTarget> rows;
  TableBuilder t(rows);

  t.Step(S::LoadLanguage);
  for (auto [key, item] : {std::pair{"68", "file_menu"}, {"69", "hide_menu"}, {"72", "exit_menu"},
                           {"70", "help_menu"}, {"74", "help_file_menu"}, {"73", "translate_kalvoro_menu"},
                           {"122", "Find_update_menu"}, {"121", "home_page_menu"}, {"71", "about_menu"}})
    t.Menu(key, kMain, item);
  for (auto [key, index, value] :
       {std::tuple{"67_", 1, TargetValue::LastShutdown}, {"67_1", 2, TargetValue::UserName}}) {
    LanguageTarget& panel = t.Caption(key, "StatusLbl", index);
    panel.prefix = " ";
    panel.suffix = " ";
    panel.value = value;
  }
  t.Add("32_4", kMain, "Combo4", kNoIndex, P::ComboItem, 1);
  t.Add("32_5", kMain, "Combo4", kNoIndex, P::ComboItem, 2);
  t.Tab("FTab1", "TarvelTab1", 1);
  t.Tab("FTab2", "TarvelTab1", 2);
  t.Tab("FTab3", "TarvelTab1", 3);
  t.Tab("FTab4", "TarvelTab1", 4);
  t.Tab("FTab1", "TarvelTab3", 1);
  t.Tab("FTab3", "TarvelTab3", 2);
  t.Tab("FTab4", "TarvelTab3", 3);
  t.Tab("FTab5", "TarvelTab2", 1);
  t.Tab("FTab6", "TarvelTab2", 2);
  t.Tab("FTab7", "TarvelTab2", 3);
  t.Tab("6", "TarvelTab4", 1).suffix = "-1";
  t.Tab("6", "TarvelTab4", 2).suffix = "-2";
  t.Tip("fileprop", "FilePropertiesBtn", kEveryMember);
  t.Tip("listexp", "ExportBtn", kEveryMember);
  t.Numbered("", 501, 32, kMain, "ListView2", 1, P::ListItemText);
  t.Tip("230", "Command4", 0);
  t.Tip("230", "Command4", 1);
  t.Tip("258", "Command5", 0);
  t.Tip("253", "Command5", 2);
  t.Tip("254", "Command5", 3);
  t.Caption("40", "Check1", kNoIndex, "Form4");
  for (auto [form, caption, label0, label1] : {std::tuple{"Description_form", "251", "250", "252"},
                                               std::tuple{"Description_form2", "303", "304", "305"}}) {
    t.Add(caption, form, {}, kNoIndex, P::FormCaption);
    t.Caption(label0, "Label1", 0, form);
    t.Caption(label1, "Label1", 1, form);
    t.Caption("ok", "OKButton", kNoIndex, form);
    t.Caption("cancel", "Command1", kNoIndex, form);
  }
  t.Caption("400", "Label1", kNoIndex, "Form3");
  t.Caption("401", "Label2", kNoIndex, "Form3");
  t.Caption("402", "Label3", kNoIndex, "Form3");
  t.Caption("ok", "cmdOK", kNoIndex, "Form3");
  t.Caption("cancel", "cmdCancel", kNoIndex, "Form3");
  // Shown by other parts of the program at their own moments (the about box
  // shows "TranslatedBy").
  t.Kept({"TranslatedBy", "50", "12", "67", "98", "0", "16", "300", "435", "443", "405", "406", "407", "408",
          "13", "14", "15", "106", "107", "108", "109", "110"});
  t.Kept({"task_logon", "task_boot", "task_off", "task_disable", "task_enable", "task_refused", "trim_done",
          "trim_purged", "trim_noright", "trim_refused", "trim_free", "trim_faults", "trim_nocount", "trim_busy", "pub_notverified", "pub_unsigned"});
  t.Menu("pub_hidewindows", kMain, "hide_windows_menu");
  // The lists' filter: its count and the export's note, taken when shown.
  t.Kept({"list_shown", "list_filtered"});
  t.Menu("list_endtree", kMain, "end_tree_menu");
  t.Caption("list_tree", "CheckTree");
  t.Menu("trim_sets", kTray, "trim_sets_menu");
  t.Menu("trim_purge", kTray, "purge_standby_menu");
  t.Caption("trim_sets", "TrimSetsBtn");
  t.Caption("trim_purge", "PurgeStandbyBtn");
  t.Caption("trim_rules", "LabelTrimRules");
  for (auto [key, item] : {std::pair{"trim_run", 1}, {"trim_sets", 2}, {"trim_purge", 3}})
    t.Add(key, kMain, "ComboTrimRules", kNoIndex, P::ComboItem, item);

  t.Step(S::TrayMenu);
  t.Menu("33", kTray, "restore_menu");
  t.Caption("33", "Label350", 0).suffix = " : ";
  t.Menu("34", kTray, "disable_menu");  // the "50" wording while disabled is the toggle's
  t.Menu("35", kTray, "free_up_menu");
  t.Caption("35", "Label350", 1).suffix = " : ";
  t.Menu("50_12", kTray, "Quick_Defrag_Menu");
  t.Menu("36", kTray, "extras_menu");
  t.Menu("50_17", kTray, "windows_menu");
  for (auto [key, index] : {std::pair{"37", 0}, {"38", 1}, {"39", 3}, {"40", 4}, {"41", 6}, {"42", 7}})
    t.Menu(key, kTray, "extras1_menu", index);
  t.Menu("50_18", kTray, "system_cat_menu");
  for (auto [key, index] : {std::pair{"50_13", 0}, {"50_14", 1}, {"50_15", 2}, {"50_16", 3}, {"50_9", 4}, {"44", 6}})
    t.Menu(key, kTray, "system_menu", index);
  t.Menu("50_19", kTray, "other_cat_menu");
  t.Menu("50_10", kTray, "other_menu", 0);
  t.Menu("45", kTray, "other_menu", 1);
  for (auto [key, item] : {std::pair{"50_1", "screen_menu"}, {"50_2", "screen_savers_menu"},
                           {"50_3", "Run_Current_SSaver"}, {"50_4", "enable_screen_saver"},
                           {"50_5", "disable_screen_saver"}, {"50_6", "screensavers_menu"},
                           {"51", "ControlPanel_Menu"}})
    t.Menu(key, kTray, item);
  t.Numbered("51_", 1, 16, kTray, "control_panel_items", 0, P::MenuCaption);
  for (auto [key, item] : {std::pair{"50_11", "close_windows_menu"}, {"50_7", "log_off_menu"},
                           {"52_0", "hibernate_windows"}, {"52_1", "StandBy_Windows"}, {"46", "restart_menu"},
                           {"47", "exit_windows_menu"}, {"50_8", "exit_windows_emergency_menu"},
                           {"51_0", "show_monitor_menu"}, {"48", "about_menu"}, {"49", "exit_menu"},
                           {"cancel", "cancel_menu"}})
    t.Menu(key, kTray, item);

  t.Step(S::MainWindow);
  for (auto [key, index] : {std::pair{"1", 0}, {"2", 1}, {"3", 2}, {"6_", 3}, {"6_3", 4}, {"5", 5}, {"6", 6},
                            {"6_2", 7}, {"6_1", 8}, {"6_4", 10}, {"6_5", 11}})
    t.Caption(key, "ButtonsLbl", index);
  t.Menu("6_1", kTray, "shortcuts_menu");
  for (auto [key, label] : {std::pair{"7", "Label3"}, {"8", "Label4"}, {"9", "Label5"}, {"10", "Label6"},
                            {"11", "Label7"}, {"12_1", "Label29"}, {"20", "Label12"}, {"21", "Label13"},
                            {"22", "Label14"}, {"32_1", "Label20"}, {"32_2", "Label23"}, {"32", "Label18"},
                            {"32_3", "Label26"}})
    t.Caption(key, label);
  for (auto [key, label, index] :
       {std::tuple{"29", "Label25", 0}, {"30", "Label25", 1}, {"32_10", "Label25", 2}, {"31", "Label25", 3},
        {"32_", "Label25", 4}, {"22_", "Label24", 0}, {"19", "Label24", 1}, {"32_14", "Label24", 2},
        {"17", "Label11", 0}, {"18", "Label11", 1}, {"32_6", "Label27", 0}, {"32_7", "Label27", 1},
        {"32_11", "Label27", 2}, {"32_12", "Label27", 3}, {"32_8", "Label28", 0}, {"32_9", "Label28", 1},
        {"32_8", "Label28", 2}, {"32_9", "Label28", 3}})
    t.Caption(key, label, index);
  t.Menu("36", kMain, "extras_menu");

  t.Step(S::ListsAndButtons);
  t.Columns("ListView1", kProcessColumns);
  t.Columns("ListView20", {"220", "221", "222", "223", "224", "225", "226", "227", "228"});
  t.Tip("302", "Command6", 0);
  t.Tip("301", "Command6", 1);
  t.Tip({}, "Command1").fixedText = kFixedKillProcess;
  t.Tip({}, "Command3").fixedText = kFixedKillProcess;
  t.Tip("301", "Command5", 1);
  t.Columns("ListView5", {"304", "305", "306", "pub_column"});
  t.Menu("404", kTray, "lock_computer_menu");
  t.Caption("403", "Label11", 2);
  t.Caption("430", "ButtonsLbl", 9);
  t.Numbered("", 431, 4, kMain, "ServicesBtn", 0, P::ToolTip);
  t.Tip("445", "ServicesBtn", 4);
  t.Tip("446", "ServicesBtn", 5);
  t.Tip("447", "ServicesBtn", 6);
  t.Tip("444", "ServiceRestartBtn");
  t.Columns("ListView4", {"436", "437", "438", "439", "440", "441", "442", "pub_column"});
  t.Columns("ListView3", {"255", "256", "257"});
  t.Columns("ListView2", {"533", "534"});

  t.Step(S::TrayTips);
  t.Add("100", kTray, "Picture521", kNoIndex, P::TrayTip).value = TargetValue::OptimizationCount;
  t.Add("7", kMain, "myoP", kNoIndex, P::TrayTip).dropLast = 2;
  t.Add("9", kMain, "myoP2", kNoIndex, P::TrayTip).dropLast = 2;

  t.Step(S::MonitorCaption);
  LanguageTarget& monitor = t.Add("51_0", "Form13", {}, kNoIndex, P::FormCaption);
  monitor.prefix = " - ";
  monitor.value = TargetValue::AppTitle;

  t.Step(S::NetworkLabels);
  for (auto [key, label, index] :
       {std::tuple{"601", "Label34", kNoIndex}, {"602", "Label33", kNoIndex}, {"603", "Label36", kNoIndex},
        {"604", "Label17", kNoIndex}, {"605", "Label30", 3}, {"606", "Label35", kNoIndex},
        {"607", "Label31", kNoIndex}, {"608", "Label32", kNoIndex}, {"609", "Label39", kNoIndex},
        {"610", "Label40", kNoIndex}, {"611", "Label41", kNoIndex}})
    t.Caption(key, label, index).suffix = ":";
  t.Columns("ListView7", kProcessColumns);

  t.Step(S::HiddenMenu);
  t.Menu({}, kMain, "end_process_menu").fixedText = kFixedKillProcess;
  for (auto [key, item] : {std::pair{"230", "show_modules_menu"}, {"254", "edit_item_menu"},
                           {"301", "remove_item_menu"}, {"431", "start_service_menu"},
                           {"432", "stop_service_menu"}, {"433", "pause_service_menu"},
                           {"434", "remove_service_menu"}, {"444", "restart_service_menu"},
                           {"fileprop", "file_properties_menu"}, {"listexp", "export_list_menu"}})
    t.Menu(key, kMain, item);
  return rows;
}

std::vector<std::string> CollectKeys(std::span<const LanguageTarget> rows) {
  std::vector<std::string> keys;
  for (const LanguageTarget& row : rows)
    if (!row.key.empty() && std::find(keys.begin(), keys.end(), row.key) == keys.end()) keys.push_back(row.key);
  return keys;
}

}  // namespace

std::span<const LanguageTarget> LanguageTargets() {
  static const std::vector<LanguageTarget> rows = BuildTargets();
  return rows;
}

std::span<const std::string> LanguageKeys() {
  static const std::vector<std::string> keys = CollectKeys(LanguageTargets());
  return keys;
}

std::string ComposeTargetText(const LanguageTarget& target, std::string_view text,
                              const std::function<std::string(TargetValue)>& valueOf) {
  const std::string_view own = target.key.empty() ? target.fixedText : text;
  std::string composed =
      std::string(target.prefix) + std::string(common::DropLastCharacters(own, target.dropLast)) + std::string(target.suffix);
  if (target.value == TargetValue::None || !valueOf) return composed;
  const std::string value = valueOf(target.value);
  switch (target.value) {
    case TargetValue::AppTitle:
      return value + composed;
    case TargetValue::OptimizationCount:
      return ReplacePlaceholder(composed, "%", value);
    default:
      return composed + value;
  }
}

}  // namespace i18n
