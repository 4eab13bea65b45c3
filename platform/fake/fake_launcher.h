#pragma once
// In-memory doubles of the launcher and the web. Files live in a map; every
// document opened and program started is recorded; web answers come from a
// table the test fills before the fetch (so a fetch on another thread only
// reads).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "platform/launcher.h"
#include "platform/web.h"

namespace platform::fake {

class FakeLauncher final : public Launcher {
 public:
  struct Started {
    std::string program;
    std::string arguments;
    bool operator==(const Started&) const = default;
  };
  // Text files by full path, in UTF-8.
  std::map<std::string, std::string, common::LessIgnoringCase> files;
  // Paths whose writing fails.
  std::vector<std::string> unwritable;
  // Link files and the paths they point to.
  std::map<std::string, std::string, common::LessIgnoringCase> links;
  std::vector<std::string> opened;
  std::vector<Started> started;

  bool OpenDocument(std::string_view path) override {
    opened.emplace_back(path);
    return true;
  }
  bool StartProgram(std::string_view program, std::string_view arguments) override {
    started.push_back({std::string(program), std::string(arguments)});
    return true;
  }
  std::optional<std::string> ShellLinkTarget(std::string_view linkPath) override {
    const auto link = links.find(std::string(linkPath));
    return link == links.end() ? std::nullopt : std::optional(link->second);
  }
  std::optional<std::string> ReadTextFile(std::string_view path) override {
    const auto file = files.find(std::string(path));
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool ReplaceTextFile(std::string_view path, std::string_view text) override {
    for (const std::string& refused : unwritable)
      if (common::EqualsIgnoringCase(refused, path)) return false;
    files[std::string(path)] = std::string(text);
    return true;
  }
};

class FakeWeb final : public Web {
 public:
  bool online = false;
  // Bodies by address; an address not listed fails like a server that is down.
  std::map<std::string, std::string, std::less<>> answers;

  // Fetches asked for so far; read it once the fetching thread has ended.
  int fetches = 0;

  bool IsOnline() override { return online; }
  std::optional<std::string> Fetch(std::string_view address, std::size_t limitBytes) override {
    ++fetches;
    const auto answer = answers.find(address);
    if (answer == answers.end() || answer->second.size() > limitBytes) return std::nullopt;
    return answer->second;
  }
};

}  // namespace platform::fake
