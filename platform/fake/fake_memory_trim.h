#pragma once
// Trimming that is only counted: the test says what each call answers and
// what it does to the machine.
#include <functional>
#include <string>
#include <vector>

#include "platform/memory_trim.h"

namespace platform::fake {

class FakeMemoryTrim final : public MemoryTrim {
 public:
  WorkingSetTrim trimAnswer{12, 1};
  PurgeOutcome purgeAnswer = PurgeOutcome::Done;
  // Runs at each call, as the freed memory shows in the machine's figures.
  std::function<void()> onTrim;
  std::function<void()> onPurge;
  std::vector<std::string> calls;  // "trim", "purge", in order

  WorkingSetTrim TrimWorkingSets() override {
    calls.push_back("trim");
    if (onTrim) onTrim();
    return trimAnswer;
  }
  PurgeOutcome PurgeStandbyList() override {
    calls.push_back("purge");
    if (onPurge) onPurge();
    return purgeAnswer;
  }
};

}  // namespace platform::fake
