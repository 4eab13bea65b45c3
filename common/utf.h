#pragma once
// UTF-8 inside the programs, UTF-16 at the Windows boundary.
#include <string>
#include <string_view>

namespace common {

// What a file in UTF-8 may start with to say so.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Invalid sequences become U+FFFD; neither direction ever fails.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);
bool IsValidUtf8(std::string_view text);

// Character counts of UTF-8 text, so no character is ever cut in half.
std::string_view DropLastCharacters(std::string_view text, int count);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace common
