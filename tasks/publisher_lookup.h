#pragma once
// The "Publisher" column every list of programs shares: who signed each
// file, as the system's trust check says. A check reads the whole file, so
// files are checked off the user-interface thread, one at a time so the
// machine stays quiet, and each answer is kept for the file's path while
// its size and write time stay the same. The lists show what is known at
// once and fill in the rest as the answers come.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "i18n/language_texts.h"
#include "platform/file_trust.h"
#include "ui/background_task.h"

namespace tasks {

// The operating system's own publisher, whose rows a list may hide.
inline constexpr std::string_view kWindowsPublisher = "Microsoft Windows";

// Language keys of the column's texts.
namespace publisher_text {
inline constexpr std::string_view kNotVerified = "pub_notverified";
inline constexpr std::string_view kUnsigned = "pub_unsigned";
}  // namespace publisher_text

// The language's text, or the English one where the language gives none.
std::string PublisherText(const i18n::LanguageTexts& texts, std::string_view key);

// The cell's text: the signer, "(Not verified) signer", or "(Unsigned)".
std::string PublisherCell(const platform::FileSigner& signer, const i18n::LanguageTexts& texts);

// Signed by the operating system's own publisher, and trusted.
bool IsWindowsSigned(const platform::FileSigner& signer);

class PublisherLookup {
 public:
  using Answer = std::function<void(const std::string& path, const platform::FileSigner& signer)>;

  explicit PublisherLookup(platform::FileTrust& trust) : trust_(trust) {}

  // The last answer for `path`, if there was one; and the file is (checked
  // again and) answered through OnAnswer later, unless it already waits.
  // An empty path is never checked.
  std::optional<platform::FileSigner> Ask(const std::string& path);
  // The last answer for `path`, without looking at the file again.
  std::optional<platform::FileSigner> Known(const std::string& path) const;
  // Every answer, on the user-interface thread, as it comes; a file that
  // cannot be opened gets none.
  Answer OnAnswer;

  // Files that wait for their check (the one under way not counted).
  std::size_t Waiting() const { return queue_.size(); }
  bool Checking() const { return task_.Running(); }
  // The lists were left: the waiting files are not checked now.
  void DropWaiting() { queue_.clear(); }

 private:
  struct Answered {
    platform::FileStamp stamp;
    platform::FileSigner signer;
  };
  void CheckNext();

  platform::FileTrust& trust_;
  std::map<std::string, Answered, std::less<>> known_;  // by lower-case path
  std::deque<std::string> queue_;
  ui::BackgroundTask task_;
};

}  // namespace tasks
