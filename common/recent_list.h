#pragma once
// The last few entries used, the most recent at the back: a small cache for
// things that come back often and cost more to make than to look for.
#include <cstddef>
#include <deque>
#include <utility>

namespace common {

template <class Entry, std::size_t Capacity>
class RecentList {
 public:
  // The first entry that `matches`, now the most recent; null when none does.
  template <class Match>
  Entry* Use(Match matches) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!matches(*it)) continue;
      Entry used = std::move(*it);
      entries_.erase(it);
      entries_.push_back(std::move(used));
      return &entries_.back();
    }
    return nullptr;
  }
  // Keeps `entry` as the most recent; the oldest goes when there are too many.
  Entry& Add(Entry entry) {
    entries_.push_back(std::move(entry));
    if (entries_.size() > Capacity) entries_.pop_front();
    return entries_.back();
  }
  void Clear() { entries_.clear(); }

 private:
  std::deque<Entry> entries_;
};

}  // namespace common
