// The version file comes from the network. Whatever its bytes, the reader
// accepts only a record whose text is a version, and a version it accepts
// reads back and compares the same however it was written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "listutil/update/update_check.h"
#include "listutil/update/version_file.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> text = listutil::ReadVersionRecord(bytes);
  const listutil::ProgramVersion own{10, 1};
  const listutil::UpdateAnswer answer = listutil::JudgeVersionFile(bytes, own);
  if (!text) {
    Check(answer.finding == listutil::UpdateFinding::NoInformation);
    return 0;
  }
  Check(text->size() + 4 <= bytes.size());
  const std::optional<listutil::ProgramVersion> version = listutil::ParseVersionText(*text);
  Check(version.has_value());
  Check(listutil::ParseVersionText(listutil::VersionText(*version)) == version);
  Check((answer.finding == listutil::UpdateFinding::NewVersion) == (*version > own));
  Check(answer.serverVersion == *text);
  return 0;
}
