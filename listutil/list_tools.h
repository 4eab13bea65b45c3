#pragma once
// The tools every list page offers on its buttons and in the list menu:
// export to a text file, the web search for the selected entry and the
// properties sheet of the file behind it.
#include <string>
#include <string_view>

#include "listutil/list_page.h"
#include "listutil/web_search.h"
#include "platform/local_clock.h"
#include "platform/os.h"
#include "platform/shell.h"
#include "ui/form.h"
#include "ui/list_view.h"

namespace listutil {

class ListTools {
 public:
  ListTools(ui::Form& owner, platform::Os& os, platform::LocalClock& clock, platform::Shell& files);

  // Asks for a file, adds ".txt" unless the name ends in it, asks before
  // replacing a file of that final name and writes the list into it in
  // UTF-8 with a byte-order mark. A write that fails is reported; a
  // cancelled dialog does nothing.
  void ExportList(const ui::ListView& list, std::string_view title);
  // The export's file, written to `path` (replacing any file there); false
  // when it could not be written.
  bool WriteList(const ui::ListView& list, std::string_view title, const std::string& path);
  // Opens the engine's search for the terms in the user's browser; blank
  // terms do nothing.
  void SearchWeb(SearchEngine engine, const SearchTerms& terms);
  // The properties sheet of a file; a blank path does nothing, a missing
  // file and a sheet the shell refuses are reported.
  void ShowFileProperties(std::string_view path);

 private:
  ui::Form& owner_;
  platform::Os& os_;
  platform::LocalClock& clock_;
  platform::Shell& files_;
};

}  // namespace listutil
