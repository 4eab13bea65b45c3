#pragma once
// Which process has a main window: the first top-level window, from the top
// of the Z order, that a user would call an application's window. Built once
// per pass over the processes, since walking the windows costs more than
// looking a process up.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/processes.h"

namespace tasks {

// A window that stands for its program: no parent, no owner, visible, a
// title that is not a tooltip balloon's, and not the desktop's program
// manager unless it has a caption or frame.
bool IsMainWindowCandidate(const platform::TopWindow& window);

class MainWindows {
 public:
  MainWindows() = default;
  explicit MainWindows(const std::vector<platform::TopWindow>& windows);

  // The process's main window, or null.
  const platform::TopWindow* Find(platform::ProcessId id) const;
  bool HasVisibleMainWindow(platform::ProcessId id) const;
  // "System Idle Process" for ID 0; else the main window's trimmed title
  // (256 characters at most); else the file name of `imagePath`.
  std::string GetMainWindowTitle(platform::ProcessId id, std::string_view imagePath) const;

 private:
  std::unordered_map<platform::ProcessId, platform::TopWindow> byProcess_;
};

}  // namespace tasks
