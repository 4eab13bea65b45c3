#pragma once
// The open handles of one process, read from the system's handle table, with
// the type and name of the object behind each one.
//
// Only the chosen process's entries are kept, before any process is opened
// or handle duplicated: a system holds tens of thousands of handles, and
// reading the table costs far less than duplicating all of them. Names are
// asked only of registry keys, the one type the program lists, since a name
// query can block on other types (pipes, ports).
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_objects.h"
#include "platform/processes.h"

namespace tasks {

struct OpenHandleRecord {
  platform::SystemHandle entry;
  std::string objectName;  // translated for keys; empty when not asked or unreadable
  std::string typeName;    // empty when the handle could not be duplicated
};

class clsOpenedHandles {
 public:
  // Enables the debug privilege, so that other users' processes can be read.
  clsOpenedHandles(platform::Processes& processes, platform::ProcessObjects& objects);

  // Replaces the entries by those the table holds now for process `id`.
  void Refresh(platform::ProcessId id);

  int Count() const { return static_cast<int>(records_.size()); }
  platform::ProcessId GetProcessID(int index) const;
  const std::string& GetObjectName(int index) const;
  // The type name, "Key", "File", ...
  const std::string& GetNameInformation(int index) const;

  // A kernel registry path with its root written the usual way
  // ("\REGISTRY\USER\..." as "HKEY_USERS\..."). Case-sensitive, every
  // occurrence, the more specific roots first.
  static std::string GetKeyName(std::string kernelPath);

 private:
  const OpenHandleRecord* At(int index) const;

  platform::ProcessObjects& objects_;
  std::vector<OpenHandleRecord> records_;
};

// The key of a registry key row as the registry editor names it. A root the
// handle table gave in kernel form, in any letter case (the translation
// above is case-sensitive), is written the editor's way:
// "\REGISTRY\MACHINE\X" as "HKEY_LOCAL_MACHINE\X", "\REGISTRY\USER\<sid>\X" as
// "HKEY_USERS\<sid>\X"; a name that already starts with "HKEY_" stays. ""
// for a key the editor cannot show (an application's private hive, say).
std::string EditorKeyName(std::string_view shownKey);

}  // namespace tasks
