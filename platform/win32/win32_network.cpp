#include "platform/win32/win32_network.h"

// clang-format off
#include <winsock2.h>
#include <ws2ipdef.h>
#include <windows.h>
#include <iphlpapi.h>
#include <netioapi.h>
// clang-format on

#include <cstring>
#include <memory>

#include "common/utf.h"
#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The table of GetIfTable2, freed with FreeMibTable.
struct MibTableDeleter {
  void operator()(MIB_IF_TABLE2* table) const { ::FreeMibTable(table); }
};

std::vector<std::uint8_t> Address(const UCHAR* bytes, ULONG length, std::size_t capacity) {
  const std::size_t used = std::min<std::size_t>(length, capacity);
  return std::vector<std::uint8_t>(bytes, bytes + used);
}

InterfaceRow FromRow2(const MIB_IF_ROW2& row) {
  InterfaceRow out;
  out.name = common::Narrow(std::wstring_view(row.Alias));
  out.luid = row.InterfaceLuid.Value;
  out.index = row.InterfaceIndex;
  out.type = row.Type;
  out.mtu = row.Mtu;
  out.speed = row.ReceiveLinkSpeed;
  out.physicalAddress = Address(row.PhysicalAddress, row.PhysicalAddressLength, sizeof row.PhysicalAddress);
  out.adminStatus = static_cast<std::uint32_t>(row.AdminStatus);
  out.operationalStatus = static_cast<std::uint32_t>(row.OperStatus);
  out.up = row.OperStatus == IfOperStatusUp;
  out.octetsReceived = row.InOctets;
  out.unicastPacketsReceived = row.InUcastPkts;
  out.nonunicastPacketsReceived = row.InNUcastPkts;
  out.discardedIncoming = row.InDiscards;
  out.incomingErrors = row.InErrors;
  out.unknownProtocols = row.InUnknownProtos;
  out.octetsSent = row.OutOctets;
  out.unicastPacketsSent = row.OutUcastPkts;
  out.nonunicastPacketsSent = row.OutNUcastPkts;
  out.discardedOutgoing = row.OutDiscards;
  out.outgoingErrors = row.OutErrors;
  out.outputQueueLength = row.OutQLen;
  out.description = common::Narrow(std::wstring_view(row.Description));
  return out;
}

InterfaceRow FromRow(const MIB_IFROW& row) {
  InterfaceRow out;
  out.name = common::Narrow(std::wstring_view(row.wszName));
  out.index = row.dwIndex;
  out.type = row.dwType;
  out.mtu = row.dwMtu;
  out.speed = row.dwSpeed;
  out.physicalAddress = Address(row.bPhysAddr, row.dwPhysAddrLen, sizeof row.bPhysAddr);
  out.adminStatus = row.dwAdminStatus;
  out.operationalStatus = static_cast<std::uint32_t>(row.dwOperStatus);
  out.up = row.dwOperStatus == IF_OPER_STATUS_OPERATIONAL || row.dwOperStatus == IF_OPER_STATUS_CONNECTED;
  out.lastChange = row.dwLastChange;
  out.octetsReceived = row.dwInOctets;
  out.unicastPacketsReceived = row.dwInUcastPkts;
  out.nonunicastPacketsReceived = row.dwInNUcastPkts;
  out.discardedIncoming = row.dwInDiscards;
  out.incomingErrors = row.dwInErrors;
  out.unknownProtocols = row.dwInUnknownProtos;
  out.octetsSent = row.dwOutOctets;
  out.unicastPacketsSent = row.dwOutUcastPkts;
  out.nonunicastPacketsSent = row.dwOutNUcastPkts;
  out.discardedOutgoing = row.dwOutDiscards;
  out.outgoingErrors = row.dwOutErrors;
  out.outputQueueLength = row.dwOutQLen;
  // The description is bytes of the system code page, NUL-terminated or not.
  const std::size_t length = std::min<std::size_t>(row.dwDescrLen, sizeof row.bDescr);
  const auto* text = reinterpret_cast<const char*>(row.bDescr);
  out.description.assign(text, strnlen(text, length));
  return out;
}

std::optional<std::vector<InterfaceRow>> ReadTable32() {
  ULONG size = 0;
  if (::GetIfTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER || size == 0) return std::nullopt;
  std::vector<std::byte> buffer(size);
  auto* table = reinterpret_cast<MIB_IFTABLE*>(buffer.data());
  if (::GetIfTable(table, &size, FALSE) != NO_ERROR) return std::nullopt;
  std::vector<InterfaceRow> rows;
  for (DWORD i = 0; i < table->dwNumEntries; ++i) rows.push_back(FromRow(table->table[i]));
  return rows;
}

using GetIfTable2Function = DWORD(WINAPI*)(MIB_IF_TABLE2**);

// Looked up at run time so that systems without it still get the table.
GetIfTable2Function FindGetIfTable2() {
  return LibraryFunction<GetIfTable2Function>(::GetModuleHandleW(L"iphlpapi.dll"), "GetIfTable2");
}

// An IPv4 socket address as "a.b.c.d"; "" for another family.
std::string Dotted(const SOCKET_ADDRESS& address) {
  if (address.lpSockaddr == nullptr || address.lpSockaddr->sa_family != AF_INET ||
      address.iSockaddrLength < static_cast<INT>(sizeof(sockaddr_in)))
    return {};
  const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address.lpSockaddr);
  const auto& bytes = ipv4->sin_addr.S_un.S_un_b;
  return std::to_string(bytes.s_b1) + "." + std::to_string(bytes.s_b2) + "." + std::to_string(bytes.s_b3) + "." +
         std::to_string(bytes.s_b4);
}

}  // namespace

std::optional<std::vector<InterfaceRow>> Win32Network::ReadInterfaceTable() {
  static const GetIfTable2Function getIfTable2 = FindGetIfTable2();
  if (getIfTable2 == nullptr) return ReadTable32();
  MIB_IF_TABLE2* raw = nullptr;
  if (getIfTable2(&raw) != NO_ERROR || raw == nullptr) return ReadTable32();
  const std::unique_ptr<MIB_IF_TABLE2, MibTableDeleter> table(raw);
  std::vector<InterfaceRow> rows;
  for (ULONG i = 0; i < table->NumEntries; ++i) rows.push_back(FromRow2(table->Table[i]));
  return rows;
}

std::vector<AdapterAddresses> Win32Network::ReadAdapters() {
  // Unlike the older adapter list, this one has the loopback and the index
  // that the interface table uses. The size may grow between the two calls.
  constexpr ULONG kFlags = GAA_FLAG_INCLUDE_GATEWAYS | GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST |
                           GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;
  std::vector<AdapterAddresses> adapters;
  ULONG size = 16 * 1024;
  std::vector<std::byte> buffer;
  ULONG result = ERROR_BUFFER_OVERFLOW;
  for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
    buffer.resize(size);
    result = ::GetAdaptersAddresses(AF_INET, kFlags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()),
                                    &size);
  }
  if (result != NO_ERROR) return adapters;
  for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter != nullptr;
       adapter = adapter->Next) {
    AdapterAddresses addresses{adapter->IfIndex, {}, {}};
    if (adapter->FirstUnicastAddress) addresses.ipAddress = Dotted(adapter->FirstUnicastAddress->Address);
    if (adapter->FirstGatewayAddress) addresses.gateway = Dotted(adapter->FirstGatewayAddress->Address);
    adapters.push_back(std::move(addresses));
  }
  return adapters;
}

}  // namespace platform::win32
