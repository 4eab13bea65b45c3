// english.ini bound to the real windows: every row of the language table
// finds the control, menu entry, column, row, tab or tray icon it names, on
// the forms the program makes, each brought up as the user brings it up.
#include "app/main_window/language_binding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

using i18n::LanguageStep;

constexpr LanguageStep kSteps[] = {LanguageStep::LoadLanguage,   LanguageStep::TrayMenu,
                                   LanguageStep::MainWindow,     LanguageStep::ListsAndButtons,
                                   LanguageStep::TrayTips,       LanguageStep::MonitorCaption,
                                   LanguageStep::NetworkLabels,  LanguageStep::HiddenMenu};

std::string Describe(const i18n::LanguageTarget& row) {
  return "key " + row.key + " -> " + std::string(row.form) + "." + std::string(row.control) + "(" +
         std::to_string(row.index) + ") item " + std::to_string(row.item);
}

class LanguageBindingTest : public Form5Fixture {
 protected:
  // Every step of the table on `form`; the rows that found nothing are noted.
  void Bind(ui::Form& form, std::span<const i18n::LanguageTarget> rows, const i18n::LanguageTexts& texts) {
    bound.insert(form.Name());
    const app::TrayTipSink tip = [this](const std::string& icon, const std::string&) { tippedIcons.insert(icon); };
    for (LanguageStep step : kSteps)
      for (const i18n::LanguageTarget* row : app::ApplyLanguageStep(form, rows, step, texts, {}, tip))
        unbound.push_back(Describe(*row));
  }

  std::set<std::string> bound;
  std::set<std::string> tippedIcons;
  std::vector<std::string> unbound;
};

TEST_F(LanguageBindingTest, EveryRowOfEnglishIniFindsItsPlaceInTheWindows) {
  ShipEnglish();
  app::Form5& f = Start();
  f.Show();
  const i18n::LanguageTexts& texts = f.LanguageTexts();
  ASSERT_EQ(texts.Text("1"), "Performance") << "english.ini is the language in force";
  // What the user opens before its texts can land: the special folders'
  // list, the password dialog, the monitor window, the task bar's way back
  // and the name dialogs.
  f.ShowSection(static_cast<int>(app::Section::SpecialFolders));
  f.Options.Command7.RaiseClick();
  ASSERT_NE(f.PasswordDialog(), nullptr);
  ASSERT_NE(f.Monitor(), nullptr);
  backend.Choose(f.TrayForm()->show_monitor_menu);
  ASSERT_NE(f.Monitor()->Window(), nullptr);
  backend.Choose(f.TrayForm()->extras1_menu[3]);
  ASSERT_NE(f.Extras()->TaskbarPopup(), nullptr);

  const auto rows = f.Language().Table().Rows();
  Bind(f, rows, texts);
  Bind(*f.TrayForm(), rows, texts);
  Bind(*f.PasswordDialog(), rows, texts);
  Bind(*f.Monitor()->Window(), rows, texts);
  Bind(*f.Extras()->TaskbarPopup(), rows, texts);
  Bind(f.Shortcuts.NameDialog(), rows, texts);
  Bind(f.Startup.NameDialog(), rows, texts);
  EXPECT_THAT(unbound, testing::IsEmpty());

  // Every form the table names is one of the program's.
  for (const i18n::LanguageTarget& row : rows) {
    if (row.property == i18n::TargetProperty::None) continue;
    EXPECT_TRUE(bound.contains(std::string(row.form))) << Describe(row) << ": no such form was bound";
  }
  for (const std::string& icon : tippedIcons)
    EXPECT_TRUE(f.TrayIcons.Find(icon) != nullptr || icon == f.TrayForm()->Picture521.Name()) << icon;
}

}  // namespace
