// Which rows a list shows and in what order, when that is more than "every
// row, sorted or as they came": the filter and the outline.
#include <algorithm>
#include <unordered_map>

#include "ui/app.h"
#include "ui/list_view.h"

namespace ui {
namespace {

// Whether `text` holds `needle`, ignoring the case of ASCII letters.
bool ContainsIgnoringCase(std::string_view text, std::string_view needle) {
  // The needle must not be empty, because front() is read. Matches returns before calling here
  // with an empty filter.
  if (needle.size() > text.size()) return false;
  const char first = common::AsciiLower(needle.front());
  // Checking the first letter before the full comparison skips most start positions cheaply. With
  // text length 5 and needle length 2, `at` runs from 0 to 3.
  for (std::size_t at = 0; at + needle.size() <= text.size(); ++at) {
    if (common::AsciiLower(text[at]) != first) continue;
    if (common::EqualsIgnoringCase(text.substr(at, needle.size()), needle)) return true;
  }
  return false;
}

}  // namespace

// --- filter ---

bool ListView::Matches(const Row& row) const {
  if (filter_.empty()) return true;
  // Columns count from 1. Only columns that have a cell are searched: with 4 columns and a row of
  // 2 cells, columns 1 and 2 are tried. Hidden columns never match.
  const int filled = std::min(ColumnCount(), static_cast<int>(row.cells.size()));
  for (int column = 1; column <= filled; ++column)
    if (Column(column).shown && ContainsIgnoringCase(CellOf(row, column).text, filter_)) return true;
  return false;
}

bool ListView::MatchesFilter(std::string_view key) const {
  const Row* row = Find(key);
  return row && Matches(*row);
}

void ListView::SetFilterText(std::string text) {
  // An unchanged filter costs nothing. Any other text rearranges at once rather than soon.
  if (text == filter_) return;
  filter_ = std::move(text);
  Rearrange();
}

// --- outline ---

void ListView::SetOutlined(bool on) {
  if (on == outlined_) return;
  // Rearrange runs first so the rows carry fresh marks before RefitForOutline and the style change
  // use them.
  outlined_ = on;
  Rearrange();
  RefitForOutline();
  Changed(Prop::Style);
}

void ListView::SetParentKey(std::string_view key, std::string parentKey) {
  Row* row = Find(key);
  // An unknown key or the same parent is ignored. The change is deferred, so many parent changes
  // in a row cost one rearrangement.
  if (!row || row->parent == parentKey) return;
  row->parent = std::move(parentKey);
  RearrangeSoon();
}

bool ListView::Expanded(std::string_view key) const {
  const Row* row = Find(key);
  return row && row->expanded;
}

void ListView::SetExpanded(std::string_view key, bool expanded) {
  Row* row = Find(key);
  if (!row || row->expanded == expanded) return;
  row->expanded = expanded;
  // Without the outline the flag is only stored, and it takes effect at the next outlined
  // arrangement.
  if (outlined_) Rearrange();
}

OutlineMarks ListView::Marks(int row) const { return outlined_ && ValidRow(row) ? At(row).marks : OutlineMarks{}; }

ListView::TextSpan ListView::FoldMarkSpan(int row) const {
  OutlineMarks marks = Marks(row);
  // Rows without children have no fold mark and get an empty span.
  if (!marks.hasChildren) return {};
  const std::string mark = marks.expanded ? "[-]" : "[+]";
  // Clearing hasChildren makes OutlineText give only the prefix before the mark, whose width is
  // where the mark starts.
  marks.hasChildren = false;
  const int from = MeasureText(*this, OutlineText(marks), Font()).width;
  return {from, from + MeasureText(*this, mark, Font()).width};
}

std::string OutlineText(const OutlineMarks& marks) {
  std::string text;
  // Each ancestor level adds three characters: a bar while that branch has later siblings, blanks
  // otherwise. A last child of a non-last top-level child gets "│  └─ ".
  for (const bool continues : marks.continues) text += continues ? "\u2502  " : "   ";
  if (marks.depth > 0) text += marks.lastSibling ? "\u2514\u2500 " : "\u251C\u2500 ";
  if (marks.hasChildren) text += marks.expanded ? "[-] " : "[+] ";
  return text;
}

// --- arranging ---

void ListView::RearrangeSoon() {
  // Repeated requests collapse into one posted task through arrangeAsked_. The weak pointer lets
  // the task do nothing once the list is gone.
  if (!outlined_ || arrangeAsked_) return;
  arrangeAsked_ = true;
  CurrentBackend().Post([self = std::weak_ptr<ListView*>(self_)] {
    const auto list = self.lock();
    if (!list) return;
    (*list)->arrangeAsked_ = false;
    // The outline may have been turned off, and so already rearranged, before the task runs.
    if ((*list)->outlined_) (*list)->Rearrange();
  });
}

void ListView::Rearrange() {
  // Every row, shown or hidden, is gathered and arranged again from scratch.
  const int countBefore = RowCount();
  std::vector<std::unique_ptr<Row>> all;
  all.reserve(byKey_.size());
  for (auto* rows : {&rows_, &hidden_}) {
    std::move(rows->begin(), rows->end(), std::back_inserter(all));
    rows->clear();
  }
  // Going back to arrival order first makes the stable sort break ties by arrival, not by the
  // previous arrangement.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->arrival < b->arrival; });
  if (sorted_) std::stable_sort(all.begin(), all.end(), [this](const auto& a, const auto& b) { return RowLess(*a, *b); });
  // The outline runs before the filter. Rows under a collapsed parent are hidden there, and a
  // parent the filter rejects is hidden while its matching children stay with their marks.
  if (outlined_) ArrangeOutline(all);
  for (auto& row : all) {
    if (!Matches(*row)) {
      HideRow(std::move(row));
      continue;
    }
    row->shown = true;
    // Positions are 0-based indexes into rows_, read before the push.
    row->position = RowCount();
    rows_.push_back(std::move(row));
  }
  if (selected_ && !selected_->shown) DropSelection();
  Changed(Prop::Items);
  // The range covers the larger count: 10 rows before and 6 after report rows 0 to 9.
  TellRowsChanged(0, std::max(countBefore, RowCount()) - 1);
  if (RowCount() != countBefore) TellRowsCounted();
  TellSelectionGone();
}

void ListView::ArrangeOutline(std::vector<std::unique_ptr<Row>>& all) {
  const std::size_t count = all.size();
  std::unordered_map<const Row*, std::size_t> indexOf;
  indexOf.reserve(count);
  // Maps each row to its index in `all`, so parents found by key can be turned into indexes.
  for (std::size_t i = 0; i < count; ++i) indexOf.emplace(all[i].get(), i);
  // Children in the order `all` has them, which is the sort order.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::vector<std::size_t>> children(count);
  std::vector<std::size_t> parentOf(count, kNone);
  for (std::size_t i = 0; i < count; ++i) {
    const Row* parent = all[i]->parent.empty() ? nullptr : Find(all[i]->parent);
    // A missing or self-naming parent makes the row a root.
    if (!parent || parent == all[i].get()) continue;
    parentOf[i] = indexOf.at(parent);
    children[parentOf[i]].push_back(i);
  }

  std::vector<std::unique_ptr<Row>> ordered;
  ordered.reserve(count);
  // Marks rows already placed, so a row inside a circle of parents is placed once.
  std::vector<bool> placed(count, false);
  struct Visit {
    std::size_t index;
    OutlineMarks marks;
    bool folded;
  };
  std::vector<Visit> stack;
  // Depth first with an explicit stack, so deep outlines do not deepen the call stack.
  const auto place = [&](std::size_t root) {
    stack.push_back({root, {}, false});
    while (!stack.empty()) {
      Visit visit = std::move(stack.back());
      stack.pop_back();
      placed[visit.index] = true;
      Row& row = *all[visit.index];
      const std::vector<std::size_t>& kids = children[visit.index];
      visit.marks.hasChildren = !kids.empty();
      visit.marks.expanded = row.expanded;
      // Marks are stored even on rows that end up hidden.
      row.marks = visit.marks;
      // Pushed last to first, so the first child is placed next.
      for (auto kid = kids.rbegin(); kid != kids.rend(); ++kid) {
        if (placed[*kid]) continue;
        OutlineMarks marks;
        marks.depth = visit.marks.depth + 1;
        marks.continues = visit.marks.continues;
        // Top-level rows draw no connector, so they add no continuation column.
        if (visit.marks.depth > 0) marks.continues.push_back(!visit.marks.lastSibling);
        // The reverse iteration starts at the last child, which is the one marked lastSibling.
        marks.lastSibling = kid == kids.rbegin();
        // Folding passes down: every descendant of a collapsed or folded row is folded too.
        stack.push_back({*kid, std::move(marks), visit.folded || !row.expanded});
      }
      // Folded rows leave through HideRow, and the rest keep the order in which they are popped.
      if (visit.folded) {
        HideRow(std::move(all[visit.index]));
      } else {
        ordered.push_back(std::move(all[visit.index]));
      }
    }
  };
  // Roots go first, in sort order, each followed by its subtree.
  for (std::size_t i = 0; i < count; ++i)
    if (parentOf[i] == kNone) place(i);
  // Rows whose parents lead round in a circle: the first of each circle
  // stands at the top.
  for (std::size_t i = 0; i < count; ++i)
    if (!placed[i]) place(i);
  // Every row has gone either to `ordered` or to the hidden rows, so `all` only loses emptied
  // slots.
  all = std::move(ordered);
}

}  // namespace ui
