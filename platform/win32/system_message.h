#pragma once
// The system's own words for an error code, as a user is shown them.
#include <string>

namespace platform::win32 {

// "Access is denied." for 5; "Error <code>" when the system has no text.
std::string SystemMessage(unsigned long error);

}  // namespace platform::win32
