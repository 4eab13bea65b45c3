// The connection list on a scripted machine, without the page around it:
// reading the tables while they change, and the rows made from them.
#include <gtest/gtest.h>

#include "connections/connection_list.h"
#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace connections {
namespace {

using platform::IpFamily;
using platform::TcpConnection;

constexpr std::uint32_t kListening = 2, kEstablished = 5, kTimeWait = 11;

TcpConnection V4(std::array<std::uint8_t, 4> local, std::uint16_t localPort, std::array<std::uint8_t, 4> remote,
                 std::uint16_t remotePort, std::uint32_t state, platform::ProcessId pid) {
  TcpConnection row;
  std::copy(local.begin(), local.end(), row.localAddress.begin());
  std::copy(remote.begin(), remote.end(), row.remoteAddress.begin());
  row.localPort = {static_cast<std::uint8_t>(localPort >> 8), static_cast<std::uint8_t>(localPort & 0xFF)};
  row.remotePort = {static_cast<std::uint8_t>(remotePort >> 8), static_cast<std::uint8_t>(remotePort & 0xFF)};
  row.state = state;
  row.owningPid = pid;
  return row;
}

TEST(ReadTcpTableTest, ATableThatGrowsBetweenTheQuestionsIsReadWhole) {
  platform::fake::FakeTcpTables tables;
  for (int i = 0; i < 3; ++i) tables.v4.push_back(V4({10, 0, 0, 1}, 1000 + i, {10, 0, 0, 2}, 80, kEstablished, 7));
  // Each of the first three reads is followed by 40 new connections.
  int grown = 0;
  tables.afterRead = [&](IpFamily) {
    if (grown++ < 3)
      for (int i = 0; i < 40; ++i) tables.v4.push_back(V4({10, 0, 0, 1}, 2000, {10, 0, 0, 3}, 443, kEstablished, 7));
  };
  const auto rows = ReadTcpTable(tables, IpFamily::V4);
  EXPECT_EQ(rows.size(), 123u);
}

TEST(ReadTcpTableTest, AFailedReadGivesNoRows) {
  platform::fake::FakeTcpTables tables;
  tables.v4.push_back(V4({10, 0, 0, 1}, 1000, {10, 0, 0, 2}, 80, kEstablished, 7));
  tables.fails = true;
  EXPECT_TRUE(ReadTcpTable(tables, IpFamily::V4).empty());
}

TEST(ReadTcpTableTest, ATableThatNeverStopsGrowingIsGivenUp) {
  platform::fake::FakeTcpTables tables;
  tables.afterRead = [&](IpFamily) {
    for (int i = 0; i < 1000; ++i) tables.v6.push_back(TcpConnection{});
  };
  EXPECT_TRUE(ReadTcpTable(tables, IpFamily::V6).empty());
  EXPECT_LT(tables.reads, 20);
}

class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("Form5") {}
  ui::ListView ListView20{*this, "ListView20"};
};

class ConnectionListTest : public ::testing::Test {
 protected:
  ConnectionListTest() {
    form.Load();
    list.AddColumns();
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(300, "server.exe", 4, "C:\\srv\\server.exe");
    platform::FileInfo& info = machine.files.files["C:\\srv\\server.exe"];
    info.company = "Tarvel Ltd";
    info.description = "Little server";
  }
  void Build() {
    list.ReadTcpTable();
    list.BuildConnectionList();
  }
  // The texts of a row, columns 1 to 9.
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> texts;
    for (int column = 1; column <= kConnectionColumnCount; ++column) texts.push_back(form.ListView20.Text(row, column));
    return texts;
  }

  ui::headless::HeadlessBackend backend;
  ListForm form;
  platform::fake::FakeMachine machine;
  ConnectionList list{form.ListView20,
                      ConnectionSources{machine.tcp, machine.processes, machine.files, "C:\\windows\\"}};
};

TEST_F(ConnectionListTest, RowsShowTheConnectionAndItsOwner) {
  machine.tcp.v4 = {
      V4({0, 0, 0, 0}, 135, {0, 0, 0, 0}, 0, kListening, 300),
      V4({0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0, kListening, 300),  // no local port, no remote end: left out
      V4({10, 1, 2, 3}, 49152, {93, 184, 216, 34}, 80, kTimeWait, 0),
      V4({127, 0, 0, 1}, 80, {127, 0, 0, 1}, 51000, kEstablished, 4),
  };
  form.ListView20.SetSortKey(kLocalAddressColumn);
  Build();
  ASSERT_EQ(form.ListView20.RowCount(), 3);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Row(0), (Texts{"server.exe", "TCP", "0.0.0.0", "135", "0.0.0.0", "0", "LISTENING", "300",
                           "C:\\srv\\server.exe"}));
  EXPECT_EQ(Row(1), (Texts{"", "TCP", "10.1.2.3", "49152", "93.184.216.34", "80", "TIME_WAIT", "0",
                           "[System Idle Process]"}));
  EXPECT_EQ(Row(2), (Texts{"System", "TCP", "127.0.0.1", "80", "127.0.0.1", "51000", "ESTABLISHED", "4", "[System]"}));
  EXPECT_EQ(list.DetailsLine(form.ListView20.Key(0)), "Title: server.exe\rCompany: Tarvel Ltd\rDescription : Little server");
  EXPECT_EQ(list.RowProcessId(form.ListView20.Key(0)), 300u);
}

TEST_F(ConnectionListTest, IPv6RowsStandUnderTheIPv4Rows) {
  machine.tcp.v4 = {V4({10, 0, 0, 1}, 1001, {10, 0, 0, 2}, 80, kEstablished, 300),
                    V4({10, 0, 0, 1}, 1002, {10, 0, 0, 2}, 80, kEstablished, 300)};
  TcpConnection v6 = V4({}, 1003, {}, 0, kListening, 300);
  v6.localAddress[15] = 1;
  machine.tcp.v6 = {v6, TcpConnection{}};  // the second is no connection
  Build();
  ASSERT_EQ(form.ListView20.RowCount(), 3);
  // Each table's newest row first, as the owner (the sort column) is the same.
  EXPECT_EQ(form.ListView20.Text(0, kLocalPortColumn), "1002");
  EXPECT_EQ(form.ListView20.Text(1, kLocalPortColumn), "1001");
  EXPECT_EQ(Row(2), (std::vector<std::string>{"server.exe", "TCPv6", "::1", "1003", "::", "0", "LISTENING", "300",
                                              "C:\\srv\\server.exe"}));
}

TEST_F(ConnectionListTest, AFailedTableReadLeavesTheListEmpty) {
  machine.tcp.v4 = {V4({10, 0, 0, 1}, 1001, {10, 0, 0, 2}, 80, kEstablished, 300)};
  Build();
  ASSERT_EQ(form.ListView20.RowCount(), 1);
  machine.tcp.fails = true;
  Build();
  EXPECT_EQ(form.ListView20.RowCount(), 0);
}

// A refresh, as the timer runs it on the list the user is looking at.
class ConnectionRefreshTest : public ConnectionListTest {
 protected:
  ConnectionRefreshTest() {
    machine.processes.Add(301, "client.exe", 4, "C:\\client.exe");
    machine.tcp.v4 = {V4({0, 0, 0, 0}, 135, {0, 0, 0, 0}, 0, kListening, 300),
                      V4({10, 0, 0, 1}, 50000, {10, 0, 0, 2}, 443, kEstablished, 301)};
    Build();
  }
  std::vector<std::string> LocalPorts() const {
    std::vector<std::string> ports;
    for (int row = 0; row < form.ListView20.RowCount(); ++row)
      ports.push_back(form.ListView20.Text(row, kLocalPortColumn));
    return ports;
  }
};

TEST_F(ConnectionRefreshTest, ANewPortComesAndAClosedOneGoesWithTheSortAndSelectionKept) {
  ui::ListView& view = form.ListView20;
  // The user's order: local ports, descending; the client's row chosen.
  view.SortBy(kLocalPortColumn, ui::SortOrder::Descending);
  view.SetSelectedRow(view.FindKey("TCP 10.0.0.1:50000 10.0.0.2:443 301"));
  ASSERT_EQ(LocalPorts(), (std::vector<std::string>{"50000", "135"}));

  machine.tcp.v4.push_back(V4({0, 0, 0, 0}, 8080, {0, 0, 0, 0}, 0, kListening, 300));
  machine.tcp.v4.push_back(V4({0, 0, 0, 0}, 445, {0, 0, 0, 0}, 0, kListening, 4));
  machine.tcp.v4.erase(machine.tcp.v4.begin());  // port 135 closes
  const ConnectionRefresh outcome = list.RefreshConnectionList();
  EXPECT_EQ(outcome.added, 2);
  EXPECT_EQ(outcome.removed, 1);
  EXPECT_EQ(LocalPorts(), (std::vector<std::string>{"8080", "50000", "445"})) << "text order, descending";
  EXPECT_EQ(view.SelectedKey(), "TCP 10.0.0.1:50000 10.0.0.2:443 301");
  EXPECT_TRUE(view.Sorted());
  EXPECT_EQ(view.SortKey(), kLocalPortColumn);
  EXPECT_EQ(view.SortOrder(), ui::SortOrder::Descending);
  // A new row is whole: its owner, path and details.
  const std::string added = "TCP 0.0.0.0:8080 0.0.0.0:0 300";
  EXPECT_EQ(view.TextOf(added), "server.exe");
  EXPECT_EQ(view.TextOf(added, kPathColumn), "C:\\srv\\server.exe");
  EXPECT_EQ(list.DetailsLine(added), "Title: server.exe\rCompany: Tarvel Ltd\rDescription : Little server");
}

TEST_F(ConnectionRefreshTest, OnlyAChangedStateIsRewrittenAndOwnersAreReadOnlyForNewRows) {
  ui::ListView& view = form.ListView20;
  backend.ClearRepaintedRows();
  const int snapshots = machine.processes.snapshots;
  ConnectionRefresh outcome = list.RefreshConnectionList();
  EXPECT_EQ(outcome.added + outcome.removed + outcome.statesChanged, 0);
  EXPECT_TRUE(backend.RepaintedRows(view).empty()) << "nothing changed, nothing repainted";
  EXPECT_EQ(machine.processes.snapshots, snapshots) << "no new row, no owner read";

  machine.tcp.v4[1].state = kTimeWait;
  outcome = list.RefreshConnectionList();
  EXPECT_EQ(outcome.statesChanged, 1);
  EXPECT_EQ(view.TextOf("TCP 10.0.0.1:50000 10.0.0.2:443 301", kStateColumn), "TIME_WAIT");
  EXPECT_EQ(view.RowCount(), 2);
}

TEST_F(ConnectionRefreshTest, ATableThatCannotBeReadKeepsItsRows) {
  TcpConnection v6 = V4({}, 1003, {}, 0, kListening, 300);
  v6.localAddress[15] = 1;
  machine.tcp.v6 = {v6};
  list.RefreshConnectionList();
  ASSERT_EQ(form.ListView20.RowCount(), 3);
  // The IPv6 table fails from now on; the IPv4 one still tells what went.
  machine.tcp.failingFamilies = {IpFamily::V6};
  machine.tcp.v4.pop_back();
  list.RefreshConnectionList();
  EXPECT_EQ(form.ListView20.RowCount(), 2) << "the IPv4 row that went is gone, the IPv6 row stays";
  EXPECT_TRUE(form.ListView20.HasKey("TCPv6 ::1:1003 :::0 300"));
}

TEST_F(ConnectionListTest, ARowWithoutARealOwnerOffersNoProcess) {
  machine.processes.Add(400, "gone.exe");
  machine.tcp.v4 = {V4({10, 0, 0, 1}, 1001, {10, 0, 0, 2}, 80, kEstablished, 300),
                    V4({10, 0, 0, 1}, 1002, {10, 0, 0, 2}, 80, kTimeWait, 0),
                    V4({10, 0, 0, 1}, 1003, {10, 0, 0, 2}, 80, kEstablished, 400),
                    V4({10, 0, 0, 1}, 1004, {10, 0, 0, 2}, 80, kEstablished, 4)};
  machine.processes.End(400);
  Build();
  const struct {
    const char* key;
    bool owner;
  } cases[] = {
      {"TCP 10.0.0.1:1001 10.0.0.2:80 300", true},
      {"TCP 10.0.0.1:1002 10.0.0.2:80 0", false},  // the idle pseudo-process
      {"TCP 10.0.0.1:1003 10.0.0.2:80 400", false},  // ended before the row was made
      {"TCP 10.0.0.1:1004 10.0.0.2:80 4", true},
      {"no such row", false},
  };
  for (const auto& c : cases) EXPECT_EQ(list.HasRealOwner(c.key), c.owner) << c.key;
}

TEST(ProcessPathTest, PseudoProcessesHaveBracketedNamesAndPathsHaveNoLimit) {
  platform::fake::FakeProcesses processes;
  const std::string longPath = "C:\\" + std::string(300, 'd') + "\\tool.exe";
  processes.Add(0, "[System Process]");
  processes.Add(4, "System");
  processes.Add(9, "tool.exe", 4, longPath);
  processes.Add(11, "smss.exe", 4, "\\SystemRoot\\System32\\smss.exe");
  EXPECT_EQ(GetProcessPathByPid(processes, 0, "C:\\windows\\"), "[System Idle Process]");
  EXPECT_EQ(GetProcessPathByPid(processes, 4, "C:\\windows\\"), "[System]");
  EXPECT_EQ(GetProcessPathByPid(processes, 9, "C:\\windows\\"), longPath);
  EXPECT_EQ(GetProcessPathByPid(processes, 11, "C:\\windows\\"), "C:\\windows\\System32\\smss.exe");
  EXPECT_EQ(GetProcessPathByPid(processes, 12, "C:\\windows\\"), "");
}

}  // namespace
}  // namespace connections
