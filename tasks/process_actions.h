#pragma once
// What the user can do to a process: end it, change its priority, and open
// the registry editor at a key.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/launcher.h"
#include "platform/os.h"
#include "platform/processes.h"
#include "platform/registry.h"

namespace tasks {

// Ends a process with exit code 0, with the debug privilege so that other
// users' processes can be ended. A window (non-zero) names the process by its
// thread instead of `id`. `creation` (non-zero) is the creation time the
// caller saw: a process that ended since and whose ID went to another is
// left alone. A window that is gone, or ID 0, names no process: gone.
platform::Termination KillProcess(platform::Processes& processes, platform::ProcessId id,
                                  std::uintptr_t window = 0, std::uint64_t creation = 0);

// The processes the system would not end, as the user is told of them: which
// one and the system's reason. A process that was gone already is none of
// them; the next refresh shows it went.
class EndRefusals {
 public:
  // Keeps the refusal, if `termination` was one, of the process `name` with ID `id`.
  void Note(const platform::Termination& termination, std::string_view name, platform::ProcessId id);
  // Every refusal kept, in one box; nothing when there is none.
  void Tell() const;

 private:
  std::string text_;
};

// Asks for the class, then answers the name of the class the process really
// has afterwards: a refused change shows the class it kept. `creation`
// (non-zero) is the creation time the caller saw, as for KillProcess: a
// process that took the ID since is left alone, and the answer is empty.
std::string SetProcessPriority(platform::Processes& processes, platform::ProcessId id,
                               std::uint32_t priorityClass, std::uint64_t creation);

// The priority class of entry `index` of the priority sub-menu (0 Idle,
// 1 Normal, 2 High, 3 RealTime); Normal for any other index.
std::uint32_t PriorityClassOfEntry(int index);

// Ends every process with that file name (letter case aside) that runs as
// the program's own user in its own session; other users' programs of the
// same name are none of this program's business.
void EndProcessesByName(platform::Processes& processes, std::string_view name);

// The confirmation before a process is ended: the language text, the name
// and "';".
std::string EndProcessQuestion(std::string_view text, std::string_view processName);

// What ShowInRegistry came to.
enum class RegistryShowing { Shown, NoKey, NotHandedOver, NotStarted };

// Opens the registry editor at `registryKey` (the part before a TAB counts):
// ends the user's open editors, since the editor reads the key it opens at
// only when it starts, hands it the key and starts it from the Windows
// folder. The editor's own settings key is made when it has never run; when
// it cannot be written the open editors are left alone and the user is told.
// An editor that does not start is reported with the system's reason.
RegistryShowing ShowInRegistry(platform::Processes& processes, platform::Registry& registry, platform::Os& os,
                               platform::Launcher& launcher, std::string_view registryKey);

}  // namespace tasks
