#pragma once
// The TCP connection list: every connection and listening port of the
// machine with the process that owns it, read once from the TCP tables when
// the page is shown (there is no timer; the list shows that moment).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file_versions.h"
#include "platform/processes.h"
#include "platform/tcp_tables.h"
#include "tasks/main_windows.h"
#include "ui/list_view.h"

namespace connections {

// Column numbers of a connection row (1 is the row's own text, the owner's
// file name). The comment names the hidden value each column carries.
enum ConnectionColumn : int {
  kOwnerColumn = 1,
  kProtocolColumn = 2,       // the owner's main window title
  kLocalAddressColumn = 3,   // company name of the owner's file
  kLocalPortColumn = 4,      // file description of the owner's file
  kRemoteAddressColumn = 5,
  kRemotePortColumn = 6,
  kStateColumn = 7,
  kPidColumn = 8,            // the owner's creation time, so ending it never hits a stranger with its ID
  kPathColumn = 9,
};
inline constexpr int kConnectionColumnCount = 9;

// The whole table of one family: asks for its size, then reads it, and asks
// again with the new size while the table grows between the two questions.
// Empty when the system cannot give it.
std::vector<platform::TcpConnection> ReadTcpTable(platform::TcpTables& tables, platform::IpFamily family);

// "[System Idle Process]" for ID 0, "[System]" for ID 4; else the full path
// of the process's file, of any length; "" when it cannot be read.
std::string GetProcessPathByPid(platform::Processes& processes, platform::ProcessId id,
                                std::string_view windowsFolder);

// What the list needs from the machine.
struct ConnectionSources {
  platform::TcpTables& tables;
  platform::Processes& processes;
  platform::FileVersions& files;
  std::string windowsFolder;  // with a trailing "\"
};

class ConnectionList {
 public:
  ConnectionList(ui::ListView& list, ConnectionSources sources);

  // Adds the nine columns (once).
  void AddColumns();
  // Reads both tables: the IPv4 rows, then the IPv6 rows.
  void ReadTcpTable();
  // Fills the list from what ReadTcpTable read, then sorts it by its sort
  // column. A row whose remote address, remote port and local port are all
  // zero is no connection and is left out.
  void BuildConnectionList();

  // The three lines under the list for a row: title, company and
  // description, separated by CR.
  std::string DetailsLine(std::string_view key) const;
  // The owner's ID in a row; empty when it is not a number.
  std::optional<platform::ProcessId> RowProcessId(std::string_view key) const;
  // The creation time the row's owner had when the row was made; 0 unknown.
  std::uint64_t CreationTime(std::string_view key) const;

 private:
  // What one build learns once about the processes: their names by ID and
  // their main windows.
  struct Owners {
    std::unordered_map<platform::ProcessId, std::string> names;
    tasks::MainWindows windows;
  };
  Owners ReadOwners();
  void AddConnectionRow(const platform::TcpConnection& connection, platform::IpFamily family, const Owners& owners);

  ui::ListView& list_;
  ConnectionSources sources_;
  std::vector<platform::TcpConnection> v4_;
  std::vector<platform::TcpConnection> v6_;
};

}  // namespace connections
