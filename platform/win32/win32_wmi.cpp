#include "platform/win32/win32_wmi.h"

#include <windows.h>
#include <objbase.h>
#include <wbemcli.h>

#include "common/utf.h"
#include "platform/win32/bstr.h"
#include "platform/win32/handles.h"
#include "platform/win32/variant_text.h"

namespace platform::win32 {
namespace {

// The enumerator takes the wait as a signed count; the "forever" constant is
// all bits set.
constexpr LONG kWaitForever = static_cast<LONG>(WBEM_INFINITE);

class Win32WmiConnection final : public WmiConnection {
 public:
  Win32WmiConnection(std::unique_ptr<ComInitialization> com, ComPtr<IWbemServices> services)
      : com_(std::move(com)), services_(std::move(services)) {}

  std::vector<WmiRow> Query(std::string_view wql,
                            const std::vector<std::string>& propertyNames) override {
    std::vector<WmiRow> rows;
    const UniqueBstr language = MakeBstr("WQL");
    const UniqueBstr query = MakeBstr(wql);
    if (!language || !query) return rows;
    ComPtr<IEnumWbemClassObject> objects;
    if (FAILED(services_->ExecQuery(language.get(), query.get(),
                                    WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                    objects.put())))
      return rows;

    std::vector<std::wstring> wideNames;
    for (const std::string& name : propertyNames) wideNames.push_back(common::Widen(name));
    for (;;) {
      ComPtr<IWbemClassObject> object;
      ULONG returned = 0;
      if (objects->Next(kWaitForever, 1, object.put(), &returned) != WBEM_S_NO_ERROR ||
          returned == 0)
        break;
      WmiRow row;
      for (std::size_t i = 0; i < propertyNames.size(); ++i) {
        ScopedVariant value;
        CIMTYPE type = CIM_EMPTY;
        if (FAILED(object->Get(wideNames[i].c_str(), 0, value.put(), &type, nullptr))) continue;
        if (auto text = VariantText(value.get(), type))
          row.properties.emplace_back(propertyNames[i], std::move(*text));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // Declared first so that COM outlives the interfaces released before it.
  std::unique_ptr<ComInitialization> com_;
  ComPtr<IWbemServices> services_;
};

}  // namespace

std::unique_ptr<WmiConnection> Win32Wmi::Connect(std::string_view namespacePath) {
  auto com = std::make_unique<ComInitialization>(COINIT_APARTMENTTHREADED);
  if (!com->usable()) return nullptr;

  ComPtr<IWbemLocator> locator;
  if (FAILED(::CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                locator.put_void())))
    return nullptr;
  const UniqueBstr path = MakeBstr(namespacePath);
  ComPtr<IWbemServices> services;
  if (!path || FAILED(locator->ConnectServer(path.get(), nullptr, nullptr, nullptr, 0, nullptr,
                                             nullptr, services.put())))
    return nullptr;
  // The service checks the caller's identity and refuses the default
  // identify-only level for most classes. A service running in-process has
  // no proxy whose blanket could be set, and needs none.
  ::CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                      RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  return std::make_unique<Win32WmiConnection>(std::move(com), std::move(services));
}

}  // namespace platform::win32
