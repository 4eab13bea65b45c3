#include "connections/connection_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "common/ascii.h"
#include "common/numbers.h"
#include "connections/tcp_text.h"
#include "tasks/process_row.h"
#include "ui/app.h"

namespace connections {
namespace {

constexpr char kCr = '\r';
// A table that keeps growing faster than it can be read is given up on
// after this many questions rather than asked forever.
constexpr int kReadAttempts = 8;
// The window stays responsive while a long table fills the list.
constexpr int kRowsBetweenEvents = 30;
constexpr platform::ProcessId kIdleProcess = 0, kSystemProcess = 4;
constexpr std::string_view kProtocolV4 = "TCP", kProtocolV6 = "TCPv6";

struct ColumnLook {
  const char* caption;
  int width;  // twips
};
// The captions until a language file names them.
constexpr std::array<ColumnLook, kConnectionColumnCount> kColumns = {{
    {"Process", 1800},
    {"Protocol", 800},
    {"Local Address", 1500},
    {"Local Port", 1000},
    {"Remote Address", 1500},
    {"Remote Port", 1100},
    {"State", 1300},
    {"PID", 700},
    {"Path", 3600},
}};

bool IsAllZero(const std::array<std::uint8_t, 16>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// A listening socket bound to nothing in particular, with no remote end.
bool IsEmptyRow(const platform::TcpConnection& row) {
  return IsAllZero(row.remoteAddress) && PortNumber(row.remotePort) == 0 && PortNumber(row.localPort) == 0;
}

std::string FormatAddress(const std::array<std::uint8_t, 16>& bytes, platform::IpFamily family) {
  if (family == platform::IpFamily::V4) return FormatIPv4({bytes[0], bytes[1], bytes[2], bytes[3]});
  return FormatIPv6(bytes);
}

// The table, or none when the system cannot give it.
std::optional<std::vector<platform::TcpConnection>> ReadWholeTable(platform::TcpTables& tables,
                                                                   platform::IpFamily family) {
  // The first question only learns the size.
  std::size_t capacity = 0;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    platform::TcpTableRead read = tables.Read(family, capacity);
    if (read.status == platform::TcpReadStatus::Ok) return std::move(read.rows);
    if (read.status == platform::TcpReadStatus::Failed) return std::nullopt;
    // Room for some rows more, since connections come and go meanwhile.
    capacity = std::max(read.rowsNeeded, capacity + 1) + 16;
  }
  return std::nullopt;
}

}  // namespace

std::vector<platform::TcpConnection> ReadTcpTable(platform::TcpTables& tables, platform::IpFamily family) {
  return ReadWholeTable(tables, family).value_or(std::vector<platform::TcpConnection>{});
}

std::string GetProcessPathByPid(platform::Processes& processes, platform::ProcessId id,
                                std::string_view windowsFolder) {
  if (id == kIdleProcess) return "[System Idle Process]";
  if (id == kSystemProcess) return "[System]";
  return tasks::TranslateImagePath(processes.ImagePath(id), windowsFolder);
}

ConnectionList::ConnectionList(ui::ListView& list, ConnectionSources sources)
    : list_(list), sources_(std::move(sources)) {}

void ConnectionList::AddColumns() {
  if (list_.ColumnCount() != 0) return;
  for (const ColumnLook& column : kColumns) list_.AddColumn(column.caption, column.width);
}

void ConnectionList::ReadTcpTable() {
  for (auto [rows, read, family] : {std::tuple{&v4_, &v4Read_, platform::IpFamily::V4},
                                    std::tuple{&v6_, &v6Read_, platform::IpFamily::V6}}) {
    auto table = ReadWholeTable(sources_.tables, family);
    *read = table.has_value();
    *rows = table ? std::move(*table) : std::vector<platform::TcpConnection>{};
  }
}

template <class Visit>
void ConnectionList::ForEachConnection(Visit&& visit) const {
  for (auto [rows, family] : {std::pair{&v4_, platform::IpFamily::V4}, std::pair{&v6_, platform::IpFamily::V6}})
    for (auto it = rows->rbegin(); it != rows->rend(); ++it) visit(*it, family);
}

ConnectionList::Owners ConnectionList::ReadOwners() {
  Owners owners;
  // One snapshot for the whole list; its first entry is the idle
  // pseudo-process, which has no name here.
  if (const auto snapshot = sources_.processes.Snapshot())
    for (std::size_t i = 1; i < snapshot->size(); ++i)
      owners.names.emplace((*snapshot)[i].id, (*snapshot)[i].name);
  owners.windows = tasks::MainWindows(sources_.processes.TopWindows());
  return owners;
}

void ConnectionList::BuildConnectionList() {
  list_.Clear();
  list_.SetSorted(false);
  const Owners owners = ReadOwners();
  int tableRows = 0;
  // Each table's rows stand in the list newest-first, the IPv6 rows under the IPv4 rows.
  ForEachConnection([&](const platform::TcpConnection& connection, platform::IpFamily family) {
    if (!IsEmptyRow(connection)) AddConnectionRow(TextsOf(connection, family), connection.owningPid, owners);
    if (++tableRows % kRowsBetweenEvents == 0) ui::DoEvents();
  });
  list_.SetSorted(true);
}

ConnectionList::RowTexts ConnectionList::TextsOf(const platform::TcpConnection& connection,
                                                 platform::IpFamily family) {
  RowTexts row;
  std::vector<std::string>& texts = row.texts;
  texts.resize(kConnectionColumnCount);
  texts[kProtocolColumn - 1] = std::string(family == platform::IpFamily::V4 ? kProtocolV4 : kProtocolV6);
  texts[kLocalAddressColumn - 1] = FormatAddress(connection.localAddress, family);
  texts[kLocalPortColumn - 1] = std::to_string(PortNumber(connection.localPort));
  texts[kRemoteAddressColumn - 1] = FormatAddress(connection.remoteAddress, family);
  texts[kRemotePortColumn - 1] = std::to_string(PortNumber(connection.remotePort));
  texts[kStateColumn - 1] = TcpStateName(connection.state);
  texts[kPidColumn - 1] = std::to_string(connection.owningPid);
  // A connection is its two ends and its owner.
  row.key = texts[kProtocolColumn - 1] + " " + texts[kLocalAddressColumn - 1] + ":" + texts[kLocalPortColumn - 1] +
            " " + texts[kRemoteAddressColumn - 1] + ":" + texts[kRemotePortColumn - 1] + " " +
            texts[kPidColumn - 1];
  return row;
}

void ConnectionList::AddConnectionRow(RowTexts row, platform::ProcessId owner, const Owners& owners) {
  const auto name = owners.names.find(owner);
  const std::string path = GetProcessPathByPid(sources_.processes, owner, sources_.windowsFolder);
  row.texts[kOwnerColumn - 1] = name == owners.names.end() ? std::string() : name->second;
  row.texts[kPathColumn - 1] = path;
  const std::string& key = row.key;
  if (!list_.AddRow(key, std::move(row.texts))) return;
  const platform::FileInfo info = sources_.files.GetFileInfo(path);
  const auto times = sources_.processes.Times(owner);
  list_.SetCellTag(key, kProtocolColumn, owners.windows.GetMainWindowTitle(owner, path));
  list_.SetCellTag(key, kLocalAddressColumn, info.company);
  list_.SetCellTag(key, kLocalPortColumn, info.description);
  list_.SetCellTag(key, kPidColumn, times ? std::to_string(times->creation) : std::string());
}

ConnectionRefresh ConnectionList::RefreshConnectionList() {
  ConnectionRefresh outcome;
  ReadTcpTable();
  std::set<std::string, common::LessIgnoringCase> current;
  std::optional<Owners> owners;  // read only when a connection is new
  ForEachConnection([&](const platform::TcpConnection& connection, platform::IpFamily family) {
    if (IsEmptyRow(connection)) return;
    RowTexts row = TextsOf(connection, family);
    if (!current.insert(row.key).second) return;
    if (list_.HasKey(row.key)) {
      std::string& state = row.texts[kStateColumn - 1];
      if (list_.TextOf(row.key, kStateColumn) == state) return;
      list_.SetText(row.key, kStateColumn, std::move(state));
      ++outcome.statesChanged;
      return;
    }
    if (!owners) owners = ReadOwners();
    AddConnectionRow(std::move(row), connection.owningPid, *owners);
    ++outcome.added;
  });
  // A table that could not be read this time (a system without IPv6, say)
  // says nothing of which of its connections went.
  const auto familyRead = [&](std::string_view protocol) { return protocol == kProtocolV4 ? v4Read_ : v6Read_; };
  std::vector<std::string> gone;
  list_.ForEachKey([&](const std::string& key) {
    if (!current.contains(key) && familyRead(list_.TextOf(key, kProtocolColumn))) gone.push_back(key);
  });
  for (const std::string& key : gone) list_.RemoveRow(key);
  outcome.removed = static_cast<int>(gone.size());
  return outcome;
}

std::string ConnectionList::DetailsLine(std::string_view key) const {
  return "Title: " + list_.CellTagOf(key, kProtocolColumn) + kCr + "Company: " +
         list_.CellTagOf(key, kLocalAddressColumn) + kCr + "Description : " + list_.CellTagOf(key, kLocalPortColumn);
}

std::optional<platform::ProcessId> ConnectionList::RowProcessId(std::string_view key) const {
  return tasks::ParseProcessId(list_.TextOf(key, kPidColumn));
}

std::uint64_t ConnectionList::CreationTime(std::string_view key) const {
  return common::ParseDigits(list_.CellTagOf(key, kPidColumn)).value_or(0);
}

bool ConnectionList::HasRealOwner(std::string_view key) const {
  const std::optional<platform::ProcessId> id = RowProcessId(key);
  return id && *id != kIdleProcess && !list_.TextOf(key, kOwnerColumn).empty();
}

}  // namespace connections
