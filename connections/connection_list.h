#pragma once
// The TCP connection list: every connection and listening port of the
// machine with the process that owns it, built from the TCP tables when the
// page is shown and then kept up to date in place. A refresh adds the
// connections that came and drops those that went, by their key (the two
// ends and the owner), and rewrites a state only when it changed, so the
// user's sort order and selection stay and the window repaints what changed.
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

// What one refresh did.
struct ConnectionRefresh {
  int added = 0;
  int removed = 0;
  int statesChanged = 0;
};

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
  // Reads both tables: the IPv4 rows, then the IPv6 rows. A table that
  // cannot be read gives no rows.
  void ReadTcpTable();
  // Fills the list from what ReadTcpTable read, then sorts it by its sort
  // column. A row whose remote address, remote port and local port are all
  // zero is no connection and is left out.
  void BuildConnectionList();
  // Reads the tables again and brings the list up to date in place; see
  // the file comment. The owners are read only for new rows.
  ConnectionRefresh RefreshConnectionList();

  // The three lines under the list for a row: title, company and
  // description, separated by CR.
  std::string DetailsLine(std::string_view key) const;
  // The owner's ID in a row; empty when it is not a number.
  std::optional<platform::ProcessId> RowProcessId(std::string_view key) const;
  // The creation time the row's owner had when the row was made; 0 unknown.
  std::uint64_t CreationTime(std::string_view key) const;
  // A row's owner is a process that can be acted on: not the idle
  // pseudo-process (ID 0, which the system also names for connections whose
  // owner it does not tell), nor one that had ended when the row was made.
  bool HasRealOwner(std::string_view key) const;

 private:
  // What one build learns once about the processes: their names by ID and
  // their main windows.
  struct Owners {
    std::unordered_map<platform::ProcessId, std::string> names;
    tasks::MainWindows windows;
  };
  // The texts of a connection's row that the table alone gives, and its key.
  struct RowTexts {
    std::vector<std::string> texts;  // every column; owner and path still empty
    std::string key;
  };
  static RowTexts TextsOf(const platform::TcpConnection& connection, platform::IpFamily family);
  Owners ReadOwners();
  void AddConnectionRow(RowTexts row, platform::ProcessId owner, const Owners& owners);
  // Runs `visit` (row, family) on every row of both tables read last, the
  // IPv4 table first, each table newest first.
  template <class Visit>
  void ForEachConnection(Visit&& visit) const;

  ui::ListView& list_;
  ConnectionSources sources_;
  std::vector<platform::TcpConnection> v4_;
  std::vector<platform::TcpConnection> v6_;
  bool v4Read_ = false;
  bool v6Read_ = false;
};

}  // namespace connections
