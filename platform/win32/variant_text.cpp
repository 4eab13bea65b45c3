#include "platform/win32/variant_text.h"

#include <charconv>
#include <iterator>
#include <cstdint>
#include <string_view>

#include "common/utf.h"

namespace platform::win32 {
namespace {

std::string DoubleText(double value) {
  // Shortest round-trip form, never the locale's decimal separator.
  char buffer[32];
  const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return std::string(buffer, error == std::errc{} ? end : buffer);
}

// The signed integer a VARIANT holds, read as the unsigned CIM type it stands
// for when the service widened it.
std::string SignedText(std::int64_t value, CIMTYPE type) {
  switch (type) {
    case CIM_UINT8: return std::to_string(static_cast<std::uint8_t>(value));
    case CIM_UINT16: return std::to_string(static_cast<std::uint16_t>(value));
    case CIM_UINT32: return std::to_string(static_cast<std::uint32_t>(value));
    case CIM_UINT64: return std::to_string(static_cast<std::uint64_t>(value));
    default: return std::to_string(value);
  }
}

}  // namespace

std::optional<std::string> VariantText(const VARIANT& value, CIMTYPE type) {
  switch (value.vt) {
    case VT_BSTR:
      if (!value.bstrVal) return std::string();
      return common::Narrow(std::wstring_view(value.bstrVal, ::SysStringLen(value.bstrVal)));
    case VT_BOOL: return std::string(value.boolVal != VARIANT_FALSE ? "True" : "False");
    case VT_I1: return SignedText(value.cVal, type);
    case VT_I2: return SignedText(value.iVal, type);
    case VT_I4: return SignedText(value.lVal, type);
    case VT_I8: return SignedText(value.llVal, type);
    case VT_INT: return SignedText(value.intVal, type);
    case VT_UI1: return std::to_string(value.bVal);
    case VT_UI2: return std::to_string(value.uiVal);
    case VT_UI4: return std::to_string(value.ulVal);
    case VT_UI8: return std::to_string(value.ullVal);
    case VT_UINT: return std::to_string(value.uintVal);
    case VT_R4: return DoubleText(value.fltVal);
    case VT_R8: return DoubleText(value.dblVal);
    default: return std::nullopt;  // VT_EMPTY, VT_NULL, arrays, objects
  }
}

}  // namespace platform::win32
