/*
 * Turns a list's selected row into search terms, and the terms into a search address.
 * TermsOfSelection takes the row text and, for some lists, a file name from another column.
 * SearchAddress strips double quotes, drops a second term that equals the first, and joins the
 * percent-encoded terms onto the engine's address prefix from kEngines.
 */
#include "listutil/web_search.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/text_edit.h"

namespace listutil {
namespace {

struct EngineRow {
  SearchEngine engine;
  std::string_view queryStart;  // the site's address up to the term
};

constexpr EngineRow kEngines[] = {
    {SearchEngine::Google, "https://www.google.com/search?q="},
    {SearchEngine::Yahoo, "https://search.yahoo.com/search?q="},
    {SearchEngine::ProcessLibrary, "https://www.processlibrary.com/directory?files="},
    {SearchEngine::AltaVista, "https://www.altavista.com/web/results?q="},
};

// A quote as it stands in the address around each term.
constexpr std::string_view kQuote = "%22";

const EngineRow& RowOf(SearchEngine engine) {
  // Each of the four SearchEngine values has a row in kEngines, so the found row is used without a
  // check.
  return *std::find_if(std::begin(kEngines), std::end(kEngines),
                       [engine](const EngineRow& row) { return row.engine == engine; });
}

std::string FileNameOf(std::string_view path) {
  // Only backslashes split: "C:\Windows\x.exe" gives "x.exe", and a text without one comes back
  // whole.
  const std::size_t slash = path.rfind('\\');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithoutQuotes(std::string_view text) {
  std::string result(text);
  std::erase(result, '"');
  return result;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

SearchTerms TermsOfSelection(SearchCategory category, const ui::ListView& list) {
  const int row = list.SelectedRow();
  // No selection gives two empty terms.
  if (row < 0) return {};
  using C = SearchCategory;
  switch (category) {
    case C::Modules:
      return {FileNameOf(list.Text(row)), {}};
    case C::Startup:
    case C::AddOns:
    case C::Drivers:
      // The second term comes from column 2 for these lists and from column 5 for services, cut
      // down to the file name.
      return {list.Text(row), FileNameOf(list.Text(row, 2))};
    case C::Services:
      return {list.Text(row), FileNameOf(list.Text(row, 5))};
    case C::Processes:
    case C::Connections:
    case C::Registry:
      break;
  }
  return {list.Text(row), {}};
}

std::string PercentEncode(std::string_view term) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : term) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      // The high and low four bits become hex digits: a space, 0x20, becomes "%20".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::optional<std::string> SearchAddress(SearchEngine engine, const SearchTerms& terms) {
  if (common::IsBlank(terms.main) && common::IsBlank(terms.second)) return std::nullopt;
  // A service named after its own file is searched for once.
  const std::string second =
      common::EqualsIgnoringCase(terms.second, terms.main) ? std::string() : WithoutQuotes(terms.second);
  const std::string main = WithoutQuotes(terms.main);
  std::string address(RowOf(engine).queryStart);
  // ProcessLibrary takes a single term, without quotes.
  if (engine == SearchEngine::ProcessLibrary) return address + PercentEncode(second.empty() ? main : second);
  address += std::string(kQuote) + PercentEncode(main) + std::string(kQuote);
  // "+" stands for a space in the query: main "a b" with second "c.exe" gives the prefix +
  // "%22a%20b%22+%22c.exe%22".
  if (!common::IsBlank(second)) address += "+" + std::string(kQuote) + PercentEncode(second) + std::string(kQuote);
  return address;
}

}  // namespace listutil
