// The texts the program shows once english.ini is applied, target by target:
// the language rows come from the window and from each page, and the order
// they are assembled in must change nothing a control ends up showing. The
// record is english_texts.txt beside this file; a run that differs leaves
// what it saw in the test's temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "controls/tarvel_tab.h"
#include "tests/main_window/fixture.h"
#include "ui/list_view.h"
#include "ui/menu.h"

namespace {

namespace fs = std::filesystem;
using i18n::LanguageTarget;
using i18n::TargetProperty;

bool Names(const ui::Widget& widget, const LanguageTarget& row) {
  return widget.Name() == row.control && (row.index == i18n::kEveryMember || widget.Index() == row.index);
}

std::string Place(const ui::Form& form, const ui::Widget& widget) {
  return form.Name() + " " + widget.Name() + "(" + std::to_string(widget.Index()) + ")";
}

void AddMenuTexts(const ui::Form& form, const std::vector<ui::MenuItem*>& items, const LanguageTarget& row,
                  std::set<std::string>& shown) {
  for (const ui::MenuItem* item : items) {
    if (Names(*item, row)) shown.insert(Place(form, *item) + " menu: " + item->Caption());
    AddMenuTexts(form, item->Items(), row, shown);
  }
}

// What a control the row names shows in the property the row writes.
std::string ShownText(const ui::Control& control, const LanguageTarget& row) {
  switch (row.property) {
    case TargetProperty::Caption:
      return "caption: " + control.Caption();
    case TargetProperty::ToolTip:
      return "tip: " + control.ToolTipText();
    case TargetProperty::ComboItem: {
      std::string items = "items:";
      for (const std::string& item : dynamic_cast<const ui::ComboBox&>(control).Items()) items += " [" + item + "]";
      return items;
    }
    case TargetProperty::TabCaption: {
      const auto& strip = dynamic_cast<const controls::TarvelTab&>(control);
      return "tab " + std::to_string(row.item) + ": " + (row.item <= strip.TabUBound() ? strip.TabCaption(row.item) : "-");
    }
    case TargetProperty::ColumnHeader: {
      const auto& list = dynamic_cast<const ui::ListView&>(control);
      return "column " + std::to_string(row.item) + ": " +
             (row.item <= list.ColumnCount() ? list.Column(row.item).caption : "-");
    }
    case TargetProperty::ListItemText: {
      const auto& list = dynamic_cast<const ui::ListView&>(control);
      return "row " + std::to_string(row.item) + ": " + (row.item <= list.RowCount() ? list.Text(row.item - 1) : "-");
    }
    default:
      return {};
  }
}

// One line per target of `rows` on `form`; tray tips change with every tick
// and are left out.
void AddShownTexts(const ui::Form& form, std::span<const LanguageTarget> rows, std::set<std::string>& shown) {
  for (const LanguageTarget& row : rows) {
    if (row.form != form.Name()) continue;
    if (row.property == TargetProperty::FormCaption) {
      shown.insert(form.Name() + " caption: " + form.Caption());
    } else if (row.property == TargetProperty::MenuCaption) {
      AddMenuTexts(form, form.MenuBar(), row, shown);
    } else if (row.property != TargetProperty::None && row.property != TargetProperty::TrayTip) {
      for (const ui::Control* control : form.AllControls())
        if (Names(*control, row)) shown.insert(Place(form, *control) + " " + ShownText(*control, row));
    }
  }
}

class AppliedTextsTest : public Form5Fixture {
 protected:
  // The main window, the tray form and the windows that take their texts as
  // they open: the password dialog and the monitor window. The special
  // folders' list is there once its page has been shown.
  std::string ShownTexts(app::Form5& f) {
    const std::span<const LanguageTarget> rows = f.Language().Table().Rows();
    std::set<std::string> shown;
    AddShownTexts(f, rows, shown);
    AddShownTexts(*f.TrayForm(), rows, shown);
    AddShownTexts(*f.PasswordDialog(), rows, shown);
    AddShownTexts(*f.Monitor()->Window(), rows, shown);
    std::string text;
    for (const std::string& line : shown) text += line + "\n";
    return text;
  }
  app::Form5& StartInEnglish() {
    ShipEnglish();
    app::Form5& f = Start();
    f.Show();
    f.ShowSection(static_cast<int>(app::Section::SpecialFolders));
    f.Options.Command7.RaiseClick();
    backend.Choose(f.TrayForm()->show_monitor_menu);
    return f;
  }
  void Choose(app::Form5& f, const std::string& language) {
    const auto& names = f.Options.Combo1.Items();
    f.Options.Combo1.SetListIndex(static_cast<int>(std::find(names.begin(), names.end(), language) - names.begin()));
  }
};

TEST_F(AppliedTextsTest, EnglishShowsTheRecordedTextInEveryTarget) {
  const std::string shown = ShownTexts(StartInEnglish());
  const fs::path record = fs::path(QUILLON_SOURCE_DIR) / "tests" / "main_window" / "fixtures" / "english_texts.txt";
  std::stringstream expected;
  expected << std::ifstream(record, std::ios::binary).rdbuf();
  if (shown != expected.str()) {
    const fs::path seen = fs::path(testing::TempDir()) / "english_texts.txt";
    std::ofstream(seen, std::ios::binary) << shown;
    FAIL() << "the texts differ from " << record << "; what was shown is in " << seen;
  }
}

TEST_F(AppliedTextsTest, SwitchingAwayAndBackShowsEveryTextAsAtStart) {
  std::filesystem::copy_file(fs::path(QUILLON_SOURCE_DIR) / "tests" / "i18n" / "fixtures" / "Language" / "deutsch.ini",
                             appFolder / "Language" / "deutsch.ini");
  app::Form5& f = StartInEnglish();
  const std::string english = ShownTexts(f);

  Choose(f, "deutsch");
  EXPECT_EQ(f.ButtonsLbl[0].Caption(), "Leistung");
  EXPECT_EQ(f.Options.Combo1.Text(), "deutsch");
  EXPECT_NE(ShownTexts(f), english);

  Choose(f, "english");
  EXPECT_EQ(ShownTexts(f), english);
}

}  // namespace
