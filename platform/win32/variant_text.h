#pragma once
// The text of one management-service property value.
#include <windows.h>
#include <oaidl.h>
#include <wbemcli.h>

#include <optional>
#include <string>

namespace platform::win32 {

// `type` is the property's CIM type, which tells how to read integers that the
// service packs into a wider signed VARIANT (an unsigned 32-bit value arrives
// as VT_I4). Empty for a NULL or missing value and for arrays and objects.
std::optional<std::string> VariantText(const VARIANT& value, CIMTYPE type);

}  // namespace platform::win32
