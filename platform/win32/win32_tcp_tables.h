#pragma once
// The TCP tables with owning processes (GetExtendedTcpTable, looked up at run
// time like the interface table's newer call).
#include "platform/tcp_tables.h"

namespace platform::win32 {

class Win32TcpTables final : public TcpTables {
 public:
  TcpTableRead Read(IpFamily family, std::size_t capacity) override;
};

}  // namespace platform::win32
