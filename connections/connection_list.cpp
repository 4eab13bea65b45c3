#include "connections/connection_list.h"

#include <algorithm>
#include <array>
#include <utility>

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

}  // namespace

std::vector<platform::TcpConnection> ReadTcpTable(platform::TcpTables& tables, platform::IpFamily family) {
  // The first question only learns the size.
  std::size_t capacity = 0;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    platform::TcpTableRead read = tables.Read(family, capacity);
    if (read.status == platform::TcpReadStatus::Ok) return std::move(read.rows);
    if (read.status == platform::TcpReadStatus::Failed) break;
    // Room for some rows more, since connections come and go meanwhile.
    capacity = std::max(read.rowsNeeded, capacity + 1) + 16;
  }
  return {};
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
  v4_ = connections::ReadTcpTable(sources_.tables, platform::IpFamily::V4);
  v6_ = connections::ReadTcpTable(sources_.tables, platform::IpFamily::V6);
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
  for (auto [rows, family] : {std::pair{&v4_, platform::IpFamily::V4}, std::pair{&v6_, platform::IpFamily::V6}}) {
    for (auto it = rows->rbegin(); it != rows->rend(); ++it) {
      if (!IsEmptyRow(*it)) AddConnectionRow(*it, family, owners);
      if (++tableRows % kRowsBetweenEvents == 0) ui::DoEvents();
    }
  }
  list_.SetSorted(true);
}

void ConnectionList::AddConnectionRow(const platform::TcpConnection& connection, platform::IpFamily family,
                                      const Owners& owners) {
  const auto name = owners.names.find(connection.owningPid);
  const std::string path = GetProcessPathByPid(sources_.processes, connection.owningPid, sources_.windowsFolder);
  std::vector<std::string> texts(kConnectionColumnCount);
  texts[kOwnerColumn - 1] = name == owners.names.end() ? std::string() : name->second;
  texts[kProtocolColumn - 1] = family == platform::IpFamily::V4 ? "TCP" : "TCPv6";
  texts[kLocalAddressColumn - 1] = FormatAddress(connection.localAddress, family);
  texts[kLocalPortColumn - 1] = std::to_string(PortNumber(connection.localPort));
  texts[kRemoteAddressColumn - 1] = FormatAddress(connection.remoteAddress, family);
  texts[kRemotePortColumn - 1] = std::to_string(PortNumber(connection.remotePort));
  texts[kStateColumn - 1] = TcpStateName(connection.state);
  texts[kPidColumn - 1] = std::to_string(connection.owningPid);
  texts[kPathColumn - 1] = path;
  // A connection is its two ends and its owner.
  const std::string key = texts[kProtocolColumn - 1] + " " + texts[kLocalAddressColumn - 1] + ":" +
                          texts[kLocalPortColumn - 1] + " " + texts[kRemoteAddressColumn - 1] + ":" +
                          texts[kRemotePortColumn - 1] + " " + texts[kPidColumn - 1];
  if (!list_.AddRow(key, std::move(texts))) return;
  const platform::FileInfo info = sources_.files.GetFileInfo(path);
  const auto times = sources_.processes.Times(connection.owningPid);
  list_.SetCellTag(key, kProtocolColumn, owners.windows.GetMainWindowTitle(connection.owningPid, path));
  list_.SetCellTag(key, kLocalAddressColumn, info.company);
  list_.SetCellTag(key, kLocalPortColumn, info.description);
  list_.SetCellTag(key, kPidColumn, times ? std::to_string(times->creation) : std::string());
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

}  // namespace connections
