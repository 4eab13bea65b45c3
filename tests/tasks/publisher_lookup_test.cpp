// The publisher column's checks: the cell texts, one file checked at a time
// off the user-interface thread, and answers kept while a file's size and
// write time stay the same.
#include "tasks/publisher_lookup.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace tasks {
namespace {

using platform::FileSigner;
using platform::TrustVerdict;

struct CellCase {
  FileSigner signer;
  std::string text;
};

class PublisherCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(PublisherCellTest, NamesTheSignerAndSaysWhenItIsNotTrusted) {
  EXPECT_EQ(PublisherCell(GetParam().signer, i18n::LanguageTexts{}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublisherCellTest,
                         ::testing::Values(CellCase{{TrustVerdict::Verified, "Acme Ltd"}, "Acme Ltd"},
                                           CellCase{{TrustVerdict::NotTrusted, "Acme Ltd"}, "(Not verified) Acme Ltd"},
                                           CellCase{{TrustVerdict::NotTrusted, ""}, "(Not verified)"},
                                           CellCase{{TrustVerdict::Unsigned, ""}, "(Unsigned)"}));

TEST(PublisherCellText, TheLanguageNamesAnUnsignedFile) {
  i18n::LanguageTexts texts;
  texts.Set(publisher_text::kUnsigned, "(Unsigniert)");
  EXPECT_EQ(PublisherCell({TrustVerdict::Unsigned, ""}, texts), "(Unsigniert)");
}

class PublisherLookupTest : public ::testing::Test {
 protected:
  PublisherLookupTest() {
    trust.files["C:\\a.exe"] = {{100, 1}, {TrustVerdict::Verified, "Acme Ltd"}};
    trust.files["C:\\b.exe"] = {{200, 1}, {TrustVerdict::Unsigned, ""}};
    lookup.OnAnswer = [this](const std::string& path, const FileSigner& signer) {
      answers.emplace_back(path, signer);
    };
  }
  void RunAll() {
    while (lookup.Checking()) ASSERT_TRUE(backend.RunPosted());
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeFileTrust trust;
  PublisherLookup lookup{trust};
  std::vector<std::pair<std::string, FileSigner>> answers;
};

TEST_F(PublisherLookupTest, FilesAreCheckedOneAtATimeAndEachOnceWhileItWaits) {
  trust.gate.Hold();
  EXPECT_FALSE(lookup.Ask("C:\\a.exe"));
  EXPECT_FALSE(lookup.Ask("C:\\b.exe"));
  EXPECT_FALSE(lookup.Ask("c:\\B.EXE")) << "the same file by another spelling waits once";
  EXPECT_FALSE(lookup.Ask(""));
  EXPECT_EQ(lookup.Waiting(), 1u);
  trust.gate.Open();
  RunAll();
  EXPECT_EQ(trust.mostAtOnce, 1);
  EXPECT_EQ(trust.checks, (std::vector<std::string>{"C:\\a.exe", "C:\\b.exe"}));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].second, (FileSigner{TrustVerdict::Verified, "Acme Ltd"}));
  EXPECT_EQ(answers[1].second.verdict, TrustVerdict::Unsigned);
}

TEST_F(PublisherLookupTest, AnAnswerStandsUntilTheFileChanges) {
  lookup.Ask("C:\\a.exe");
  RunAll();
  const std::optional<FileSigner> known = lookup.Ask("C:\\A.exe");
  ASSERT_TRUE(known) << "the last answer is there at once";
  EXPECT_EQ(known->signer, "Acme Ltd");
  RunAll();
  EXPECT_EQ(trust.checks.size(), 1u) << "same size and write time: not read again";

  trust.files["C:\\a.exe"] = {{100, 2}, {TrustVerdict::NotTrusted, "Acme Ltd"}};
  lookup.Ask("C:\\a.exe");
  RunAll();
  EXPECT_EQ(trust.checks.size(), 2u) << "a new write time is a new file";
  EXPECT_EQ(answers.back().second.verdict, TrustVerdict::NotTrusted);
}

TEST_F(PublisherLookupTest, AKnownAnswerIsReadWithoutLookingAtTheFileAgain) {
  EXPECT_FALSE(lookup.Known("C:\\a.exe"));
  EXPECT_FALSE(lookup.Checking()) << "asking what is known starts no check";
  lookup.Ask("C:\\a.exe");
  RunAll();
  trust.files["C:\\a.exe"] = {{100, 2}, {TrustVerdict::Unsigned, ""}};
  const std::optional<FileSigner> known = lookup.Known("c:\\A.EXE");
  ASSERT_TRUE(known);
  EXPECT_EQ(known->signer, "Acme Ltd") << "the answer as it was, though the file changed since";
  EXPECT_FALSE(lookup.Checking());
  EXPECT_EQ(trust.checks.size(), 1u);
}

TEST_F(PublisherLookupTest, AFileThatCannotBeOpenedGetsNoAnswer) {
  lookup.Ask("C:\\gone.exe");
  RunAll();
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(trust.checks.empty());
  EXPECT_FALSE(lookup.Ask("C:\\gone.exe"));
}

TEST_F(PublisherLookupTest, FilesStillWaitingAreDroppedWhenTheListIsLeft) {
  trust.gate.Hold();
  lookup.Ask("C:\\a.exe");
  lookup.Ask("C:\\b.exe");
  lookup.DropWaiting();
  trust.gate.Open();
  RunAll();
  EXPECT_EQ(trust.checks, std::vector<std::string>{"C:\\a.exe"});
}

}  // namespace
}  // namespace tasks
