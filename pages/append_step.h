#pragma once
// One more step behind whatever a control's event already does.
#include <functional>
#include <utility>

namespace pages {

inline void AppendStep(std::function<void()>& event, std::function<void()> after) {
  event = [before = std::move(event), after = std::move(after)] {
    if (before) before();
    after();
  };
}

}  // namespace pages
