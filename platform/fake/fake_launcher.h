#pragma once
// In-memory doubles of the launcher and the web. Files live in a map; every
// document opened and program started is recorded; web answers come from a
// table the test fills before the fetch (so a fetch on another thread only
// reads).
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "platform/fake/call_gate.h"
#include "platform/launcher.h"
#include "platform/web.h"

namespace platform::fake {

class FakeLauncher final : public Launcher {
 public:
  struct Opened {
    std::string path;
    std::string parameters;
    bool operator==(const Opened&) const = default;
  };
  struct Started {
    std::string program;
    std::string arguments;
    bool operator==(const Started&) const = default;
  };
  // Small files by full path, byte for byte.
  std::map<std::string, std::string, common::LessIgnoringCase> files;
  // Paths whose writing fails.
  std::vector<std::string> unwritable;
  // Link files and what reading them gives.
  std::map<std::string, ShellLink, common::LessIgnoringCase> links;
  // Every document asked to open, and the answer to each (none: opened).
  std::vector<Opened> opened;
  std::optional<OpenFailure> openFailure;
  // Every program asked to start, and the answer to each (none: started).
  std::vector<Started> started;
  std::optional<SystemError> startFailure;

  std::optional<OpenFailure> OpenDocument(std::string_view path, std::string_view parameters) override {
    opened.push_back({std::string(path), std::string(parameters)});
    return openFailure;
  }
  std::optional<SystemError> StartProgram(std::string_view program, std::string_view arguments) override {
    started.push_back({std::string(program), std::string(arguments)});
    return startFailure;
  }
  // A path that is no link file reads as the system's "file not found".
  ShellLink ReadShellLink(std::string_view linkPath) override {
    const auto link = links.find(std::string(linkPath));
    return link == links.end() ? ShellLink{{}, SystemError{2, "The system cannot find the file specified."}}
                               : link->second;
  }
  std::optional<std::string> ReadSmallFile(std::string_view path) override {
    const auto file = files.find(std::string(path));
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool ReplaceSmallFile(std::string_view path, std::string_view bytes) override {
    for (const std::string& refused : unwritable)
      if (common::EqualsIgnoringCase(refused, path)) return false;
    files[std::string(path)] = std::string(bytes);
    return true;
  }
};

class FakeWeb final : public Web {
 public:
  bool online = false;
  // Bodies by address; an address not listed fails like a server that is down.
  std::map<std::string, std::string, std::less<>> answers;

  // Fetches asked for so far; read it once the fetching thread has ended.
  std::atomic<int> fetches = 0;
  // Held, a fetch waits as a server that never answers does, until the gate
  // opens or the fetch is asked to stop. Declared last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate server;

  bool IsOnline() override { return online; }
  std::optional<std::string> Fetch(std::string_view address, std::size_t limitBytes,
                                   std::stop_token stop = {}) override {
    ++fetches;
    const CallGate::Call call(server, std::move(stop));
    if (!call.Passed()) return std::nullopt;
    const auto answer = answers.find(address);
    if (answer == answers.end() || answer->second.size() > limitBytes) return std::nullopt;
    return answer->second;
  }
};

}  // namespace platform::fake
