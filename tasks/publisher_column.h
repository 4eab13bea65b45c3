#pragma once
// The "Publisher" column of a list of programs. Each row keeps its file in
// the column's hidden value, so one answer reaches every row of that file;
// the rows show what is known at once and the rest as the checks answer. A
// list may leave out the rows that the operating system's own publisher
// signed.
#include <string>

#include "i18n/language_texts.h"
#include "platform/file_trust.h"
#include "tasks/publisher_lookup.h"
#include "ui/list_view.h"

namespace tasks {

class PublisherColumn {
 public:
  PublisherColumn(ui::ListView& list, int column, platform::FileTrust& trust, const i18n::LanguageTexts& texts);

  // How a row's file is looked at: again when a list is built, since the
  // file may have been replaced since its last check; or only while no
  // answer is known, for the rows a live list adds between its builds.
  enum class Look { Again, IfUnknown };
  // The row `key` shows the publisher of `file`; an empty file has none. A
  // row that a known answer hides leaves the list at once.
  void Show(const std::string& key, const std::string& file, Look look = Look::Again);

  // Rows signed by the operating system's own publisher are left out of
  // what is shown from now on; the list is built again to bring them back.
  void SetHideWindows(bool hide) { hideWindows_ = hide; }
  bool HidingWindows() const { return hideWindows_; }
  // A check is under way; its answer has not reached the list yet.
  bool Checking() const { return lookup_.Checking(); }
  // The list was left: files still waiting are not checked now.
  void DropWaiting() { lookup_.DropWaiting(); }

 private:
  // Every row of the file takes the answer.
  void Answer(const std::string& path, const platform::FileSigner& signer);
  void ShowIn(const std::string& key, const platform::FileSigner& signer);

  ui::ListView& list_;
  const int column_;
  const i18n::LanguageTexts& texts_;
  bool hideWindows_ = false;
  PublisherLookup lookup_;
};

}  // namespace tasks
