#pragma once
// Text between UTF-8 and the system's ANSI code page, for the files and
// registry values that older programs read and write in that code page.
#include <string>
#include <string_view>

namespace platform::win32 {

std::string AnsiToUtf8(std::string_view bytes);
// A character the code page lacks is written as "?", never as a look-alike
// letter that means something else, and never ends the text.
std::string Utf8ToAnsi(std::string_view text);

}  // namespace platform::win32
