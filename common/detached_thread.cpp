#include "common/detached_thread.h"

#include <future>
#include <thread>
#include <utility>

namespace common {

void RunDetached(std::function<void()> work) {
  std::promise<void> detached;
  std::thread thread([letGo = detached.get_future(), work = std::move(work)] {
    letGo.wait();
    work();
  });
  thread.detach();
  detached.set_value();
}

}  // namespace common
