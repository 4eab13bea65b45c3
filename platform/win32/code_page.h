#pragma once
// Text in the system's ANSI code page as UTF-8, for the files and registry
// values that older programs write in that code page.
#include <string>
#include <string_view>

namespace platform::win32 {

std::string AnsiToUtf8(std::string_view bytes);

}  // namespace platform::win32
