#pragma once
// What every window of the program reads about the run: whether it is
// ending, whether loading is done, whether the main window shows figures,
// and the machine's processor count and memory size. The main window owns
// it; pages and dialogs get a read-only view.
#include <cstdint>

namespace pages {

struct RunState {
  bool ExitRequested = false;
  bool LoadComplete = false;
  bool WindowShownOnce = false;
  bool UiUpdatesEnabled = false;
  bool DialogOpen = false;
  int CpuCount = 1;                // processors shown, 1..4
  std::int64_t TotalMemoryMB = 0;  // installed physical memory
};

}  // namespace pages
