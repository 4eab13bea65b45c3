#pragma once
// UTF-8 inside the programs, UTF-16 at the Windows boundary.
#include <string>
#include <string_view>

namespace common {

// Invalid sequences become U+FFFD; neither direction ever fails.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);
bool IsValidUtf8(std::string_view text);

}  // namespace common
