// The web search's address: the terms encoded so that nothing in a name can
// add to the query, each engine's form, and the terms of a selected row.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "listutil/web_search.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/list_view.h"

namespace {

using listutil::SearchEngine;

struct AddressCase {
  SearchEngine engine;
  const char* main;
  const char* second;
  const char* address;  // nullptr: no search
};

TEST(SearchAddressTest, TermsAreQuotedAndEncoded) {
  const AddressCase cases[] = {
      {SearchEngine::Google, "svchost.exe", "", "https://www.google.com/search?q=%22svchost.exe%22"},
      {SearchEngine::Google, "my app.exe", "", "https://www.google.com/search?q=%22my%20app.exe%22"},
      {SearchEngine::Google, "a&b#c+d%e?f=g", "", "https://www.google.com/search?q=%22a%26b%23c%2Bd%25e%3Ff%3Dg%22"},
      {SearchEngine::Google, "say \"hi\"", "", "https://www.google.com/search?q=%22say%20hi%22"},
      {SearchEngine::Google, "\xCE\xB1.exe", "", "https://www.google.com/search?q=%22%CE%B1.exe%22"},
      {SearchEngine::Yahoo, "Print Spooler", "spoolsv.exe",
       "https://search.yahoo.com/search?q=%22Print%20Spooler%22+%22spoolsv.exe%22"},
      {SearchEngine::AltaVista, "x", "y&z", "https://www.altavista.com/web/results?q=%22x%22+%22y%26z%22"},
      // A service named after its own file is searched for once.
      {SearchEngine::Google, "Spoolsv.EXE", "spoolsv.exe", "https://www.google.com/search?q=%22Spoolsv.EXE%22"},
      {SearchEngine::ProcessLibrary, "Print Spooler", "spoolsv.exe",
       "https://www.processlibrary.com/directory?files=spoolsv.exe"},
      {SearchEngine::ProcessLibrary, "a b#c", "", "https://www.processlibrary.com/directory?files=a%20b%23c"},
      {SearchEngine::Google, "  ", "", nullptr},
  };
  for (const AddressCase& c : cases) {
    const std::optional<std::string> address = listutil::SearchAddress(c.engine, {c.main, c.second});
    if (!c.address) {
      EXPECT_FALSE(address) << c.main;
      continue;
    }
    ASSERT_TRUE(address) << c.main;
    EXPECT_EQ(*address, c.address);
  }
}

class TermsForm : public ui::Form {
 public:
  TermsForm() : ui::Form("TermsForm") {
    for (const char* caption : {"Caption", "State", "StartMode", "Name", "PathName"}) List.AddColumn(caption);
  }
  ui::ListView List{*this, "List"};
};

TEST(SearchTermsTest, TheCategoryChoosesTheColumns) {
  ui::headless::HeadlessBackend backend;
  TermsForm form;
  form.Load();
  ui::ListView& list = form.List;
  EXPECT_EQ(listutil::TermsOfSelection(listutil::SearchCategory::Services, list).main, "") << "nothing selected";
  list.AddRow("Spooler", {"C:\\windows\\system32\\spool.dll", "C:\\Program Files\\App\\run.exe /x", "", "",
                          "C:\\windows\\system32\\spoolsv.exe"});
  const int row = 0;
  list.SetSelectedRow(row);
  using listutil::SearchCategory;
  const struct {
    SearchCategory category;
    const char* main;
    const char* second;
  } cases[] = {
      {SearchCategory::Processes, "C:\\windows\\system32\\spool.dll", ""},
      {SearchCategory::Modules, "spool.dll", ""},
      {SearchCategory::Startup, "C:\\windows\\system32\\spool.dll", "run.exe /x"},
      {SearchCategory::Services, "C:\\windows\\system32\\spool.dll", "spoolsv.exe"},
  };
  for (const auto& c : cases) {
    const listutil::SearchTerms terms = listutil::TermsOfSelection(c.category, list);
    EXPECT_EQ(terms.main, c.main);
    EXPECT_EQ(terms.second, c.second);
  }
}

}  // namespace
