/*
 * Reads the system's IPv4 or IPv6 TCP connection table, with owning process ids, into a buffer
 * sized for a caller-chosen number of rows. Each row becomes a TcpConnection whose addresses and
 * ports stay as raw network-order bytes. When the table outgrows the capacity, the result is
 * TooSmall with the row count a retry needs.
 */
#include "platform/win32/win32_tcp_tables.h"

// clang-format off
#include <winsock2.h>
#include <ws2ipdef.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

using GetExtendedTcpTableFunction = DWORD(WINAPI*)(PVOID, PDWORD, BOOL, ULONG, TCP_TABLE_CLASS, ULONG);

GetExtendedTcpTableFunction FindGetExtendedTcpTable() {
  return LibraryFunction<GetExtendedTcpTableFunction>(::GetModuleHandleW(L"iphlpapi.dll"), "GetExtendedTcpTable");
}

// The low 16 bits of a port field, which hold the port in network order.
std::array<std::uint8_t, 2> PortBytes(DWORD field) {
  std::array<std::uint8_t, 2> bytes{};
  // On little-endian Windows the low 16 bits are the first two bytes of the DWORD in memory.
  std::memcpy(bytes.data(), &field, bytes.size());
  return bytes;
}

TcpConnection FromRow(const MIB_TCPROW_OWNER_PID& row) {
  TcpConnection out;
  out.state = row.dwState;
  std::memcpy(out.localAddress.data(), &row.dwLocalAddr, 4);
  std::memcpy(out.remoteAddress.data(), &row.dwRemoteAddr, 4);
  out.localPort = PortBytes(row.dwLocalPort);
  out.remotePort = PortBytes(row.dwRemotePort);
  out.owningPid = row.dwOwningPid;
  return out;
}

TcpConnection FromRow(const MIB_TCP6ROW_OWNER_PID& row) {
  TcpConnection out;
  out.state = row.dwState;
  std::memcpy(out.localAddress.data(), row.ucLocalAddr, 16);
  std::memcpy(out.remoteAddress.data(), row.ucRemoteAddr, 16);
  out.localPort = PortBytes(row.dwLocalPort);
  out.remotePort = PortBytes(row.dwRemotePort);
  out.owningPid = row.dwOwningPid;
  return out;
}

// Reads one table layout: a row count, then the rows.
template <class Table, class Row>
TcpTableRead ReadTable(GetExtendedTcpTableFunction getTable, ULONG addressFamily, std::size_t capacity) {
  constexpr std::size_t kHeader = offsetof(Table, table);
  const std::size_t bytes = kHeader + capacity * sizeof(Row);
  // Whole DWORDs, so the rows are aligned as the system writes them.
  std::vector<DWORD> buffer((bytes + sizeof(DWORD) - 1) / sizeof(DWORD));
  DWORD size = static_cast<DWORD>(bytes);
  // TRUE asks for the rows sorted.
  const DWORD status = getTable(buffer.data(), &size, TRUE, addressFamily, TCP_TABLE_OWNER_PID_ALL, 0);
  TcpTableRead read;
  if (status == ERROR_INSUFFICIENT_BUFFER) {
    read.status = TcpReadStatus::TooSmall;
    // The reported size covers the header plus whole rows. With a 4-byte header and 24-byte IPv4
    // rows, a reported 76 bytes gives (72 + 23) / 24 = 3 rows. A size no larger than the header
    // still asks for one row more than was offered.
    read.rowsNeeded = size > kHeader ? (size - kHeader + sizeof(Row) - 1) / sizeof(Row) : capacity + 1;
    return read;
  }
  if (status != NO_ERROR) return read;
  const auto* table = reinterpret_cast<const Table*>(buffer.data());
  // Never past the row count, nor past the room the buffer has.
  const std::size_t count = std::min<std::size_t>(table->dwNumEntries, capacity);
  read.status = TcpReadStatus::Ok;
  read.rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) read.rows.push_back(FromRow(table->table[i]));
  return read;
}

}  // namespace

TcpTableRead Win32TcpTables::Read(IpFamily family, std::size_t capacity) {
  // Looked up once, on the first call; later calls reuse that result, including a null one.
  static const GetExtendedTcpTableFunction getTable = FindGetExtendedTcpTable();
  if (getTable == nullptr) return {};
  if (family == IpFamily::V4)
    return ReadTable<MIB_TCPTABLE_OWNER_PID, MIB_TCPROW_OWNER_PID>(getTable, AF_INET, capacity);
  return ReadTable<MIB_TCP6TABLE_OWNER_PID, MIB_TCP6ROW_OWNER_PID>(getTable, AF_INET6, capacity);
}

}  // namespace platform::win32
