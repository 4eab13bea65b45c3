#include "tasks/main_windows.h"

#include "tasks/process_row.h"

namespace tasks {
namespace {

constexpr std::uint32_t kCaptionOrFrameStyles = 0xCF0000;
constexpr std::size_t kLongestTitle = 256;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool IsMainWindowCandidate(const platform::TopWindow& window) {
  if (window.hasParent || window.hasOwner || !window.visible || window.title.empty()) return false;
  if (window.title.starts_with("VBBubble")) return false;
  return !window.className.starts_with("Progman") || (window.style & kCaptionOrFrameStyles) != 0;
}

MainWindows::MainWindows(const std::vector<platform::TopWindow>& windows) {
  for (const platform::TopWindow& window : windows)
    if (IsMainWindowCandidate(window)) byProcess_.try_emplace(window.processId, window);
}

const platform::TopWindow* MainWindows::Find(platform::ProcessId id) const {
  const auto it = byProcess_.find(id);
  return it == byProcess_.end() ? nullptr : &it->second;
}

bool MainWindows::HasVisibleMainWindow(platform::ProcessId id) const {
  const platform::TopWindow* window = Find(id);
  return window != nullptr && window->visible;
}

std::string MainWindows::GetMainWindowTitle(platform::ProcessId id, std::string_view imagePath) const {
  if (id == 0) return "System Idle Process";
  if (const platform::TopWindow* window = Find(id)) {
    const std::string_view title = Trimmed(std::string_view(window->title).substr(0, kLongestTitle));
    if (!title.empty()) return std::string(title);
  }
  return std::string(FileNamePart(imagePath));
}

}  // namespace tasks
