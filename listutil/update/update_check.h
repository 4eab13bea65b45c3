#pragma once
// The help menu's web side: the check for a newer version and the maker's
// pages. The version file is read into memory, never onto the disk, and is
// believed only when it is well formed; versions compare as numbers, so an
// older version on the server is never offered as new.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "listutil/update/version_file.h"
#include "platform/web.h"

namespace listutil {

// The maker's web site, scheme included; every address below is built on it.
inline constexpr std::string_view kWebSite = "https://www.tarvel-soft.com";
inline constexpr std::string_view kVersionFilePage = "/quillon.dat";
inline constexpr std::string_view kHomePage = "/utilities.htm";
inline constexpr std::string_view kSkinsPage = "/Quillonskins.htm";

enum class UpdateFinding {
  NotAvailable,   // no answer from the server
  NoInformation,  // an answer that is not a version file
  UpToDate,       // the server's version is not newer than ours
  NewVersion,
};

struct UpdateAnswer {
  UpdateFinding finding = UpdateFinding::NotAvailable;
  std::string serverVersion;  // as the file writes it, when well formed
  bool operator==(const UpdateAnswer&) const = default;
};

// What a fetched version file (empty: the fetch failed) says against ours.
UpdateAnswer JudgeVersionFile(const std::optional<std::string>& body, const ProgramVersion& own);

class UpdateCheck {
 public:
  // `openAddress` opens a web page with the shell.
  UpdateCheck(platform::Web& web, std::string webSite, ProgramVersion own,
              std::function<void(const std::string&)> openAddress);
  // Waits for a start-up check still under way.
  ~UpdateCheck();
  UpdateCheck(const UpdateCheck&) = delete;
  UpdateCheck& operator=(const UpdateCheck&) = delete;

  // "Check for Update": asks the server now and reports every outcome.
  void CheckForUpdate();
  // The start-up's check: the server is asked on a thread of its own, so the
  // start never waits; only a new version is reported, back on the
  // user-interface thread.
  void CheckAtStart();
  // Tells the user what the check found; a start-up check only speaks of a
  // new version.
  void Report(const UpdateAnswer& answer, bool byUser);

  std::string Address(std::string_view page) const { return webSite_ + std::string(page); }
  void OpenHomePage() { openAddress_(Address(kHomePage)); }
  void OpenSkinsPage() { openAddress_(Address(kSkinsPage)); }

 private:
  UpdateAnswer AskServer();

  platform::Web& web_;
  std::string webSite_;
  ProgramVersion own_;
  std::function<void(const std::string&)> openAddress_;
  std::thread startCheck_;
};

}  // namespace listutil
