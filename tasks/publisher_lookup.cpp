/*
 * Checks file signers one at a time on a background task and remembers each answer together with
 * the file's stamp. Ask queues a path unless the same path, ignoring ASCII case, is already
 * waiting, starts a check if none is running, and returns any answer already known. The completion
 * of each check stores its answer, calls OnAnswer and then calls CheckNext, so the queue empties
 * one file after another.
 */
#include "tasks/publisher_lookup.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "common/ascii.h"

namespace tasks {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kEnglish = {{
    {publisher_text::kNotVerified, "(Not verified)"},
    {publisher_text::kUnsigned, "(Unsigned)"},
}};

std::string KeyOf(std::string_view path) {
  std::string key(path);
  std::transform(key.begin(), key.end(), key.begin(), common::AsciiLower);
  return key;
}

}  // namespace

// Only the two keys in kEnglish have an English fallback. Any other key falls back to
// i18n::kMissingText.
std::string PublisherText(const i18n::LanguageTexts& texts, std::string_view key) {
  for (const auto& [name, english] : kEnglish)
    if (name == key) return i18n::TextOr(texts, key, english);
  return i18n::TextOr(texts, key, i18n::kMissingText);
}

std::string PublisherCell(const platform::FileSigner& signer, const i18n::LanguageTexts& texts) {
  switch (signer.verdict) {
    case platform::TrustVerdict::Verified:
      return signer.signer;
    case platform::TrustVerdict::NotTrusted:
      // An untrusted signature shows the "not verified" text, followed by the signer's name when
      // there is one.
      return PublisherText(texts, publisher_text::kNotVerified) + (signer.signer.empty() ? "" : " " + signer.signer);
    case platform::TrustVerdict::Unsigned:
      break;
  }
  return PublisherText(texts, publisher_text::kUnsigned);
}

bool IsWindowsSigned(const platform::FileSigner& signer) {
  return signer.verdict == platform::TrustVerdict::Verified && signer.signer == kWindowsPublisher;
}

std::optional<platform::FileSigner> PublisherLookup::Ask(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::string key = KeyOf(path);
  // Waiting paths are compared in lowercase, so "C:\A.EXE" and "c:\a.exe" are queued once. A path
  // with a known answer is still queued, so its answer is checked again.
  if (std::none_of(queue_.begin(), queue_.end(), [&](const std::string& waiting) { return KeyOf(waiting) == key; }))
    queue_.push_back(path);
  CheckNext();
  return Known(path);
}

std::optional<platform::FileSigner> PublisherLookup::Known(const std::string& path) const {
  const auto known = known_.find(KeyOf(path));
  return known == known_.end() ? std::nullopt : std::optional(known->second.signer);
}

void PublisherLookup::CheckNext() {
  // Only one check per lookup runs at a time. The completion calls CheckNext again to take the
  // next path.
  if (task_.Running() || queue_.empty()) return;
  std::string path = std::move(queue_.front());
  queue_.pop_front();
  const auto known = known_.find(KeyOf(path));
  // The earlier answer goes to the task with its stamp, so an unchanged file can reuse it without
  // being checked again.
  std::optional<Answered> before = known == known_.end() ? std::nullopt : std::optional(known->second);
  task_.Start([this, &trust = trust_, path = std::move(path),
               before = std::move(before)](std::stop_token) -> ui::BackgroundTask::Completion {
    // One file at a time in the whole program, whichever list asked.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    // A file whose size and write time are those of the last check is the
    // same file: its answer stands without reading it again.
    const std::optional<platform::FileStamp> stamp = trust.StampOf(path);
    std::optional<platform::FileSigner> signer;
    if (stamp && before && before->stamp == *stamp)
      signer = before->signer;
    else if (stamp)
      signer = trust.Check(path);
    return [this, path, stamp, signer] {
      // A file whose stamp could not be read gets no stored answer and no callback. It stays
      // unknown, and the next path is taken.
      if (stamp && signer) {
        known_[KeyOf(path)] = Answered{*stamp, *signer};
        if (OnAnswer) OnAnswer(path, *signer);
      }
      CheckNext();
    };
  });
}

}  // namespace tasks
