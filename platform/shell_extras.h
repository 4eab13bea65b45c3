#pragma once
// Small one-shot shell services: forgetting the user's recent lists, the
// recycle bin, synthetic key strokes and the screen savers.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct KeyStroke {
  int virtualKey = 0;
  bool down = true;
  bool operator==(const KeyStroke&) const = default;
};

class ShellExtras {
 public:
  virtual ~ShellExtras() = default;
  // Deletes a key (without subkeys) under HKEY_CURRENT_USER; a missing key
  // is no error. False when it could not be deleted.
  [[nodiscard]] virtual bool DeleteUserKey(std::string_view subKey) = 0;
  // Empties the shell's list of recently opened documents.
  virtual void ClearRecentDocuments() = 0;
  // Empties the recycle bin of every drive; the system asks first and shows
  // no progress.
  virtual void EmptyRecycleBin() = 0;
  // Sends the strokes as if typed, in order.
  virtual void SendKeys(std::span<const KeyStroke> strokes) = 0;

  // Starts the screen saver chosen in the control panel now.
  virtual void StartScreenSaver() = 0;
  // Switches the screen saver on or off for this session only.
  virtual void SetScreenSaverActive(bool active) = 0;
  // Starts the screen-saver file at `path` full screen. False when it could
  // not be started.
  [[nodiscard]] virtual bool RunScreenSaver(std::string_view path) = 0;
  // The screen-saver files ("*.scr", hidden and system ones included) of a
  // folder given with its trailing backslash: file names, in listing order.
  virtual std::vector<std::string> ScreenSaverFiles(std::string_view folder) = 0;
  // The name a screen-saver file gives itself (string 1 of its resources);
  // empty when it has none.
  virtual std::optional<std::string> ScreenSaverTitle(std::string_view path) = 0;
};

}  // namespace platform
