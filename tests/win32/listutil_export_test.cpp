// Export on the real system: the file is written under a Unicode path in
// UTF-8 with its mark, replaces an older file, and reads back line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/utf.h"
#include "listutil/list_tools.h"
#include "platform/win32/win32_local_clock.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_shell.h"
#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/win32/win32_backend.h"

namespace {

// A form with one list view, as WriteList is handed it; the Name and PID columns are added in the
// constructor, so the header line exists before any row is added.
class ExportForm final : public ui::Form {
 public:
  ExportForm() : ui::Form("ExportForm") {
    ListView1.AddColumn("Name");
    ListView1.AddColumn("PID");
  }
  ui::ListView ListView1{*this, "ListView1"};
};

class ListExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The é in the folder name puts a non-ASCII character into every path, so the narrowed path
    // handed to WriteList must come back to the same Unicode folder.
    folder = std::filesystem::temp_directory_path() / L"quillon-export-\u00E9";
    // Removed first so that files left in the folder by an earlier run cannot meet the new export.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string ReadBack(const std::filesystem::path& path) {
    // Binary mode keeps the \r\n line ends exactly as they were written, so the checks below can
    // match them byte for byte.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Os os;
  platform::win32::Win32LocalClock clock;
  platform::win32::Win32Shell shell;
  ExportForm form;
  // Declared after the form and the three system services it refers to, because members are built
  // in declaration order.
  listutil::ListTools tools{form, os, clock, shell};
  std::filesystem::path folder;
};

TEST_F(ListExportTest, WritesTheListInUtf8AndReplacesAnOlderFile) {
  ui::ListView& list = form.ListView1;
  list.AddRow("@4", {"caf\xC3\xA9.exe", "4"});          // "café.exe"
  list.AddRow("@10", {"\xCE\xB1\xCE\xB2.exe", "10"});  // "αβ.exe": no code page holds both
  const std::string path = common::Narrow((folder / L"list.txt").wstring());
  {
    // The older file is 4000 bytes, much longer than the export, so a write that did not truncate
    // would leave '#' bytes after the new text.
    std::ofstream older(folder / L"list.txt", std::ios::binary);
    older << std::string(4000, '#');
  }

  ASSERT_TRUE(tools.WriteList(list, "Export List of Active Processes", path));

  const std::string bytes = ReadBack(folder / L"list.txt");
  // The UTF-8 byte order mark comes first, then the title line.
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF" "Export List of Active Processes\r\n")) << bytes;
  // The date line ends at the first blank line; its actual date and time vary, so only its TAB is
  // checked.
  const std::size_t dateEnd = bytes.find("\r\n\r\n");
  ASSERT_NE(dateEnd, std::string::npos);
  EXPECT_NE(bytes.substr(0, dateEnd).find('\t'), std::string::npos) << "date, TAB, time";
  // Each column is right-aligned to one more than its widest entry, counted in characters, not
  // bytes: "café.exe" has 8 characters (9 bytes), so names take 9, as in "     Name"; "PID" has 3,
  // so "   4" and "  10" take 4.
  EXPECT_TRUE(bytes.ends_with("\r\n"
                              "     Name\t PID\r\n"
                              " caf\xC3\xA9.exe\t   4\r\n"
                              "   \xCE\xB1\xCE\xB2.exe\t  10\r\n"))
      << bytes;
  EXPECT_EQ(bytes.find('#'), std::string::npos) << "the older, longer file is gone";
}

// WriteList does not create a missing parent folder; it answers false.
TEST_F(ListExportTest, AFolderThatIsNotThereFailsTheWrite) {
  const std::string path = common::Narrow((folder / L"missing" / L"list.txt").wstring());
  EXPECT_FALSE(tools.WriteList(form.ListView1, "Title", path));
}

}  // namespace
