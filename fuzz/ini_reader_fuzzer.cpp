// Language and skin files come from anywhere: the reader must take any bytes.
// The input is a whole file; its first line also names the section looked up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/utf.h"
#include "fuzz/fuzz_support.h"
#include "i18n/ini_file.h"
#include "i18n/language_files.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = i18n::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size), fuzz::Latin1);
  Check(common::IsValidUtf8(text));

  const i18n::IniFile file(text);
  const std::string section = i18n::LanguageSection(text);
  for (const std::string& key : file.Keys(section)) {
    const std::optional<std::string> value = file.Get(section, key);
    Check(value.has_value());
    Check(value->find('\0') == std::string::npos);
    Check(common::Widen(*value).size() <= i18n::kIniValueLength * 2);  // UTF-16 units of 255 characters
  }
  (void)i18n::ReadLanguageText(text, file.Keys(section));
  return 0;
}
