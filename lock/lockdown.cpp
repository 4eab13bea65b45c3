#include "lock/lockdown.h"

#include <charconv>
#include <string>

#include "common/debug_log.h"

namespace lock {
namespace {

// Record keys. The shell entries hold "1" when the lock hid or disabled the
// window; the policy entry holds the value it had, or kNoValue.
constexpr std::string_view kTaskBarRecord = "RESTORE_TASKBAR";
constexpr std::string_view kStartButtonRecord = "RESTORE_STARTBUTTON";
constexpr std::string_view kPolicyRecord = "RESTORE_DISABLETASKMGR";
constexpr std::string_view kNoValue = "none";

std::optional<std::uint32_t> NumberOf(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void Lockdown::Apply() {
  using platform::ShellWindow;
  const bool taskBarRecorded = record_.Read(kTaskBarRecord).has_value();
  if (taskBarRecorded || !shell_.IsVisible(ShellWindow::TaskBar) || record_.Write(kTaskBarRecord, "1")) {
    shell_.SetVisible(ShellWindow::TaskBar, false);
  }
  const bool startRecorded = record_.Read(kStartButtonRecord).has_value();
  if (startRecorded || !shell_.IsEnabled(ShellWindow::StartButton) || record_.Write(kStartButtonRecord, "1")) {
    shell_.SetEnabled(ShellWindow::StartButton, false);
  }
  const std::optional<std::uint32_t> before = policy_.Read(kTaskManagerPolicy);
  if (before == 1u) return;
  const bool policyRecorded = record_.Read(kPolicyRecord).has_value();
  if (policyRecorded || record_.Write(kPolicyRecord, before ? std::to_string(*before) : std::string(kNoValue))) {
    // Refused (no right to the policy key), the lock still stands; only the
    // task manager stays reachable.
    common::Traced(policy_.Write(kTaskManagerPolicy, 1), "switching the task manager off while locked");
  }
}

bool Lockdown::Restore() {
  using platform::ShellWindow;
  bool recorded = false;
  if (record_.Read(kTaskBarRecord)) {
    recorded = true;
    shell_.SetVisible(ShellWindow::TaskBar, true);
    record_.DeleteKey(kTaskBarRecord);
  }
  if (record_.Read(kStartButtonRecord)) {
    recorded = true;
    shell_.SetEnabled(ShellWindow::StartButton, true);
    record_.DeleteKey(kStartButtonRecord);
  }
  if (const std::optional<std::string> before = record_.Read(kPolicyRecord)) {
    recorded = true;
    const std::optional<std::uint32_t> value = NumberOf(*before);
    // A policy that could not be put back stays recorded for the next try.
    const bool restored = value ? policy_.Write(kTaskManagerPolicy, *value) : policy_.Remove(kTaskManagerPolicy);
    if (restored) record_.DeleteKey(kPolicyRecord);
  }
  return recorded;
}

}  // namespace lock
