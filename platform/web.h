#pragma once
// The few small things the program reads from the web.
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

class Web {
 public:
  virtual ~Web() = default;
  // The system reports a LAN, modem or any other internet connection.
  [[nodiscard]] virtual bool IsOnline() = 0;
  // The body of a successful answer for `address` (scheme included), kept in
  // memory; empty on any failure and when the body is longer than
  // `limitBytes`. Safe to call from any thread; it may take seconds, unless
  // `stop` is requested, which ends it at once with no answer.
  virtual std::optional<std::string> Fetch(std::string_view address, std::size_t limitBytes,
                                           std::stop_token stop = {}) = 0;
};

}  // namespace platform
