#pragma once
// The help menu's web side: the check for a newer version and the maker's
// pages. The version file is read into memory, never onto the disk, and is
// believed only when it is well formed; versions compare as numbers, so an
// older version on the server is never offered as new.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "listutil/update/version_file.h"
#include "platform/web.h"
#include "ui/app.h"
#include "ui/background_task.h"

namespace listutil {

// The pages of the maker's web site.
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
  UpdateCheck(const UpdateCheck&) = delete;
  UpdateCheck& operator=(const UpdateCheck&) = delete;

  // Told true when the user's check starts waiting for the server and false
  // once its answer is known, so that its menu entry can wait too.
  std::function<void(bool waiting)> OnUserWaiting;

  // "Check for Update": the server is asked on a thread of its own, under the
  // busy pointer, and every outcome is reported when it is known. A start-up
  // check still waiting gives way to it; a second one while it waits is not
  // started.
  void CheckForUpdate();
  // The start-up's check, on a thread of its own too, when the system says
  // it is online: only a new version is reported.
  void CheckAtStart();
  // A check is waiting for the server.
  bool Checking() const { return task_.Running(); }
  // Tells the user what the check found; a start-up check only speaks of a
  // new version.
  void Report(const UpdateAnswer& answer, bool byUser);

  void SetWebSite(std::string webSite) { webSite_ = std::move(webSite); }
  std::string Address(std::string_view page) const { return webSite_ + std::string(page); }
  void OpenHomePage() { openAddress_(Address(kHomePage)); }
  void OpenSkinsPage() { openAddress_(Address(kSkinsPage)); }

 private:
  void Ask(bool byUser);
  void UserWaiting(bool waiting);

  platform::Web& web_;
  std::string webSite_;
  ProgramVersion own_;
  std::function<void(const std::string&)> openAddress_;
  std::optional<ui::BusyCursor> busy_;  // while the user's check waits
  // Last, so that it goes first: an answer still on its way is dropped and
  // the server is let go before the rest of the check is.
  ui::BackgroundTask task_;
};

}  // namespace listutil
