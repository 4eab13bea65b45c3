// The connections page on the real TCP tables: a socket that the test
// listens on at 127.0.0.1 shows up with its port, its state and, where the
// system names the owner, the test's own process.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "connections/connection_page.h"
#include "i18n/language_texts.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_tcp_tables.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/win32/win32_backend.h"

namespace {

// A TCP socket listening on 127.0.0.1 at a port the system chose.
class LoopbackListener {
 public:
  // If WSAStartup fails, nothing else is tried. The address is zeroed, so port 0 lets the system
  // choose one, and getsockname reads back the port it chose; if any step fails, port_ stays 0.
  LoopbackListener() {
    if (::WSAStartup(MAKEWORD(2, 2), &data_) != 0) return;
    started_ = true;
    socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (socket_ != INVALID_SOCKET && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 && ::listen(socket_, 1) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() {
    // Cleanup runs only when startup succeeded, so each successful WSAStartup is matched by one
    // WSACleanup.
    if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
    if (started_) ::WSACleanup();
  }
  // Copies are deleted so that one socket is never closed twice.
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  // 0 until it listens.
  unsigned Port() const { return port_; }

 private:
  WSADATA data_{};
  bool started_ = false;
  SOCKET socket_ = INVALID_SOCKET;
  unsigned port_ = 0;
};

// Members are built in declaration order: platform_ comes before icons, which reads
// platform_.icons, and page comes last because it takes references to the members above it.
class PageForm : public ui::Form {
 public:
  explicit PageForm(platform::Platform& platform) : ui::Form("Form5"), platform_(platform) {}

  platform::Platform& platform_;
  i18n::LanguageTexts texts;
  ui::Frame Frame1{*this, "Frame1", 8};
  ui::Timer Timer1{*this, "Timer1", 60000, false};
  ui::Timer Timer4{*this, "Timer4", 60000, false};
  ui::MenuItem HiddenMenuTaskManager{*this, "HiddenMenuTaskManager", "TaskManager"};
  tasks::TaskManagerMenu menu{HiddenMenuTaskManager};
  tasks::IconCache icons{platform_.icons};
  connections::ConnectionPage page{Frame1, texts, platform_, icons, menu, Timer4, Timer1};
};

class ConnectionsPageWineTest : public ::testing::Test {
 protected:
  // The form is sized, loaded, given its tabs and layout, and shown with the frame visible before
  // any test reads the list.
  ConnectionsPageWineTest() {
    form.Move(0, 0, 12000, 8000);
    form.Load();
    form.page.AddTabs();
    form.page.ApplyLayout(pages::PageLayout{11000, 7000, false});
    form.Frame1.SetVisible(true);
    form.Show();
  }
  // The row of the connection on 127.0.0.1 at `port`, -1 when none.
  int RowOf(unsigned port) {
    const ui::ListView& list = form.page.ListView20;
    for (int row = 0; row < list.RowCount(); ++row)
      if (list.Text(row, connections::kLocalAddressColumn) == "127.0.0.1" &&
          list.Text(row, connections::kLocalPortColumn) == std::to_string(port))
        return row;
    return -1;
  }

  // The backend is declared before the form, so it exists while the form is built and outlives it
  // when the fixture is destroyed.
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform bundle = machine.AsPlatform();
  PageForm form{bundle};
};

TEST_F(ConnectionsPageWineTest, TheTestsListeningSocketIsListedWithItsOwner) {
  // The socket is opened before Shown, so the tables that the page reads already hold it.
  LoopbackListener listener;
  ASSERT_NE(listener.Port(), 0u);
  form.page.Shown();
  const int row = RowOf(listener.Port());
  ASSERT_GE(row, 0) << "port " << listener.Port() << " among " << form.page.ListView20.RowCount() << " rows";
  const ui::ListView& list = form.page.ListView20;
  EXPECT_EQ(list.Text(row, connections::kProtocolColumn), "TCP");
  EXPECT_EQ(list.Text(row, connections::kStateColumn), "LISTENING");
  EXPECT_EQ(list.Text(row, connections::kRemoteAddressColumn), "0.0.0.0");
  EXPECT_EQ(list.Text(row, connections::kRemotePortColumn), "0");
  // The row is selected and clicked, as a user would do, so that the page sets its buttons for
  // that connection.
  form.page.ListView20.SetSelectedRow(row);
  form.page.ListView20_ItemClick(row);
  if (list.Text(row, connections::kPidColumn) == "0") {
    // No owner named: nothing may be offered to end.
    EXPECT_FALSE(form.page.Command3.Enabled());
    EXPECT_FALSE(form.page.Command4[1].Enabled());
    GTEST_SKIP() << "this Wine names no owner (process ID 0) for a listening socket";
  }
  EXPECT_TRUE(form.page.Command3.Enabled()) << "the test's own process can be acted on";
  EXPECT_EQ(list.Text(row, connections::kPidColumn), std::to_string(::GetCurrentProcessId()));
  EXPECT_EQ(list.Text(row, connections::kOwnerColumn), "quillon_wine_tests.exe");
  EXPECT_NE(list.Text(row, connections::kPathColumn).find("quillon_wine_tests.exe"), std::string::npos);
}

TEST(Win32TcpTablesTest, AReadWithoutRoomAsksForTheRowsTheTableHas) {
  LoopbackListener listener;
  ASSERT_NE(listener.Port(), 0u);
  platform::win32::Win32TcpTables tables;
  // A read with room for 0 rows must report TooSmall and the number of rows needed, because at
  // least the listener's row exists.
  const platform::TcpTableRead sizeOnly = tables.Read(platform::IpFamily::V4, 0);
  ASSERT_EQ(sizeOnly.status, platform::TcpReadStatus::TooSmall) << "the test's own socket is in the table";
  EXPECT_GE(sizeOnly.rowsNeeded, 1u);
  // 64 spare rows leave room for sockets that other programs open between the two reads.
  const platform::TcpTableRead whole = tables.Read(platform::IpFamily::V4, sizeOnly.rowsNeeded + 64);
  ASSERT_EQ(whole.status, platform::TcpReadStatus::Ok);
  EXPECT_FALSE(whole.rows.empty());
  EXPECT_LE(whole.rows.size(), sizeOnly.rowsNeeded + 64);
  // The IPv6 table may be empty or too small for 256 rows; the read only must not fail.
  EXPECT_NE(tables.Read(platform::IpFamily::V6, 256).status, platform::TcpReadStatus::Failed);
}

}  // namespace
