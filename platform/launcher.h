#pragma once
// Opening the user's own files and programs, and the small text files the
// program keeps beside itself.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens the file with its "open" action, the path handed over as one
  // argument; a file with no program registered gets the shell's Open-with
  // dialog. False when neither happened.
  virtual bool OpenDocument(std::string_view path) = 0;
  // Starts `program` (a full path; no search path, no shell) with
  // `arguments` in a normal, focused window. False when it did not start.
  virtual bool StartProgram(std::string_view program, std::string_view arguments) = 0;
  // The path a shell link (".lnk") points to; empty when it cannot be read
  // or points to no file-system path.
  virtual std::optional<std::string> ShellLinkTarget(std::string_view linkPath) = 0;
  // A small text file in the system's ANSI code page, as UTF-8; empty when
  // it cannot be read.
  virtual std::optional<std::string> ReadTextFile(std::string_view path) = 0;
  // Writes UTF-8 text in the ANSI code page ("?" for what it cannot hold)
  // to a temporary file beside `path`, then puts it in the file's place, so
  // the old file stays whole when writing fails.
  virtual bool ReplaceTextFile(std::string_view path, std::string_view text) = 0;
};

}  // namespace platform
