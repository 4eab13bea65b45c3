#pragma once
// Answers the message boxes of this process from a thread of its own, as a
// user would, and keeps their texts: for tests whose code under test shows
// boxes on the user-interface thread and waits for them.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillon_test {

class BoxAnswerer {
 public:
  // `button`: the command each box gets (IDOK, IDNO, ...); a box without it
  // is closed.
  explicit BoxAnswerer(int button);
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  // The texts of the boxes answered so far.
  std::vector<std::wstring> Texts() const;

 private:
  void Watch();

  int button_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

}  // namespace quillon_test
