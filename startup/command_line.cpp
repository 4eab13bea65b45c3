#include "startup/command_line.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/text_edit.h"

namespace startup {
namespace {

std::string_view CutAt(std::string_view text, std::string_view mark) { return text.substr(0, text.find(mark)); }

std::string DropLeading(std::string text, std::string_view start) {
  return common::StartsWithIgnoringCase(text, start) ? Trim(std::string_view(text).substr(start.size())) : text;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(common::TrimBlanks(text)); }

std::string GetFileFromCommandLine(std::string_view command, platform::Shell& shell, const SystemFolders& folders) {
  std::string text(CutAt(CutAt(command, ","), "/"));
  std::erase(text, '"');
  text = shell.ExpandEnvironment(text);
  text = DropLeading(std::move(text), "rundll32.exe");
  text = DropLeading(std::move(text), "rundll.exe");
  if (text.size() < 3 || text.compare(1, 2, ":\\") != 0) {
    // A bare name is one of the system's own programs.
    for (const std::string& folder : {folders.system, folders.windows})
      if (shell.FileExists(folder + text)) return folder + text;
    return {};
  }
  text = Trim(text);
  if (shell.FileExists(text)) return text;
  for (std::size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', dash + 1)) {
    const std::string before = Trim(std::string_view(text).substr(0, dash));
    if (shell.FileExists(before)) return before;
  }
  return {};
}

std::string GetIconFileFromCommand(std::string_view command) {
  if (command.empty()) return {};
  std::string text = Trim(command);
  std::replace(text.begin(), text.end(), '"', ' ');
  text = Trim(text);
  if (common::StartsWithIgnoringCase(text, "file://")) text.erase(0, 7);
  for (std::string_view mark : {" -", "%", ";", "^", ",", "/"}) text = Trim(CutAt(text, mark));
  return text;
}

}  // namespace startup
