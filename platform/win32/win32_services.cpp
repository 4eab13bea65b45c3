#include "platform/win32/win32_services.h"

#include <windows.h>

#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_errors.h"

namespace platform::win32 {
namespace {

struct ServiceHandleTraits {
  using Value = SC_HANDLE;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::CloseServiceHandle(value); }
};
using UniqueServiceHandle = UniqueResource<ServiceHandleTraits>;

UniqueServiceHandle OpenManager(DWORD access) {
  return UniqueServiceHandle(::OpenSCManagerW(nullptr, nullptr, access));
}

UniqueServiceHandle OpenService(SC_HANDLE manager, std::string_view name, DWORD access) {
  if (!manager) return {};
  return UniqueServiceHandle(::OpenServiceW(manager, common::Widen(name).c_str(), access));
}

std::string Text(const wchar_t* text) { return text ? common::Narrow(text) : std::string(); }

// A query that answers how many bytes it needs, then fills them.
template <typename Query>
std::vector<BYTE> QueryGrowing(Query query) {
  DWORD needed = 0;
  std::vector<BYTE> buffer(1024);
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (query(buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) return buffer;
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) return {};
    buffer.resize(needed);
  }
  return {};
}

// The configuration and description of one open service into `record`.
void ReadConfiguration(SC_HANDLE service, ServiceRecord& record) {
  const std::vector<BYTE> config = QueryGrowing([service](BYTE* data, DWORD size, DWORD* needed) {
    return ::QueryServiceConfigW(service, reinterpret_cast<QUERY_SERVICE_CONFIGW*>(data), size, needed) != FALSE;
  });
  if (!config.empty()) {
    const auto* c = reinterpret_cast<const QUERY_SERVICE_CONFIGW*>(config.data());
    if (c->dwStartType <= SERVICE_DISABLED) record.startType = static_cast<ServiceStartType>(c->dwStartType);
    record.serviceType = c->dwServiceType;
    record.path = Text(c->lpBinaryPathName);
    record.startName = Text(c->lpServiceStartName);
    if (record.displayName.empty()) record.displayName = Text(c->lpDisplayName);
  }
  const std::vector<BYTE> description = QueryGrowing([service](BYTE* data, DWORD size, DWORD* needed) {
    return ::QueryServiceConfig2W(service, SERVICE_CONFIG_DESCRIPTION, data, size, needed) != FALSE;
  });
  if (!description.empty())
    record.description = Text(reinterpret_cast<const SERVICE_DESCRIPTIONW*>(description.data())->lpDescription);
}

void ReadStatus(const SERVICE_STATUS_PROCESS& status, ServiceRecord& record) {
  record.state = static_cast<ServiceState>(status.dwCurrentState);
  record.controlsAccepted = status.dwControlsAccepted;
  record.serviceType = status.dwServiceType;
}

// The reply to a call that failed or not; the last error is read at once.
ServiceReply ReplyOf(bool done) {
  if (done) return ServiceReply{true, {}};
  return ServiceReply{false, SystemErrorOf(::GetLastError()).text};
}

}  // namespace

std::vector<ServiceRecord> Win32Services::List() {
  std::vector<ServiceRecord> records;
  const UniqueServiceHandle manager = OpenManager(SC_MANAGER_ENUMERATE_SERVICE | SC_MANAGER_CONNECT);
  if (!manager) return records;
  DWORD resume = 0;
  std::vector<BYTE> buffer(64 * 1024);
  for (;;) {
    DWORD needed = 0, count = 0;
    const BOOL done = ::EnumServicesStatusExW(manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL,
                                              buffer.data(), static_cast<DWORD>(buffer.size()), &needed, &count,
                                              &resume, nullptr);
    const DWORD error = done ? ERROR_SUCCESS : ::GetLastError();
    if (!done && error != ERROR_MORE_DATA) break;
    const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSW*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
      ServiceRecord record;
      record.name = Text(entries[i].lpServiceName);
      record.displayName = Text(entries[i].lpDisplayName);
      ReadStatus(entries[i].ServiceStatusProcess, record);
      if (const UniqueServiceHandle service = OpenService(manager.get(), record.name, SERVICE_QUERY_CONFIG))
        ReadConfiguration(service.get(), record);
      records.push_back(std::move(record));
    }
    if (done) break;
    if (count == 0 && needed > buffer.size()) buffer.resize(needed);
  }
  return records;
}

std::optional<ServiceRecord> Win32Services::Query(std::string_view name) {
  const UniqueServiceHandle manager = OpenManager(SC_MANAGER_CONNECT);
  const UniqueServiceHandle service = OpenService(manager.get(), name, SERVICE_QUERY_STATUS | SERVICE_QUERY_CONFIG);
  if (!service) return std::nullopt;
  SERVICE_STATUS_PROCESS status{};
  DWORD needed = 0;
  if (!::QueryServiceStatusEx(service.get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                              &needed))
    return std::nullopt;
  ServiceRecord record;
  record.name = std::string(name);
  ReadStatus(status, record);
  ReadConfiguration(service.get(), record);
  return record;
}

ServiceReply Win32Services::Send(std::string_view name, ServiceCommand command) {
  const UniqueServiceHandle manager = OpenManager(SC_MANAGER_CONNECT);
  if (command == ServiceCommand::Start) {
    const UniqueServiceHandle service = OpenService(manager.get(), name, SERVICE_START);
    return ReplyOf(service && ::StartServiceW(service.get(), 0, nullptr) != FALSE);
  }
  DWORD control = SERVICE_CONTROL_STOP, access = SERVICE_STOP;
  if (command == ServiceCommand::Pause) control = SERVICE_CONTROL_PAUSE, access = SERVICE_PAUSE_CONTINUE;
  if (command == ServiceCommand::Continue) control = SERVICE_CONTROL_CONTINUE, access = SERVICE_PAUSE_CONTINUE;
  const UniqueServiceHandle service = OpenService(manager.get(), name, access);
  SERVICE_STATUS status{};
  return ReplyOf(service && ::ControlService(service.get(), control, &status) != FALSE);
}

ServiceReply Win32Services::SetStartType(std::string_view name, ServiceStartType startType) {
  const UniqueServiceHandle manager = OpenManager(SC_MANAGER_CONNECT);
  const UniqueServiceHandle service = OpenService(manager.get(), name, SERVICE_CHANGE_CONFIG);
  return ReplyOf(service && ::ChangeServiceConfigW(service.get(), SERVICE_NO_CHANGE, static_cast<DWORD>(startType),
                                                   SERVICE_NO_CHANGE, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr) != FALSE);
}

ServiceReply Win32Services::Delete(std::string_view name) {
  const UniqueServiceHandle manager = OpenManager(SC_MANAGER_CONNECT);
  const UniqueServiceHandle service = OpenService(manager.get(), name, DELETE);
  return ReplyOf(service && ::DeleteService(service.get()) != FALSE);
}

}  // namespace platform::win32
