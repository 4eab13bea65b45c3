#pragma once
// Traffic over 127.0.0.1, for the tests that watch the loopback interface.
#include <cstddef>

namespace quillon_test {

// Sends `bytes` through a TCP connection on 127.0.0.1 and reads them back.
bool SendOverLoopback(std::size_t bytes);

}  // namespace quillon_test
