#pragma once
// Why the system refused a request, in its own words, for the boxes that
// tell the user so.
#include <cstdint>
#include <string>

namespace platform {

struct SystemError {
  std::uint32_t number = 0;  // the system's error code
  std::string text;          // the system's message for it; may be empty
  bool operator==(const SystemError&) const = default;
};

// "2 - The system cannot find the file specified.": the number, " - " and
// the text, or the number alone when the system has no text for it.
inline std::string ErrorLine(const SystemError& error) {
  std::string line = std::to_string(error.number);
  if (!error.text.empty()) line += " - " + error.text;
  return line;
}

}  // namespace platform
