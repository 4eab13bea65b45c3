// A Run value or a service's path is whatever another program wrote. Whatever
// its text, the file found for it is one that exists, and the file its icon
// is taken from has none of the marks the rule cuts at.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/fake/fake_registry.h"
#include "startup/command_line.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string command = fuzz::Latin1(std::string_view(reinterpret_cast<const char*>(data), size));
  platform::fake::FakeShell shell;
  shell.files = {"C:\\windows\\system32\\notepad.exe", "C:\\windows\\explorer.exe",
                 "C:\\Program Files\\Tool\\tool.exe"};
  shell.environment["ProgramFiles"] = "C:\\Program Files";
  const startup::SystemFolders folders{"C:\\windows\\system32\\", "C:\\windows\\"};

  const std::string file = startup::GetFileFromCommandLine(command, shell, folders);
  Check(file.empty() || shell.files.contains(file));

  const std::string icon = startup::GetIconFileFromCommand(command);
  Check(icon.find_first_of("\"%;^,/") == std::string::npos);
  Check(icon.find(" -") == std::string::npos);
  Check(icon.empty() || (icon.front() != ' ' && icon.back() != ' '));
  return 0;
}
