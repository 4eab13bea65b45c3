#include <array>
#include <string_view>

#include "i18n/language_rows.h"
#include "tasks/process_page.h"

namespace tasks {
namespace {

// The process list's column captions, for the processes and the
// applications alike; column 9 is the fixed "User".
constexpr std::array<std::string_view, 19> kProcessColumns = {
    "200", "201", "202", "203", "204", "205", "206", "207", "", "208", "210", "211", "212", "213", "209",
    "pub_column", "io_read", "io_write", "io_total"};
constexpr std::string_view kKillProcess = "Kill Process";

}  // namespace

void ProcessPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  using S = i18n::LanguageStep;
  rows.Tab("FTab1", "TarvelTab1", 1);
  rows.Tab("FTab2", "TarvelTab1", 2);
  rows.Tab("FTab3", "TarvelTab1", 3);
  rows.Tab("FTab4", "TarvelTab1", 4);
  rows.Tip("230", "Command4", 0);
  rows.Kept({"16"});
  rows.Menu("list_endtree", "end_tree_menu");
  rows.Caption("list_tree", "CheckTree");

  rows.Step(S::ListsAndButtons);
  rows.Columns("ListView1", kProcessColumns);
  rows.Tip({}, "Command1").fixedText = kKillProcess;

  rows.Step(S::NetworkLabels);
  rows.Columns("ListView7", kProcessColumns);

  rows.Step(S::HiddenMenu);
  rows.Menu({}, "end_process_menu").fixedText = kKillProcess;
  rows.Menu("230", "show_modules_menu");
}

}  // namespace tasks
