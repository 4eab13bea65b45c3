#pragma once
// Opening the user's own files and programs, and the small files the
// program keeps beside itself.
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// Why a file did not open.
struct OpenFailure {
  // No program is registered for the file's type: the shell's Open-with
  // command is the way on.
  bool noProgram = false;
  SystemError error;
};

// What a shell link (".lnk") holds.
struct ShellLink {
  // The path it points to as the link stores it, environment variables
  // ("%SystemRoot%") not yet replaced; empty when it points to no file-system
  // path (a printer, a control-panel item).
  std::string target;
  // Set when the link file could not be read.
  std::optional<SystemError> error;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens the file with its "open" action, handing `parameters` over as the
  // user typed them (a program gets them as its command line).
  virtual std::optional<OpenFailure> OpenDocument(std::string_view path, std::string_view parameters) = 0;
  // Starts `program` (a full path; no search path, no shell) with
  // `arguments` in a normal, focused window; the system's reason when it
  // did not start.
  virtual std::optional<SystemError> StartProgram(std::string_view program, std::string_view arguments) = 0;
  virtual ShellLink ReadShellLink(std::string_view linkPath) = 0;
  // A small file's bytes; none when it cannot be read.
  virtual std::optional<std::string> ReadSmallFile(std::string_view path) = 0;
  // Writes the bytes to a temporary file beside `path`, then puts it in the
  // file's place, so the old file stays whole when writing fails.
  [[nodiscard]] virtual bool ReplaceSmallFile(std::string_view path, std::string_view bytes) = 0;
};

}  // namespace platform
