#pragma once
// Searching the web for a list's selected entry with one of four engines.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/list_view.h"

namespace listutil {

enum class SearchEngine { Google, Yahoo, ProcessLibrary, AltaVista };
// The engines in the order every search menu lists them.
inline constexpr std::array<SearchEngine, 4> kSearchEngines = {SearchEngine::Google, SearchEngine::Yahoo,
                                                               SearchEngine::ProcessLibrary, SearchEngine::AltaVista};

// The list a search takes its terms from.
enum class SearchCategory { Processes, Connections, Modules, Registry, Startup, AddOns, Drivers, Services };

struct SearchTerms {
  std::string main;
  std::string second;  // empty when the list gives none
};

// The terms of the selected row of `list`, which shows `category`: the row
// text (a module's file name), and for the startup lists the file of the
// command, for services the file of the path. Empty with no row selected.
SearchTerms TermsOfSelection(SearchCategory category, const ui::ListView& list);

// The bytes of a term as they may stand in a query: letters, digits and
// "-" "_" "." "~" as they are, every other byte of its UTF-8 as "%XX". So
// "&", "#", "+", "%" and "?" are searched for and never end the term.
std::string PercentEncode(std::string_view term);

// The address that searches for the terms, or none when both are blank. The
// main term stands between quotes; a second term different from it adds a
// second quoted term (ProcessLibrary looks up the second term's file
// instead, or the main term when there is none). Double quotes in a term
// are dropped.
std::optional<std::string> SearchAddress(SearchEngine engine, const SearchTerms& terms);

}  // namespace listutil
