/*
 * Checks a web site's version file on a background task and tells the user what it found.
 * CheckForUpdate and CheckAtStart both go through Ask, which fetches and judges the file off the
 * interface thread and hands back a completion that runs Report. The user's check also holds busy_
 * from its start until that completion runs. A start-up check gives way to the user's check, and
 * never the other way round.
 */
#include "listutil/update/update_check.h"

#include "common/product.h"
#include "ui/app.h"

namespace listutil {
namespace {

constexpr std::string_view kUpdateTitle = "Update Quillon Manager";

}  // namespace

UpdateAnswer JudgeVersionFile(const std::optional<std::string>& body, const ProgramVersion& own) {
  // No body means the fetch failed; a body without a well-formed record is NoInformation. Both
  // come with an empty version.
  if (!body) return {UpdateFinding::NotAvailable, {}};
  const std::optional<std::string> text = ReadVersionRecord(*body);
  if (!text) return {UpdateFinding::NoInformation, {}};
  // ReadVersionRecord only returns text that ParseVersionText accepts, so the dereference holds a
  // value. The defaulted comparison weighs major before minor, so 11.0 is newer than 10.9.
  const bool newer = *ParseVersionText(*text) > own;
  return {newer ? UpdateFinding::NewVersion : UpdateFinding::UpToDate, *text};
}

UpdateCheck::UpdateCheck(platform::Web& web, std::string webSite, ProgramVersion own,
                         std::function<void(const std::string&)> openAddress)
    : web_(web), webSite_(std::move(webSite)), own_(own), openAddress_(std::move(openAddress)) {}

void UpdateCheck::CheckForUpdate() {
  // busy_ is set from the user check's start until its completion runs, so a second click while it
  // waits does nothing.
  if (busy_) return;
  task_.Cancel();  // a start-up check still waiting
  UserWaiting(true);
  Ask(true);
}

void UpdateCheck::CheckAtStart() {
  // Skipped while any check runs, so it never replaces a user's check.
  if (!task_.Running()) Ask(false);
}

void UpdateCheck::Ask(bool byUser) {
  // The thread gets its own copies: it may outlive the check at exit.
  task_.Start([this, &web = web_, address = Address(kVersionFilePage), own = own_,
               byUser](std::stop_token stop) -> ui::BackgroundTask::Completion {
    // Asking the system whether it is online loads the internet library and
    // may take a while: the start-up check does it here, not at the start.
    if (!byUser && !web.IsOnline()) return {};
    UpdateAnswer answer = JudgeVersionFile(web.Fetch(address, kVersionFileLimit, stop), own);
    // A start-up check with nothing to say says nothing.
    if (!byUser && answer.finding != UpdateFinding::NewVersion) return {};
    return [this, answer = std::move(answer), byUser] {
      // The busy pointer is gone before Report's message box appears.
      if (byUser) UserWaiting(false);
      Report(answer, byUser);
    };
  });
}

void UpdateCheck::UserWaiting(bool waiting) {
  if (waiting)
    busy_.emplace();
  else
    busy_.reset();
  if (OnUserWaiting) OnUserWaiting(waiting);
}

void UpdateCheck::Report(const UpdateAnswer& answer, bool byUser) {
  switch (answer.finding) {
    case UpdateFinding::NotAvailable:
      if (byUser) ui::MsgBox("Connection with server is not available.", ui::mb::Critical, kUpdateTitle);
      return;
    case UpdateFinding::NoInformation:
      if (byUser)
        ui::MsgBox("Quillon Manager cannot tell whether a newer version is available.", ui::mb::Exclamation,
                   kUpdateTitle);
      return;
    case UpdateFinding::UpToDate:
      if (byUser) ui::MsgBox("You have already the latest version of Quillon Manager", ui::mb::Information,
                             common::kProductName);
      return;
    case UpdateFinding::NewVersion:
      break;
  }
  const std::string question = "New version of Quillon Manager is available.\r\rYour Version: " + VersionText(own_) +
                               "\rNew Version: " + answer.serverVersion + "\r\rWould you like to download it now?";
  // Only a Yes opens the home page, through openAddress_.
  if (ui::MsgBox(question, ui::mb::Question | ui::mb::YesNo, common::kProductName) == ui::MsgBoxResult::Yes)
    OpenHomePage();
}

}  // namespace listutil
