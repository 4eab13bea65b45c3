#pragma once
// What Windows starts at log-on: the values of the Run keys and the files
// of the two startup folders; and how an entry is changed or removed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "platform/shell.h"

namespace startup {

struct StartupEntry {
  std::string name;       // as the list shows it: " " for the unnamed value, a file without its extension
  std::string valueName;  // the registry value's own name ("" for the unnamed one)
  std::string command;    // the value's text (" " when it is no plain string), or the file's path
  std::string location;   // "HKEY_...\key path", or the folder ending in "\"
  bool inFolder = false;
};

// The Run keys in the order they are listed: the machine's (and on 64-bit
// Windows the 32-bit programs' one, which Windows starts too), the old
// services key, the user's.
std::vector<std::string> RunKeyLocations(platform::Registry& registry);

// Every entry, Run keys first, then the common startup folder and the
// user's one (once when they are the same); "desktop.ini" is never listed.
std::vector<StartupEntry> ReadStartupEntries(platform::Registry& registry, platform::Shell& shell);

enum class EditOutcome {
  Unchanged,      // a folder entry
  NotText,        // a value that is no string (a number, bytes): it stays as it was
  Removed,        // blank name and command: the value is deleted
  RemoveRefused,  // blank name and command, but the value could not be deleted
  Written,        // the new value is there (and the old name gone when it differed)
  OldNameKept,    // the new value is there, but the old name could not be deleted
  WriteRefused,   // the new value could not be written: the old one stays
  NameTaken,      // another value of the key has the new name: both stay as they were
};
// Renames an entry or changes its command, keeping the value's type: an
// expandable string stays one, so its variables are still expanded when
// Windows starts it. A name that another value of the same key has is
// refused, so no entry ever overwrites another. The new value is written
// first; the old name is deleted only when that worked and the name
// changed, so an entry is never lost. A blank name becomes "No Name", a
// blank command "-"; both blank removes the entry.
EditOutcome EditStartupEntry(platform::Registry& registry, const StartupEntry& entry, std::string_view name,
                             std::string_view command);

// Deletes the value, or the file of a folder entry. False when it stays.
bool RemoveStartupEntry(platform::Registry& registry, platform::Shell& shell, const StartupEntry& entry);

}  // namespace startup
