/*
 * Gathers the screen savers folder by folder, system folder first. Each path is the folder joined
 * with the file name, and each caption is the saver's own title, or the file name when that title
 * is missing or only spaces.
 */
#include "extras/screen_saver_list.h"

namespace extras {
namespace {

// Resource strings may break lines with a bare line feed; a menu wants the
// carriage return too.
std::string WithWindowsLineBreaks(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone line feed gains a carriage return, so "a\nb" becomes "a\r\nb", while "a\r\nb" stays
    // as it is.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
    result += text[i];
  }
  return result;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::vector<ScreenSaverEntry> ListScreenSavers(platform::ShellExtras& shell, const std::string& systemFolder,
                                               const std::string& windowsFolder) {
  std::vector<ScreenSaverEntry> entries;
  for (const std::string& folder : {systemFolder, windowsFolder}) {
    for (const std::string& file : shell.ScreenSaverFiles(folder)) {
      const std::string path = folder + file;
      const std::string title = WithWindowsLineBreaks(shell.ScreenSaverTitle(path).value_or(""));
      entries.push_back(ScreenSaverEntry{Blank(title) ? file : title, path});
    }
  }
  return entries;
}

}  // namespace extras
