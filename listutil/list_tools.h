#pragma once
// The tools every list page offers on its buttons and in the list menu:
// export to a text file, the web search for the selected entry and the
// properties sheet of the file behind it.
#include <string>
#include <string_view>

#include "listutil/web_search.h"
#include "platform/local_clock.h"
#include "platform/os.h"
#include "platform/shell.h"
#include "ui/form.h"
#include "ui/list_view.h"

namespace listutil {

// The first line of an exported file and the title of its save dialog.
namespace export_title {
inline constexpr std::string_view ActiveProcesses = "Export List of Active Processes";
inline constexpr std::string_view Applications = "Export List of Applications";
inline constexpr std::string_view Modules = "Export List of Modules";
inline constexpr std::string_view RegistryKeys = "Export List of Registry Keys";
inline constexpr std::string_view ActiveConnections = "Export List of Active Connections";
inline constexpr std::string_view StartupPrograms = "Export List of StartUp Programs";
inline constexpr std::string_view AddOns = "Export List of IE AddOns";
inline constexpr std::string_view Drivers = "Export List of Drivers";
inline constexpr std::string_view Services = "Export List of Services";
}  // namespace export_title

class ListTools {
 public:
  ListTools(ui::Form& owner, platform::Os& os, platform::LocalClock& clock, platform::Shell& files);

  // Asks for a file, adds ".txt" unless the name ends in it, asks before
  // replacing a file of that final name and writes the list into it in the
  // system's code page. A write that fails is reported; a cancelled dialog
  // does nothing.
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
