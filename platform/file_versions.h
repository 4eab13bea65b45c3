#pragma once
// A file's details for the lists: the strings of its version resource (in the
// resource's first language) and its size.
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

struct FileInfo {
  std::string company;      // "CompanyName"
  std::string description;  // "FileDescription"
  std::string version;      // "FileVersion"
  std::string copyright;    // "LegalCopyright"
  std::string product;      // "ProductName"
  std::string path;         // as asked for
  std::uint64_t size = 0;   // bytes
};

// The block name of a language and code page in a version resource: eight
// upper-case hexadecimal digits, language first ("040904B0").
inline std::string TranslationKey(std::uint16_t language, std::uint16_t codePage) {
  char key[9];
  std::snprintf(key, sizeof key, "%04X%04X", static_cast<unsigned>(language), static_cast<unsigned>(codePage));
  return key;
}

class FileVersions {
 public:
  virtual ~FileVersions() = default;
  // Never fails: what cannot be read stays empty (the size 0). A string is
  // cut at its first NUL.
  virtual FileInfo GetFileInfo(const std::string& path) = 0;
};

}  // namespace platform
