#pragma once
// Where every text of a language file goes: rows of key -> target. Each part
// of the program that owns controls adds the rows for them through a
// TableBuilder; the window assembles one LanguageTable from all of them. A
// form's binding walks the rows of its own form, finds each target by control
// name and index, and sets the property the row names; a target that does not
// exist (a control-array member never loaded, a window not built yet) is
// skipped. Every key's text is also kept in LanguageTexts, where the texts
// shown later (messages, per-tick captions, the screen-lock hand-over) are
// read by key.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace i18n {

// The moments at which targets are written, in order: while the file is
// read, then the steps of the texts' application. What else happens at a
// step is the binding's part and noted here.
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

// Control names are the program's own literals, so a row only views them.
struct LanguageTarget {
  std::string key;  // empty for a fixed text
  LanguageStep step = LanguageStep::LoadLanguage;
  std::string form;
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

// Adds rows for the form and step given last; each helper names one kind of
// target.
class TableBuilder {
 public:
  explicit TableBuilder(std::vector<LanguageTarget>& rows) : rows_(rows) {}

  // The rows that follow are for `form`'s controls, at the load until a step is given.
  void Form(std::string_view form) {
    form_ = form;
    step_ = LanguageStep::LoadLanguage;
  }
  void Step(LanguageStep step) { step_ = step; }
  // The rows `add` makes are for another form (a page's dialog); then the
  // rows go on for the form and step before.
  void ForForm(std::string_view form, const std::function<void(TableBuilder&)>& add);

  LanguageTarget& Add(std::string key, std::string_view control, int index, TargetProperty property, int item = 0);
  LanguageTarget& Caption(std::string key, std::string_view control, int index = kNoIndex) {
    return Add(std::move(key), control, index, TargetProperty::Caption);
  }
  LanguageTarget& FormCaption(std::string key) { return Add(std::move(key), {}, kNoIndex, TargetProperty::FormCaption); }
  LanguageTarget& Tip(std::string key, std::string_view control, int index = kNoIndex) {
    return Add(std::move(key), control, index, TargetProperty::ToolTip);
  }
  LanguageTarget& Menu(std::string key, std::string_view item, int index = kNoIndex) {
    return Add(std::move(key), item, index, TargetProperty::MenuCaption);
  }
  LanguageTarget& Tab(std::string key, std::string_view strip, int tab) {
    return Add(std::move(key), strip, kNoIndex, TargetProperty::TabCaption, tab);
  }
  // The entries of a list that is refilled from them, in this order.
  void ComboItems(std::string_view combo, std::initializer_list<std::string_view> keys);
  // A list view's column captions from the first column on; an empty key is
  // the fixed "User".
  void Columns(std::string_view list, std::span<const std::string_view> keys);
  void Columns(std::string_view list, std::initializer_list<std::string_view> keys) {
    Columns(list, std::span<const std::string_view>(keys.begin(), keys.size()));
  }
  // Texts read from the file but shown by their owner at its own moments.
  void Kept(std::initializer_list<std::string_view> keys);
  // `count` keys, prefix + firstNumber upwards, to the members (or list
  // rows) `first` upwards.
  void Numbered(std::string_view prefix, int firstNumber, int count, std::string_view target, int first,
                TargetProperty property);

 private:
  std::vector<LanguageTarget>& rows_;
  std::string form_;
  LanguageStep step_ = LanguageStep::LoadLanguage;
};

// The rows of the whole program, in the order the steps apply them (within
// a step, in the order they were added), and every key they read.
class LanguageTable {
 public:
  LanguageTable() = default;
  explicit LanguageTable(std::vector<LanguageTarget> rows);

  std::span<const LanguageTarget> Rows() const { return rows_; }
  // Every key the program reads from a language file, each once.
  std::span<const std::string> Keys() const { return keys_; }

 private:
  std::vector<LanguageTarget> rows_;
  std::vector<std::string> keys_;
};

// The text a row puts into its target: prefix, the text without its last
// `dropLast` characters, suffix, and the runtime value where the row has one.
std::string ComposeTargetText(const LanguageTarget& target, std::string_view text,
                              const std::function<std::string(TargetValue)>& valueOf = {});

}  // namespace i18n
