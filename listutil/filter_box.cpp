/*
 * Puts a filter text box and a count label on a page and ties them to the lists given to Attach.
 * Each change of the text is pushed into every attached list, and then the label is refreshed from
 * the first visible list. Escape empties the box. Ctrl+F reaches the box through the page frame's
 * key preview, which wraps whatever preview handler the frame already had. Until Attach is called,
 * typing filters nothing and the label stays blank.
 */
#include "listutil/filter_box.h"

#include <algorithm>

namespace listutil {
namespace {

constexpr int kEscape = 27;
constexpr int kKeyF = 'F';
constexpr int kCtrl = 2, kAlt = 4;
// The character Ctrl+F types; the box takes it as the key that found it.
constexpr int kCtrlFCharacter = 6;
constexpr int kBoxWidth = 3000;

}  // namespace

FilterBox::FilterBox(ui::Frame& page, const i18n::LanguageTexts& texts)
    : ListFilter(page, "ListFilter", page.Index()), LabelListCount(page, "LabelListCount", page.Index()), texts_(texts) {
  ListFilter.OnChange = [this] { Apply(); };
  ListFilter.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kEscape) ListFilter.SetText("");
  };
  ListFilter.OnKeyPress = [](int& keyAscii) {
    // Setting keyAscii to 0 keeps Escape and the Ctrl+F character from being typed into the box as
    // text.
    if (keyAscii == kEscape || keyAscii == kCtrlFCharacter) keyAscii = 0;
  };
  LabelListCount.SetTransparent(true);
  // Ctrl+F from any control of the page: the page's frame hears it first.
  page.OnKeyPreview = [this, known = std::move(page.OnKeyPreview)](int& keyCode, int shift) {
    // Only Ctrl+F without Alt is taken, and only while the box is showing. Zeroing keyCode
    // consumes the key.
    if (keyCode == kKeyF && (shift & kCtrl) && !(shift & kAlt) && ListFilter.IsShowing()) {
      ListFilter.SetFocus();
      keyCode = 0;
      return;
    }
    // Every other key still goes to the handler the frame had before, so earlier previews keep
    // working.
    if (known) known(keyCode, shift);
  };
}

void FilterBox::Attach(std::vector<ui::ListView*> lists) {
  lists_ = std::move(lists);
  for (ui::ListView* list : lists_) {
    // A hidden list that recounts its rows leaves the label alone; only the shown list may
    // overwrite it.
    list->OnRowsCounted = [this, list] {
      if (ShownList() == list) ShowCount();
    };
  }
}

int FilterBox::Place(int left, int top, int width) {
  // The box takes half the row, clamped to 600..kBoxWidth. For example, width 1000 gives 600, and
  // width 8000 gives 4000, cut to 3000.
  const int boxWidth = std::min(kBoxWidth, std::max(width / 2, 600));
  ListFilter.Move(left, top, boxWidth, kRowHeight);
  const int labelLeft = left + boxWidth + kGap;
  // The label sits 45 lower and 45 shorter than the box. When the box fills the row (width 600
  // gives 600 - 600 - 60), its width is clamped to 0.
  LabelListCount.Move(labelLeft, top + 45, std::max(width - boxWidth - kGap, 0), kRowHeight - 45);
  return top + kRowHeight + kGap;
}

void FilterBox::Apply() {
  for (ui::ListView* list : lists_) list->SetFilterText(ListFilter.Text());
  ShowCount();
}

std::string FilterBox::CountText(const ui::ListView& list) const {
  // The two calls below fill the placeholders in turn, so the fallback "% of %" becomes, for
  // example, "12 of 40".
  const std::string format = i18n::TextOr(texts_, kShownOfTotalKey, "% of %");
  const std::string shown = i18n::ReplacePlaceholder(format, "%", std::to_string(list.RowCount()));
  return i18n::ReplacePlaceholder(shown, "%", std::to_string(list.TotalRowCount()));
}

ui::ListView* FilterBox::ShownList() const {
  const auto shown = std::find_if(lists_.begin(), lists_.end(), [](const ui::ListView* list) { return list->Visible(); });
  return shown == lists_.end() ? nullptr : *shown;
}

void FilterBox::ShowCount() {
  const ui::ListView* list = ShownList();
  LabelListCount.SetCaption(list ? CountText(*list) : std::string());
}

}  // namespace listutil
