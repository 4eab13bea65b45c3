// Every fuzz target takes its seeds and every input that once crashed it
// (kept in fuzz/regressions/<target>/) without a fault, on each test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_entries.h"
#include "fuzz/seed_corpus.h"

namespace {

namespace fs = std::filesystem;

// Root of the source tree; the seeds and the regression folders are looked up under it.
const fs::path kSource = QUILLON_SOURCE_DIR;

// Each target must return 0. A crash inside the target would take down the whole test binary.
void Feed(const fuzz::FuzzEntry& entry, const std::string& input) {
  EXPECT_EQ(entry.testOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
}

TEST(FuzzTargets, TakeTheirSeedsAndEveryKeptCrashInput) {
  ASSERT_FALSE(fuzz::FuzzEntries().empty());
  for (const fuzz::FuzzEntry& entry : fuzz::FuzzEntries()) {
    // Puts the target's name on every failure reported inside this loop.
    SCOPED_TRACE(std::string(entry.target));
    const std::vector<std::string> seeds = fuzz::SeedCorpus(entry.target, kSource);
    EXPECT_FALSE(seeds.empty()) << "every target starts from seeds of its own";
    for (const std::string& seed : seeds) Feed(entry, seed);

    std::error_code error;
    // The error_code overload turns a missing regressions folder into an empty loop instead of an
    // exception, so a target that has never crashed still passes.
    for (const auto& file : fs::directory_iterator(kSource / "fuzz" / "regressions" / entry.target, error)) {
      SCOPED_TRACE(file.path().string());
      std::ifstream stream(file.path(), std::ios::binary);
      Feed(entry, {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()});
    }
  }
}

}  // namespace
