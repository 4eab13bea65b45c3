// Export to a text file (the aligned cells, the file's lines, the name's
// extension, UTF-8 with its mark, what the user sees when it fails) and
// the file properties.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "listutil/export_list.h"
#include "listutil/list_tools.h"
#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/list_view.h"

namespace {

TEST(PadCellTest, RightAlignsCutsAndFillsBlanks) {
  const struct {
    const char* text;
    int width;
    const char* padded;
  } cases[] = {
      {"abc", 5, "  abc"},
      {"abc", 4, " abc"},
      {"abcd", 4, " abc"},   // cut to width - 1: every cell starts with a space
      {"abcdef", 3, " ab"},
      {"", 3, "   "},
      {"   ", 2, "  "},
      {"\xCE\xB1\xCE\xB2", 4, "  \xCE\xB1\xCE\xB2"},  // characters, not bytes
      {"\xCE\xB1\xCE\xB2\xCE\xB3", 3, " \xCE\xB1\xCE\xB2"},
  };
  for (const auto& c : cases) EXPECT_EQ(listutil::PadCell(c.text, c.width), c.padded) << c.text << "/" << c.width;
}

TEST(WithTextExtensionTest, AddsTxtUnlessThere) {
  EXPECT_EQ(listutil::WithTextExtension("C:\\out\\list"), "C:\\out\\list.txt");
  EXPECT_EQ(listutil::WithTextExtension("C:\\out\\list.TXT"), "C:\\out\\list.TXT");
  EXPECT_EQ(listutil::WithTextExtension("C:\\out\\list.csv"), "C:\\out\\list.csv.txt");
}

class ExportForm : public ui::Form {
 public:
  ExportForm() : ui::Form("ExportForm") {
    ListView1.AddColumn("Name");
    ListView1.AddColumn("A very long caption");
    ListView1.AddColumn("PID");
    ListView1.AddRow("@4", {"System", "", "4"});  // column 2 left blank
    ListView1.AddRow("@1234", {"caf\xC3\xA9 \xE2\x82\xAC.exe", "x", "1234"});  // "café €.exe"
  }
  ui::ListView ListView1{*this, "ListView1"};
};

class ListToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Load();
    folder = std::filesystem::temp_directory_path() /
             (std::string("quillon-export-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string ReadBack(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  ExportForm form;
  listutil::ListTools tools{form, machine.os, machine.clock, machine.shellFolders};
  std::filesystem::path folder;
};

TEST_F(ListToolsTest, TheTextAlignsEveryColumnToItsWidestCell) {
  // Widths: Name 10 ("café €.exe"), the caption's 19, PID 4; each cell one wider.
  const std::string expected =
      "Title\r\n"
      "Tuesday\t21:57\r\n"
      "\r\n"
      "       Name\t A very long caption\t  PID\r\n"
      "     System\t                    \t    4\r\n"
      " caf\xC3\xA9 \xE2\x82\xAC.exe\t                   x\t 1234\r\n";
  EXPECT_EQ(listutil::ExportText(form.ListView1, "Title", "Tuesday", "21:57"), expected);
}

TEST_F(ListToolsTest, WritesTheChosenFileInUtf8WithItsMark) {
  backend.ScriptFile((folder / "processes").string());
  tools.ExportList(form.ListView1, listutil::export_title::ActiveProcesses);

  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  const ui::FileDialogRequest& dialog = backend.ShownFileDialogs()[0];
  EXPECT_EQ(dialog.purpose, ui::FileDialogRequest::Purpose::Save);
  EXPECT_FALSE(dialog.askBeforeReplacing) << "the export asks itself, once the final name is settled";
  EXPECT_EQ(dialog.title, "Export List of Active Processes");
  EXPECT_EQ(dialog.defaultExtension, "txt");
  ASSERT_EQ(dialog.filters.size(), 2u);
  EXPECT_EQ(dialog.filters[0].pattern, "*.txt");

  const std::string bytes = ReadBack(folder / "processes.txt");
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF" "Export List of Active Processes\r\nTuesday, 3 March 2026\t21:57:03\r\n\r\n"))
      << "the mark first, then the title";
  // "é" and "€", which no single code page holds together, come back as they were.
  EXPECT_NE(bytes.find(" caf\xC3\xA9 \xE2\x82\xAC.exe\t                   x\t 1234\r\n"), std::string::npos) << bytes;
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(ListToolsTest, CancelWritesNothingAndAFailedWriteIsReported) {
  tools.ExportList(form.ListView1, "Title");  // no scripted answer: cancelled
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_TRUE(backend.ShownBoxes().empty());

  const std::string unwritable = (folder / "missing" / "list.txt").string();
  backend.ScriptFile(unwritable);
  tools.ExportList(form.ListView1, "Title");
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find(unwritable), std::string::npos);
  EXPECT_EQ(backend.ShownBoxes()[0].style & ui::mb::Critical, ui::mb::Critical);
}

TEST_F(ListToolsTest, TheQuestionBeforeReplacingNamesTheFileThatIsWritten) {
  struct Case {
    const char* chosen;
    const char* existing;  // a file already in the folder, or null
    ui::MsgBoxResult answer;
    const char* question;  // the file asked about, or null for no question
    bool replaced;
  };
  const Case cases[] = {
      {"report.csv", "report.csv.txt", ui::MsgBoxResult::No, "report.csv.txt", false},
      {"report.csv", "report.csv.txt", ui::MsgBoxResult::Yes, "report.csv.txt", true},
      {"report.csv", "report.csv", ui::MsgBoxResult::Yes, nullptr, false},  // that file is not the one written
      {"report.TXT", "report.TXT", ui::MsgBoxResult::No, "report.TXT", false},
      {"new", nullptr, ui::MsgBoxResult::Yes, nullptr, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (c.existing) std::ofstream(folder / c.existing, std::ios::binary) << "old";
    backend.ClearShownBoxes();
    // An answer is scripted only for a box that comes, so none is left over.
    if (c.question) backend.ScriptAnswer(c.answer);
    backend.ScriptFile((folder / c.chosen).string());
    tools.ExportList(form.ListView1, "Title");

    const std::string what = std::string(c.chosen) + " over " + (c.existing ? c.existing : "nothing");
    if (c.question) {
      ASSERT_EQ(backend.ShownBoxes().size(), 1u) << what;
      EXPECT_NE(backend.ShownBoxes()[0].text.find("[" + (folder / c.question).string() + "]"), std::string::npos)
          << what << ": " << backend.ShownBoxes()[0].text;
      EXPECT_EQ(backend.ShownBoxes()[0].style & ui::mb::YesNo, ui::mb::YesNo) << what;
    } else {
      EXPECT_TRUE(backend.ShownBoxes().empty()) << what;
    }
    if (c.existing) {
      EXPECT_EQ(ReadBack(folder / c.existing) != "old", c.replaced) << what;
    }
    const bool exported = ReadBack(folder / listutil::WithTextExtension(c.chosen)).starts_with("\xEF\xBB\xBF" "Title\r\n");
    EXPECT_EQ(exported, !c.question || c.answer == ui::MsgBoxResult::Yes) << what;
  }
}

TEST_F(ListToolsTest, ASheetTheShellRefusesIsReportedWithTheFileAndTheReason) {
  machine.shellFolders.files.insert("C:\\windows\\notepad.exe");
  machine.os.propertiesRefusal = platform::SystemError{1155, "No application is associated."};
  tools.ShowFileProperties("C:\\windows\\notepad.exe");
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "The properties of the file [C:\\windows\\notepad.exe] cannot be shown.\r"
            "1155 - No application is associated.");
  EXPECT_EQ(backend.ShownBoxes()[0].style & ui::mb::Critical, ui::mb::Critical);
}

TEST_F(ListToolsTest, FilePropertiesOfAnExistingFileOnly) {
  machine.shellFolders.files.insert("C:\\windows\\notepad.exe");
  tools.ShowFileProperties("   ");
  tools.ShowFileProperties("C:\\gone.exe");
  tools.ShowFileProperties("C:\\windows\\notepad.exe");
  EXPECT_EQ(machine.os.propertiesShown, (std::vector<std::string>{"C:\\windows\\notepad.exe"}));
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "The File [C:\\gone.exe] is not exists.");
}

}  // namespace
