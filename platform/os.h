#pragma once
// Facts about the running system and session, and running helper programs.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "platform/system_error.h"

namespace platform {

class Os {
 public:
  virtual ~Os() = default;
  // The raw GetVersion() value: major version in the low byte, minor in the next.
  virtual std::uint32_t Version() = 0;
  // Empty when the test itself could not be made.
  virtual std::optional<bool> IsUserAdmin() = 0;
  // True when this is the only running instance with that name. The claim lasts
  // as long as the Os object (and so the process).
  [[nodiscard]] virtual bool ClaimSingleInstance(std::string_view name) = 0;
  // Folders with a trailing backslash.
  virtual std::string SystemFolder() = 0;
  virtual std::string WindowsFolder() = 0;
  // The running program's folder, without a trailing backslash.
  virtual std::string AppFolder() = 0;
  // The program's own file name without its extension ("QuillonManager").
  virtual std::string ExeName() = 0;
  // The logged-on user's name.
  virtual std::string UserName() = 0;
  // When Windows last shut down, in local time as the user's short date and
  // long time: "12/12/2026 (21:57:03)"; empty when the system does not say.
  virtual std::optional<std::string> LastShutdownText() = 0;
  // The decimal and thousands separators of the user's number format; the
  // usual "." and "," for whichever the system does not say.
  virtual common::NumberSeparators UserNumberSeparators() = 0;
  // Text in the system's ANSI code page as UTF-8.
  virtual std::string AnsiToUtf8(std::string_view bytes) = 0;
  // Opens a file with the program its type is registered to, as a double
  // click in Explorer would. False when nothing could open it.
  [[nodiscard]] virtual bool ShellOpen(std::string_view path) = 0;
  // Shows the shell's properties sheet of a file; the system's reason when
  // the shell refused (as Wine's does, which has no such sheet).
  virtual std::optional<SystemError> ShowFileProperties(std::string_view path) = 0;
  // Starts exePath (a full path; no shell, no search path) hidden with high
  // priority and waits until it ends, but no longer than `limit`: a program
  // that takes longer goes on by itself. False when it could not be started.
  [[nodiscard]] virtual bool RunHiddenAndWait(std::string_view exePath, std::string_view arguments,
                                std::chrono::milliseconds limit) = 0;
  // Plays a wave file to its end before returning. False, and silence, when
  // the file is missing or cannot be played.
  [[nodiscard]] virtual bool PlaySoundSync(std::string_view wavPath) = 0;
  // Waits without using the processor (a poll's pause between two reads).
  virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

// The major version byte of the version number (6 for Vista to 8.1).
inline int MajorVersion(std::uint32_t version) { return static_cast<int>(version & 0xFFu); }

inline bool IsWindows2000(std::uint32_t version) {
  // Only the major version byte matters: 5 is Windows 2000.
  return (version & 0xFFFFu) == 5u;
}

}  // namespace platform
