#pragma once
// In-memory doubles of the shell windows, the shell services, the display
// modes and the power calls. Tests set the fields; every call is recorded.
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/display_modes.h"
#include "platform/power.h"
#include "platform/shell_extras.h"
#include "platform/shell_windows.h"

namespace platform::fake {

class FakeShellWindows final : public ShellWindows {
 public:
  struct Window {
    bool exists = true;
    bool visible = true;
    bool enabled = true;
  };
  struct Call {
    ShellWindow window;
    bool visibility;  // a SetVisible call, else SetEnabled
    bool value;
    bool operator==(const Call&) const = default;
  };
  std::map<ShellWindow, Window> windows{
      {ShellWindow::TaskBar, {}}, {ShellWindow::StartButton, {}}, {ShellWindow::Desktop, {}}};
  std::vector<Call> calls;

  bool Exists(ShellWindow window) override { return windows[window].exists; }
  bool IsVisible(ShellWindow window) override { return windows[window].exists && windows[window].visible; }
  bool IsEnabled(ShellWindow window) override { return windows[window].exists && windows[window].enabled; }
  void SetVisible(ShellWindow window, bool visible) override {
    calls.push_back({window, true, visible});
    if (windows[window].exists) windows[window].visible = visible;
  }
  void SetEnabled(ShellWindow window, bool enabled) override {
    calls.push_back({window, false, enabled});
    if (windows[window].exists) windows[window].enabled = enabled;
  }
};

class FakeShellExtras final : public ShellExtras {
 public:
  // Every call in order, as "Name(arguments)".
  std::vector<std::string> calls;
  std::vector<KeyStroke> keys;
  // Screen-saver files by folder, and the titles their resources give.
  std::map<std::string, std::vector<std::string>, std::less<>> folders;
  std::map<std::string, std::string, std::less<>> titles;

  bool DeleteUserKey(std::string_view subKey) override {
    calls.push_back("DeleteUserKey(" + std::string(subKey) + ")");
    return true;
  }
  void ClearRecentDocuments() override { calls.emplace_back("ClearRecentDocuments()"); }
  void EmptyRecycleBin() override { calls.emplace_back("EmptyRecycleBin()"); }
  void SendKeys(std::span<const KeyStroke> strokes) override {
    calls.emplace_back("SendKeys()");
    keys.insert(keys.end(), strokes.begin(), strokes.end());
  }
  void StartScreenSaver() override { calls.emplace_back("StartScreenSaver()"); }
  void SetScreenSaverActive(bool active) override {
    calls.push_back(std::string("SetScreenSaverActive(") + (active ? "true" : "false") + ")");
  }
  bool screenSaverFails = false;  // a saver that does not start
  bool RunScreenSaver(std::string_view path) override {
    calls.push_back("RunScreenSaver(" + std::string(path) + ")");
    return !screenSaverFails;
  }
  std::vector<std::string> ScreenSaverFiles(std::string_view folder) override {
    const auto it = folders.find(folder);
    return it == folders.end() ? std::vector<std::string>{} : it->second;
  }
  std::optional<std::string> ScreenSaverTitle(std::string_view path) override {
    const auto it = titles.find(path);
    if (it == titles.end()) return std::nullopt;
    return it->second;
  }
};

class FakeDisplayModes final : public DisplayModes {
 public:
  std::vector<DisplayMode> modes;
  std::optional<DisplayMode> current = DisplayMode{1024, 768, 32};
  bool refuse = false;  // the system turns every change down
  std::vector<DisplayMode> changes;  // every mode asked for

  std::vector<DisplayMode> List() override { return modes; }
  std::optional<DisplayMode> Current() override { return current; }
  bool Change(const DisplayMode& mode) override {
    changes.push_back(mode);
    if (refuse) return false;
    current = mode;
    return true;
  }
};

class FakePower final : public Power {
 public:
  std::vector<std::string> calls;  // "Privilege", "EndSession(n)", "Suspend(hibernate|standby)"
  // The calls the system refuses: "Privilege", "EndSession", "Suspend".
  std::set<std::string, std::less<>> refused;

  bool EnableShutdownPrivilege() override {
    calls.emplace_back("Privilege");
    return !refused.contains("Privilege");
  }
  bool EndSession(SessionEnd how) override {
    calls.push_back("EndSession(" + std::to_string(static_cast<int>(how)) + ")");
    return !refused.contains("EndSession");
  }
  bool Suspend(bool hibernate) override {
    calls.push_back(hibernate ? "Suspend(hibernate)" : "Suspend(standby)");
    return !refused.contains("Suspend");
  }
};

}  // namespace platform::fake
