#pragma once
// Work that runs on a thread of its own which nobody waits for.
//
// The thread is let go (detached) before its work begins, never after. With
// the mingw-w64 thread library a thread that has ended its work before it is
// let go keeps a stale record of itself, which it wipes as it finally exits,
// even when a thread started meanwhile has taken that record over: the newer
// thread then never runs its work, or crashes. A busy machine makes the
// creator late often enough for that to happen.
#include <functional>

namespace common {

void RunDetached(std::function<void()> work);

}  // namespace common
