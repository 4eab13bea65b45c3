/*
 * Keeps a publisher column in step with PublisherLookup. Show stores the file in the row's cell
 * tag and asks the lookup. Later, Answer finds every row whose tag matches the answered path, and
 * ShowIn fills it in, or removes it if it is signed by the Windows publisher while hiding is on.
 */
#include "tasks/publisher_column.h"

#include <optional>
#include <vector>

#include "common/ascii.h"

namespace tasks {

PublisherColumn::PublisherColumn(ui::ListView& list, int column, platform::FileTrust& trust,
                                 const i18n::LanguageTexts& texts)
    : list_(list), column_(column), texts_(texts), lookup_(trust) {
  lookup_.OnAnswer = [this](const std::string& path, const platform::FileSigner& signer) { Answer(path, signer); };
}

void PublisherColumn::Show(const std::string& key, const std::string& file, Look look) {
  list_.SetCellTag(key, column_, file);
  // With Look::Again, Ask queues the file again and still returns any known answer. The row shows
  // the old answer now and the new one when the check replies.
  std::optional<platform::FileSigner> known = look == Look::IfUnknown ? lookup_.Known(file) : std::nullopt;
  if (!known) known = lookup_.Ask(file);
  if (known) ShowIn(key, *known);
}

void PublisherColumn::ShowIn(const std::string& key, const platform::FileSigner& signer) {
  if (hideWindows_ && IsWindowsSigned(signer))
    list_.RemoveRow(key);
  else
    list_.SetText(key, column_, PublisherCell(signer, texts_));
}

void PublisherColumn::Answer(const std::string& path, const platform::FileSigner& signer) {
  std::vector<std::string> rows;
  // Every row, also those a filter keeps out of sight, so they read right when shown.
  list_.ForEachKey([&](const std::string& key) {
    // Paths are compared ignoring case, in line with the lookup's lowercased keys.
    if (common::EqualsIgnoringCase(list_.CellTagOf(key, column_), path)) rows.push_back(key);
  });
  for (const std::string& key : rows) ShowIn(key, signer);
}

}  // namespace tasks
