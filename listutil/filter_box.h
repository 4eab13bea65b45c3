#pragma once
// The filter box over a page's lists: what is typed keeps only the rows that
// hold it (in any column, ignoring letter case), in every list of the page,
// as soon as it is typed and on every refresh after. Ctrl+F anywhere on the
// page (the page's frame previews its keys) puts the focus in the box, Escape
// in the box empties it, and the label
// beside it tells how many rows the list shown now has out of how many. The
// text lives as long as the page, for the run; it is never saved.
#include <vector>

#include "i18n/language_texts.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace listutil {

class FilterBox {
 public:
  // Twips: the height of the row the box and its label take above the lists.
  static constexpr int kRowHeight = 315, kGap = 60;

  // The box and its label go on `page`, numbered as the page's frame is.
  FilterBox(ui::Frame& page, const i18n::LanguageTexts& texts);

  // The lists the box filters; the label tells of the first of them that is
  // visible. Called once, when the page is made.
  void Attach(std::vector<ui::ListView*> lists);
  // Places the box and its label in a row from `left`, `width` wide, at
  // `top`; answers where the lists below it begin.
  int Place(int left, int top, int width);
  // The label tells of the list shown now; a page calls it when it switches lists.
  void ShowCount();
  ui::ListView* ShownList() const;
  // What the label says for a list: "shown of total".
  std::string CountText(const ui::ListView& list) const;

  ui::TextBox ListFilter;
  ui::Label LabelListCount;

 private:
  void Apply();

  const i18n::LanguageTexts& texts_;
  std::vector<ui::ListView*> lists_;
};

// The status text key, "% of %": the rows shown, then all the list's rows.
inline constexpr std::string_view kShownOfTotalKey = "list_shown";

}  // namespace listutil
