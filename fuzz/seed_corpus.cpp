#include "fuzz/seed_corpus.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/fake/fake_settings_store.h"
#include "platform/fake/portable_crypto.h"
#include "settings/settings.h"
#include "tray/shortcuts/shortcut_file.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using Seeds = std::vector<std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every file of that name below `folder` (skins keep one per skin folder).
std::vector<fs::path> FilesBelow(const fs::path& folder, const std::function<bool(const fs::path&)>& wanted) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && wanted(it->path())) found.push_back(it->path());
  return found;
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  return out;
}

// An INI file whole, in its other line ending and with a byte-order mark, and
// each blank-line-separated block under the section header it belongs to.
void AddIniSeeds(const std::string& text, Seeds& seeds) {
  seeds.push_back(text);
  seeds.push_back(WithCrLf(text));
  seeds.push_back("\xEF\xBB\xBF" + text);
  std::string header, block;
  const auto flush = [&] {
    if (block.find_first_not_of("\r\n") != std::string::npos) seeds.push_back(header + block);
    block.clear();
  };
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end + 1 - start);
    if (line.starts_with('[')) {
      flush();
      header = line;
    } else if (line.find_first_not_of("\r\n") == std::string::npos) {
      flush();
    } else {
      block += line;
    }
    start = end + 1;
  }
  flush();
}

// The INI files under the project's data folder that `wanted` names.
Seeds IniSeeds(const fs::path& source, const std::function<bool(const fs::path&)>& wanted) {
  Seeds seeds;
  for (const fs::path& file : FilesBelow(source / "data", wanted)) AddIniSeeds(ReadFile(file), seeds);
  return seeds;
}

bool HasIniEnding(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".ini" || extension == ".INI";
}

// Language files and skins' colour files alike.
Seeds IniReaderSeeds(const fs::path& source) { return IniSeeds(source, HasIniEnding); }

// The shipped skins' colour files.
Seeds SkinReaderSeeds(const fs::path& source) {
  return IniSeeds(source, [](const fs::path& path) { return path.filename() == "Colors.ini"; });
}

// The stored texts of the declared keys, one per line in table order: what a
// fresh user's exit writes, and the table's own default texts.
Seeds SettingsValueSeeds(const fs::path&) {
  platform::fake::FakeSettingsStore store;
  platform::portable::PortableCrypto crypto;
  settings::SettingsEnvironment environment;
  environment.totalMemoryMB = 8192;
  environment.appFolder = "C:\\Quillon";
  environment.exeName = "QuillonManager";
  environment.passwordIterations = 2;
  settings::SettingsStorage storage(store, crypto, environment);
  settings::Settings settings = storage.Defaults();
  settings.lockPassword = "secret";
  for (auto procedure : settings::kSaveProcedures) storage.Save(procedure, settings);

  std::string saved, defaults;
  for (const settings::SettingDeclaration& declaration : settings::SettingDeclarations()) {
    const std::string key = declaration.key.empty() ? "ListView1_1" : std::string(declaration.key);
    saved += store.Read(common::kSettingsApplication, settings::kSettingsSection, key).value_or("") + "\n";
    defaults += std::string(declaration.defaultText) + "\n";
  }
  return {saved, defaults};
}

// A user's file as the program writes it and as earlier versions wrote it
// (no mark, the ANSI code page), with the lines it must take from a
// hand-edited one: blank lines, "#" in the parameters, fewer separators, a
// broken UTF-8 sequence after the mark.
Seeds ShortcutFileSeeds(const fs::path&) {
  const std::vector<tray::Shortcut> written = {{"Notepad", "C:\\Windows\\notepad.exe", ""},
                                               {"Report", "D:\\Work\\report 2024.doc", "weekly"},
                                               {"Notepad", "C:\\Tools\\notepad.exe", "second copy"}};
  return {tray::ShortcutFileBytes(written), tray::ShortcutFileText(written),
          "A#B#C#D\r\n   \r\n\nOnly a name\nName#Target\n#\n##\r",
          "\xEF\xBB\xBF\xCE\xA3\xCE\xB7\xCE\xBC#C:\\\xE6\x97\xA5\\x.exe#\xFF\r\n"};
}

// Version records as the web site serves them, and their near misses.
Seeds VersionFileSeeds(const fs::path&) {
  const auto record = [](std::uint16_t tag, std::string_view text, std::size_t length) {
    std::string bytes{static_cast<char>(tag & 0xFF), static_cast<char>(tag >> 8), static_cast<char>(length & 0xFF),
                      static_cast<char>(length >> 8)};
    return bytes + std::string(text);
  };
  return {record(8, "10.1", 4), record(8, "10.10", 5), record(8, "9.01", 4), record(8, "10.1\r\n", 6),
          record(3, "10.1", 4), record(8, "10.1", 40), record(8, "a.b", 3)};
}

// Commands as the Run keys, the startup folders and the service manager
// hold them: quoted and bare paths, arguments, the DLL host, environment
// strings, a page address.
Seeds StartupCommandSeeds(const fs::path&) {
  return {"\"C:\\Program Files\\Tool\\tool.exe\" -minimized /tray",
          "C:\\windows\\system32\\notepad.exe",
          "notepad.exe",
          "rundll32.exe shell32.dll,Control_RunDLL",
          "%ProgramFiles%\\Tool\\tool.exe --start",
          "%SystemRoot%\\explorer.exe /e,C:\\",
          "file://C:/Tool/page.htm;x^y",
          "\"\"",
          "C:\\Program Files\\Tool\\tool.exe - - -"};
}

const std::map<std::string_view, std::function<Seeds(const fs::path&)>, std::less<>> kGenerators = {
    {"ini_reader_fuzzer", IniReaderSeeds},
    {"settings_values_fuzzer", SettingsValueSeeds},
    {"shortcut_file_fuzzer", ShortcutFileSeeds},
    {"skin_reader_fuzzer", SkinReaderSeeds},
    {"startup_command_fuzzer", StartupCommandSeeds},
    {"version_file_fuzzer", VersionFileSeeds},
};

}  // namespace

std::vector<std::string> SeedCorpus(std::string_view target, const fs::path& sourceFolder) {
  const auto generator = kGenerators.find(target);
  return generator == kGenerators.end() ? Seeds{} : generator->second(sourceFolder);
}

}  // namespace fuzz
