#pragma once
// Where every text of a language file goes: one ordered table of key ->
// target rows. A form's binding walks the rows of its own form, finds each
// target by control name and index, and sets the property the row names;
// a target that does not exist (a control-array member never loaded, a
// window not built yet) is skipped. Every key's text is also kept in
// LanguageTexts, where the texts shown later (messages, per-tick captions,
// the screen-lock hand-over) are read by key.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The moments at which targets are written, in order: while the file is
// read, then the steps of ApplyLanguageTexts. What else happens at a step
// is the binding's part and noted here.
enum class LanguageStep {
  LoadLanguage,     // also what a dialog applies to itself when it opens
  TrayMenu,
  MainWindow,       // then Label15(0) = TotalMemoryMB + " MB"
  ListsAndButtons,
  TrayTips,         // then pending window messages run once
  MonitorCaption,   // only while the monitor window is shown
  NetworkLabels,
  HiddenMenu,       // then the optimizer captions are rebuilt and one sampling tick runs
};

enum class TargetProperty {
  None,          // kept in LanguageTexts only
  Caption,       // a control's caption
  FormCaption,   // the form's own caption (`control` is empty)
  ToolTip,
  MenuCaption,   // a menu entry of the form
  ColumnHeader,  // list view column `item`, 1-based
  ListItemText,  // list view row `item`, 1-based
  TabCaption,    // tab strip tab `item`, 1-based
  ComboItem,     // entry `item` of a list that is emptied and refilled in item order
  TrayTip,       // tooltip of the notification-area icon that the picture `control` owns
};

// Runtime values some targets add to their text.
enum class TargetValue {
  None,
  LastShutdown,        // appended: the time of the last shutdown, or "Not Available"
  UserName,            // appended: the logged-on user's name
  AppTitle,            // put in front: the application title
  OptimizationCount,   // replaces the first "%": the runs made since start
};

inline constexpr int kNoIndex = -1;
inline constexpr int kEveryMember = -2;  // every member of a control array

struct LanguageTarget {
  std::string key;  // empty for a fixed text
  LanguageStep step = LanguageStep::LoadLanguage;
  std::string_view form;
  std::string_view control;
  int index = kNoIndex;
  TargetProperty property = TargetProperty::None;
  int item = 0;
  std::string_view prefix;
  std::string_view suffix;
  int dropLast = 0;            // characters cut from the end of the text
  std::string_view fixedText;  // used instead of a language text when key is empty
  TargetValue value = TargetValue::None;
};

// Every row, in the order the steps apply them.
std::span<const LanguageTarget> LanguageTargets();
// Every key the program reads from a language file, each once.
std::span<const std::string> LanguageKeys();

// The text a row puts into its target: prefix, the text without its last
// `dropLast` characters, suffix, and the runtime value where the row has one.
std::string ComposeTargetText(const LanguageTarget& target, std::string_view text,
                              const std::function<std::string(TargetValue)>& valueOf = {});

}  // namespace i18n
