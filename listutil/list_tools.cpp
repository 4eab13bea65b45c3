#include "listutil/list_tools.h"

#include <string>

#include "common/debug_log.h"
#include "common/text_edit.h"
#include "listutil/export_list.h"
#include "platform/file_system.h"
#include "ui/app.h"
#include "ui/file_dialog.h"

namespace listutil {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ListTools::ListTools(ui::Form& owner, platform::Os& os, platform::LocalClock& clock, platform::Shell& files)
    : owner_(owner), os_(os), clock_(clock), files_(files) {}

void ListTools::ExportList(const ui::ListView& list, std::string_view title) {
  ui::FileDialogRequest request;
  request.purpose = ui::FileDialogRequest::Purpose::Save;
  request.title = std::string(title);
  request.filters = {{"Text Files (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}};
  request.defaultExtension = "txt";
  // The dialog would ask about the name as typed, but ".txt" may still be
  // added to it: the question is asked here, about the file that is written.
  request.askBeforeReplacing = false;
  const std::string chosen = ui::ChooseFile(owner_, request);
  if (common::IsBlank(chosen)) return;
  const std::string path = WithTextExtension(chosen);
  if (platform::IsFile(path) &&
      ui::MsgBox("The file [" + path + "] already exists.\rDo you want to replace it?",
                 ui::mb::AskBeforeRemoving) != ui::MsgBoxResult::Yes)
    return;
  if (!WriteList(list, title, path)) ui::MsgBox("The list could not be written to [" + path + "].", ui::mb::Critical);
}

bool ListTools::WriteList(const ui::ListView& list, std::string_view title, const std::string& path) {
  ui::BusyCursor hourglass;
  const std::string text = ExportText(list, title, clock_.LongDateNow(), clock_.LongTimeNow());
  // UTF-8 holds every name a list can show; the mark at its start tells the
  // usual editors and spreadsheets so.
  return platform::WriteWholeFile(path, std::string(kUtf8ByteOrderMark) + text);
}

void ListTools::SearchWeb(SearchEngine engine, const SearchTerms& terms) {
  if (const std::optional<std::string> address = SearchAddress(engine, terms))
    common::Traced(os_.ShellOpen(*address), "opening a web search");
}

void ListTools::ShowFileProperties(std::string_view path) {
  if (common::IsBlank(path)) return;
  if (!files_.FileExists(path)) {
    ui::MsgBox("The File [" + std::string(path) + "] is not exists.", ui::mb::Critical);
    return;
  }
  if (const std::optional<platform::SystemError> refusal = os_.ShowFileProperties(path))
    ui::MsgBox("The properties of the file [" + std::string(path) + "] cannot be shown.\r" +
                   platform::ErrorLine(*refusal),
               ui::mb::Critical);
}

}  // namespace listutil
