/*
 * Answers platform calls from the fields a test sets on each fake. Counter queries and WMI
 * connections are small objects that read back into their owner. Drive root listing and hidden
 * runs wait at a gate first. Each started program reports an ended flag that it shares with the
 * test's run record.
 */
#include "platform/fake/fake_platform.h"

#include "common/utf.h"

namespace platform::fake {

void FakeSystemFigures::Advance(std::int64_t ms, int busyPercent) {
  // Clock figures count 100-nanosecond units, so 1 ms is 10000 units; with 2 processors at 25%
  // busy, 1 ms adds 10000 × 2 × 75 / 100 = 15000 idle units.
  const std::int64_t units = ms * 10000;
  const unsigned cpus = basic ? basic->processorCount : 1;
  tickCount += static_cast<std::uint64_t>(ms);
  if (timeOfDay) timeOfDay->systemTime += units;
  if (performance) performance->idleTime += units * cpus * (100 - busyPercent) / 100;
}

namespace {

class FakeCounterQuery final : public CounterQuery {
 public:
  explicit FakeCounterQuery(FakePerfCounters& owner) : owner_(owner) {}

  std::optional<CounterId> AddCounter(std::string_view path) override {
    owner_.added.emplace_back(path);
    auto it = owner_.values.find(std::string(path));
    if (it == owner_.values.end()) return std::nullopt;
    paths_.push_back(it->first);
    // Ids are 1-based positions in paths_, so ReadDouble maps id 1 to paths_[0] and rejects 0 and
    // ids past the end.
    return paths_.size();  // ids start at 1, as handles are never 0
  }
  bool Collect() override {
    ++owner_.collects;
    return true;
  }
  std::optional<double> ReadDouble(CounterId counter) override {
    if (counter == 0 || counter > paths_.size()) return std::nullopt;
    auto it = owner_.values.find(paths_[counter - 1]);
    if (it == owner_.values.end()) return std::nullopt;
    return it->second;
  }

 private:
  FakePerfCounters& owner_;
  std::vector<std::string> paths_;
};

class FakeWmiConnection final : public WmiConnection {
 public:
  explicit FakeWmiConnection(FakeWmi& owner) : owner_(owner) {}
  std::vector<WmiRow> Query(std::string_view wql, const std::vector<std::string>&) override {
    // The query text must match a key exactly; the property list is ignored, and an unknown query
    // gives no rows.
    auto it = owner_.rows.find(wql);
    return it == owner_.rows.end() ? std::vector<WmiRow>{} : it->second;
  }

 private:
  FakeWmi& owner_;
};

}  // namespace

std::unique_ptr<CounterQuery> FakePerfCounters::OpenQuery() {
  if (!serviceWorks) return nullptr;
  return std::make_unique<FakeCounterQuery>(*this);
}

std::optional<std::string> FakePerfCounters::LookupNameByIndex(std::uint32_t index) {
  auto it = names.find(index);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

TcpTableRead FakeTcpTables::Read(IpFamily family, std::size_t capacity) {
  ++reads;
  const std::vector<TcpConnection>& table = family == IpFamily::V4 ? v4 : v6;
  TcpTableRead read;
  // Failure wins over size: a failing family reports Failed even when its table would not fit.
  if (fails || failingFamilies.contains(family)) {
    read.status = TcpReadStatus::Failed;
  } else if (table.size() > capacity) {
    read.status = TcpReadStatus::TooSmall;
    read.rowsNeeded = table.size();
  } else {
    read.status = TcpReadStatus::Ok;
    read.rows = table;
  }
  // afterRead runs after the answer is built, so a table changed there shows only at the next
  // read.
  if (afterRead) afterRead(family);
  return read;
}

std::vector<std::string> FakeDrives::LogicalDriveStrings() {
  std::vector<std::string> roots;
  // Roots come in the map's sorted key order, not the order the test added them.
  for (const auto& [root, drive] : drives) roots.push_back(root);
  return roots;
}

DriveType FakeDrives::DriveTypeOf(std::string_view root) {
  auto it = drives.find(std::string(root));
  return it == drives.end() ? DriveType::NoRootDir : it->second.type;
}

DiskPerformanceResult FakeDrives::QueryDiskPerformance(std::string_view deviceName) {
  ++queries;
  // The device name lacks the root key's trailing backslash, so "C:" finds the entry "C:\".
  auto it = drives.find(std::string(deviceName) + "\\");
  if (it == drives.end()) return {DiskQueryStatus::OpenFailed, {}};
  if (it->second.status != DiskQueryStatus::Ok) return {it->second.status, {}};
  return {DiskQueryStatus::Ok, it->second.record};
}

VolumeFigures FakeDrives::ReadVolume(std::string_view root) {
  auto it = drives.find(std::string(root));
  if (it == drives.end() || !it->second.ready) return {};
  return it->second.figures;
}

bool FakeDrives::CanListRoot(std::string_view root) {
  // The gate is passed before the lookup, so a held gate keeps the call waiting whatever the
  // drive.
  const CallGate::Call call(gate);
  auto it = drives.find(std::string(root));
  return it != drives.end() && it->second.ready;
}

bool FakeOs::RunHiddenAndWait(std::string_view exePath, std::string_view arguments,
                              std::chrono::milliseconds limit) {
  const CallGate::Call call(runGate);
  runLimits.push_back(limit);
  runs.push_back(std::string(exePath) + " " + std::string(arguments));
  return runSucceeds;
}

namespace {

class FakeStartedProgram final : public StartedProgram {
 public:
  explicit FakeStartedProgram(std::shared_ptr<bool> ended) : ended_(std::move(ended)) {}
  bool HasEnded() override { return *ended_; }

 private:
  std::shared_ptr<bool> ended_;
};

}  // namespace

std::unique_ptr<StartedProgram> FakePrograms::Start(std::string_view exePath, std::string_view arguments) {
  if (refuse) return nullptr;
  runs.push_back(Run{std::string(exePath), std::string(arguments)});
  // The started program shares the run's ended flag, so EndLast on the test side shows in
  // HasEnded.
  return std::make_unique<FakeStartedProgram>(runs.back().ended);
}

std::string FakeOs::AnsiToUtf8(std::string_view bytes) {
  // The cast through unsigned char undoes sign extension, so each byte becomes the code point of
  // its own value, byte 0xE9 giving U+00E9.
  std::wstring wide(bytes.begin(), bytes.end());
  for (wchar_t& c : wide) c = static_cast<wchar_t>(static_cast<unsigned char>(c));
  return common::Narrow(wide);
}

std::unique_ptr<WmiConnection> FakeWmi::Connect(std::string_view namespacePath) {
  // The namespace is recorded even when the connection is refused.
  namespacesConnected.emplace_back(namespacePath);
  if (!reachable) return nullptr;
  return std::make_unique<FakeWmiConnection>(*this);
}

}  // namespace platform::fake
