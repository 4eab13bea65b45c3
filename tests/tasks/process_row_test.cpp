// The small rules that make a process row's texts.
#include "tasks/process_row.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tasks {
namespace {

// Only the four classes listed by name have a name, and any other value, zero included, gives an
// empty text.
TEST(ProcessRowTest, PriorityNames) {
  const struct {
    std::uint32_t priorityClass;
    std::string_view name;
  } cases[] = {{32, "Normal"}, {64, "Idle"}, {128, "High"}, {256, "RealTime"}, {0x4000, ""}, {0x8000, ""}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(PriorityName(c.priorityClass), c.name) << c.priorityClass;
}

// Times count 100 ns units, ten million to the second. Seconds are truncated, not rounded, and
// hours run on past 24 and past 99 without folding into days.
TEST(ProcessRowTest, CpuTimeCountsEveryUnitDaysIncluded) {
  constexpr std::uint64_t kSecond = 10'000'000;
  const struct {
    std::uint64_t units;
    const char* text;
  } cases[] = {{0, "00:00:00"},
               {kSecond - 1, "00:00:00"},
               {65 * kSecond, "00:01:05"},
               {(3600 + 59) * kSecond + 9'999'999, "01:00:59"},
               {27 * 3600 * kSecond, "27:00:00"},
               {(100 * 3600 + 61) * kSecond, "100:01:01"}};
  for (const auto& c : cases) EXPECT_EQ(FormatCpuTime(c.units), c.text) << c.units;
}

TEST(ProcessRowTest, KernelPathFormsBecomePlainPaths) {
  const struct {
    const char* given;
    const char* shown;
  } cases[] = {{"\\SystemRoot\\System32\\smss.exe", "C:\\windows\\System32\\smss.exe"},
               {"\\??\\C:\\windows\\system32\\csrss.exe", "C:\\windows\\system32\\csrss.exe"},
               {"\\systemroot\\x.exe", "\\systemroot\\x.exe"},  // the forms are case-sensitive
               {"C:\\Program Files\\a.exe", "C:\\Program Files\\a.exe"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TranslateImagePath(c.given, "C:\\windows\\"), c.shown) << c.given;
}

// The mark alternates between "$" and "%", and any other text, empty included, starts at "$".
TEST(ProcessRowTest, GenerationMarkFlips) {
  EXPECT_EQ(NextGenerationMark("$"), "%");
  EXPECT_EQ(NextGenerationMark("%"), "$");
  EXPECT_EQ(NextGenerationMark(""), "$");
}

// The share is CPU time used over elapsed time, divided by the number of processors, as a percent
// rounded half to even, except that any use below 1% shows 1. For example, kSecond / 100 on four
// processors is 0.25% and shows 1, 2.5% shows 2 and 3.5% shows 4.
TEST(ProcessRowTest, CpuShareOfTheMachine) {
  constexpr std::uint64_t kSecond = 10'000'000;
  const struct {
    std::uint64_t used;
    unsigned processors;
    std::optional<int> shown;
  } cases[] = {{kSecond, 1, 100},         {kSecond, 4, 25},     {kSecond / 100, 4, 1},  // a trace shows 1, not 0
               {0, 4, 0},                 {kSecond / 2, 2, 25}, {kSecond * 5 / 200, 1, 2},  // 2.5 rounds to even
               {kSecond * 7 / 200, 1, 4}};
  // The arguments are the earlier CPU time, the later CPU time, the elapsed time and the processor
  // count, with 1000 as the starting CPU time.
  for (const auto& c : cases) EXPECT_EQ(CpuPercent(1000, 1000 + c.used, kSecond, c.processors), c.shown) << c.used;
  EXPECT_EQ(CpuPercent(0, 10, 0, 4), std::nullopt) << "no time passed";
  EXPECT_EQ(CpuPercent(500, 100, kSecond, 4), 0) << "times never run backwards";
}

// Builds a snapshot entry with ID, parent and name set and every other field left at its default.
platform::ProcessEntry Entry(platform::ProcessId id, platform::ProcessId parent, std::string name) {
  platform::ProcessEntry entry;
  entry.id = id;
  entry.parentId = parent;
  entry.name = std::move(name);
  return entry;
}

// Each case is a snapshot in order (name, ID, parent) and the types its
// processes get: a parent counts only when listed before its child.
TEST(ProcessRowTest, ClassificationDependsOnTheSnapshotOrder) {
  struct Process {
    const char* name;
    platform::ProcessId id, parent;
    const char* type;
  };
  // Children of services.exe are Service. Children of explorer.exe are Application, with the name
  // compared regardless of case. Children of System are System, and that type passes down through
  // their own children. A parent not recorded before its child gives Other.
  const std::vector<std::vector<Process>> cases = {
      {{"services.exe", 600, 500, "Other"}, {"svchost.exe", 700, 600, "Service"}},
      {{"svchost.exe", 700, 600, "Other"}, {"services.exe", 600, 500, "Other"}},  // child first
      {{"EXPLORER.EXE", 900, 800, "Other"}, {"notepad.exe", 901, 900, "Application"}},
      {{"System", 4, 0, "Other"}, {"smss.exe", 300, 4, "System"}, {"csrss.exe", 400, 300, "System"},
       {"winlogon.exe", 450, 300, "System"}, {"lsass.exe", 460, 450, "System"}, {"x.exe", 470, 460, "System"}},
      {{"tool.exe", 50, 12345, "Other"}},
      // The latest process of a name is the parent that counts.
      {{"explorer.exe", 900, 1, "Other"}, {"explorer.exe", 910, 1, "Other"}, {"a.exe", 920, 900, "Other"},
       {"b.exe", 930, 910, "Application"}},
  };
  // Each snapshot gets a fresh classifier, and each process is recorded before its own type is
  // asked for through its parent ID.
  for (const auto& snapshot : cases) {
    ProcessClassifier classifier;
    for (const Process& p : snapshot) {
      classifier.Record(Entry(p.id, p.parent, p.name));
      EXPECT_EQ(classifier.Classify(p.parent, false), p.type) << p.name << " " << p.id;
    }
  }
}

// A program with a visible main window is an application whoever started
// it, so that every process of the applications view reads "Application".
TEST(ProcessRowTest, AVisibleMainWindowMakesAnApplicationWhateverTheParent) {
  ProcessClassifier classifier;
  for (const auto& [id, name] : {std::pair<platform::ProcessId, const char*>{600, "services.exe"}, {4, "System"},
                                 {900, "explorer.exe"}})
    classifier.Record(Entry(id, 1, name));
  // Without a window the parent decides the type. With one, each of these parents gives
  // Application.
  const std::pair<platform::ProcessId, const char*> parents[] = {
      {600, "Service"}, {4, "System"}, {900, "Application"}, {12345, "Other"}};
  for (const auto& [parent, withoutWindow] : parents) {
    EXPECT_EQ(classifier.Classify(parent, false), withoutWindow) << parent;
    EXPECT_EQ(classifier.Classify(parent, true), "Application") << parent;
  }
}

// Only plain decimal digits parse. 4294967295 is the largest value accepted, and one more or any
// longer number gives nullopt. Empty text, spaces, signs and letters are rejected.
TEST(ProcessRowTest, OnlyDigitsWithinThirtyTwoBitsAreAProcessId) {
  const std::pair<std::string_view, std::optional<platform::ProcessId>> cases[] = {
      {"4", 4u},           {"0", 0u},   {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
      {"", std::nullopt},  {"12a", std::nullopt}, {" 5", std::nullopt}, {"-1", std::nullopt},
      {"184467440737095516160", std::nullopt}};
  for (const auto& [text, id] : cases) EXPECT_EQ(ParseProcessId(text), id) << text;
}

}  // namespace
}  // namespace tasks

namespace {

// The rate is the byte difference over 1024 per second of elapsed time, with halves rounding to
// even. 10240 bytes in one second is 10 KB/s, 10240 bytes in two seconds is 5, and 512 bytes in
// half a second is 1. Zero elapsed time or a count that went down gives 0.
TEST(ProcessRowTest, TransferRatesPerSecondInKilobytes) {
  constexpr std::uint64_t kSecond = 10'000'000;
  const struct {
    std::uint64_t before, now, elapsed;
    std::int64_t expected;
  } cases[] = {
      {0, 10240, kSecond, 10},
      {4096, 14336, 2 * kSecond, 5},
      {0, 1536, kSecond, 2},   // 1.5 rounds to the even 2
      {0, 2560, kSecond, 2},   // 2.5 as well
      {0, 512, kSecond / 2, 1},
      {5000, 5000, kSecond, 0},
      {0, 10240, 0, 0},        // no time between the readings
      {10240, 0, kSecond, 0},  // a count that went back (another process)
  };
  for (const auto& c : cases)
    EXPECT_EQ(tasks::KilobytesPerSecond(c.before, c.now, c.elapsed), c.expected) << c.before << " " << c.now;
  // TotalIo adds the three counts: 1 + 2 + 4 = 7.
  EXPECT_EQ(tasks::TotalIo(platform::ProcessIo{1, 2, 4}), 7u);
}

}  // namespace
