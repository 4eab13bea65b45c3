// The management service: connecting to a namespace, running a query and the
// text each property value becomes.
#include <windows.h>
#include <oleauto.h>
#include <wbemcli.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/variant_text.h"
#include "platform/win32/win32_wmi.h"

namespace platform::win32 {
namespace {

// Keeps what follows the last backslash. If there is none, rfind gives npos, npos + 1 wraps to 0
// and the whole path is kept.
std::string OwnFileName() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring_view full(path, length);
  return common::Narrow(full.substr(full.rfind(L'\\') + 1));
}

// Both strings are lowered one byte at a time. The unsigned char cast keeps tolower defined for
// bytes above 127.
bool SameTextIgnoringCase(std::string a, std::string b) {
  const auto lower = [](std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  };
  lower(a);
  lower(b);
  return a == b;
}

class Win32WmiTest : public ::testing::Test {
 protected:
  Win32Wmi wmi;
};

// Get returns an optional, so comparing it with ownId matches only rows whose ProcessId is present
// and equal.
TEST_F(Win32WmiTest, ProcessQueryListsThisProcessByNameAndId) {
  const auto connection = wmi.Connect("root\\CIMV2");
  ASSERT_TRUE(connection);
  const auto rows = connection->Query("SELECT Name, ProcessId FROM Win32_Process", {"Name", "ProcessId"});
  ASSERT_FALSE(rows.empty());
  const std::string ownId = std::to_string(GetCurrentProcessId());
  const auto own = std::find_if(rows.begin(), rows.end(),
                                [&](const WmiRow& row) { return row.Get("ProcessId") == ownId; });
  ASSERT_NE(own, rows.end()) << "no row with ProcessId " << ownId;
  ASSERT_TRUE(own->Get("Name"));
  // The case of the listed process name need not match the module's file name, hence the
  // case-insensitive compare.
  EXPECT_TRUE(SameTextIgnoringCase(*own->Get("Name"), OwnFileName())) << *own->Get("Name");
  // The row holds exactly the two properties asked for, in the order given.
  ASSERT_EQ(own->properties.size(), 2u);
  EXPECT_EQ(own->properties[0].first, "Name") << "properties come in the order asked for";
}

// The property the class lacks is dropped from the row, not given an empty value, and the
// remaining property is still read.
TEST_F(Win32WmiTest, PropertyTheClassLacksIsLeftOutOfTheRow) {
  const auto connection = wmi.Connect("root\\CIMV2");
  ASSERT_TRUE(connection);
  const auto rows =
      connection->Query("SELECT ProcessId FROM Win32_Process", {"NoSuchProperty", "ProcessId"});
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(rows.front().Get("NoSuchProperty"));
  EXPECT_TRUE(rows.front().Get("ProcessId"));
}

// A query the service rejects yields an empty vector instead of an error.
TEST_F(Win32WmiTest, MalformedQueryAnswersNoRows) {
  const auto connection = wmi.Connect("root\\CIMV2");
  ASSERT_TRUE(connection);
  EXPECT_TRUE(connection->Query("SELECT FROM", {"Name"}).empty());
}

TEST_F(Win32WmiTest, MissingNamespaceGivesNoConnection) {
  EXPECT_FALSE(wmi.Connect("root\\NoSuchNamespace"));
}

// vt chooses which VARIANT member the test fills and cimType tells VariantText how to read it.
// text is the expected result, and nullopt means the value has no text.
struct VariantCase {
  const char* name;
  VARTYPE vt;
  long long integer;  // for the integer and boolean types
  CIMTYPE cimType;
  std::optional<std::string> text;
};

class VariantTextTest : public ::testing::TestWithParam<VariantCase> {};

// Types without a case here (empty, null, the array) are left with only vt set.
TEST_P(VariantTextTest, ValueBecomesItsText) {
  const VariantCase& c = GetParam();
  VARIANT value;
  VariantInit(&value);
  value.vt = c.vt;
  switch (c.vt) {
    case VT_BOOL: value.boolVal = c.integer ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I1: value.cVal = static_cast<CHAR>(c.integer); break;
    case VT_UI1: value.bVal = static_cast<BYTE>(c.integer); break;
    case VT_I2: value.iVal = static_cast<SHORT>(c.integer); break;
    case VT_UI2: value.uiVal = static_cast<USHORT>(c.integer); break;
    case VT_I4: value.lVal = static_cast<LONG>(c.integer); break;
    case VT_UI4: value.ulVal = static_cast<ULONG>(c.integer); break;
    case VT_I8: value.llVal = c.integer; break;
    // The stored value is integer / 4, so the Real64 case with 6 gives 1.5, a value that prints
    // exactly.
    case VT_R8: value.dblVal = static_cast<double>(c.integer) / 4; break;
    default: break;
  }
  EXPECT_EQ(VariantText(value, c.cimType), c.text);
}

// The CIM type, not the VARIANT type, decides the sign: -1 in a VT_I4 read as CIM_UINT32 gives
// 4294967295. An array gets no text at all. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Types, VariantTextTest,
    ::testing::Values(VariantCase{"Empty", VT_EMPTY, 0, CIM_STRING, std::nullopt},
                      VariantCase{"Null", VT_NULL, 0, CIM_STRING, std::nullopt},
                      VariantCase{"True", VT_BOOL, 1, CIM_BOOLEAN, "True"},
                      VariantCase{"False", VT_BOOL, 0, CIM_BOOLEAN, "False"},
                      VariantCase{"Sint32", VT_I4, -5, CIM_SINT32, "-5"},
                      VariantCase{"Uint32InI4", VT_I4, -1, CIM_UINT32, "4294967295"},
                      VariantCase{"Uint16InI4", VT_I4, 65535, CIM_UINT16, "65535"},
                      VariantCase{"Sint8InI2", VT_I2, -3, CIM_SINT8, "-3"},
                      VariantCase{"Uint8", VT_UI1, 200, CIM_UINT8, "200"},
                      VariantCase{"Uint4", VT_UI4, 4000000000LL, CIM_UINT32, "4000000000"},
                      VariantCase{"Sint64", VT_I8, -9000000000LL, CIM_SINT64, "-9000000000"},
                      VariantCase{"Real64", VT_R8, 6, CIM_REAL64, "1.5"},
                      VariantCase{"Array", VT_ARRAY | VT_BSTR, 0, CIM_STRING | CIM_FLAG_ARRAY,
                                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// value only borrows text.get() and is never cleared. The length 5 counts UTF-16 units: ü takes
// two UTF-8 bytes and € takes three.
TEST(VariantText, StringBecomesUtf8) {
  const UniqueBstr text(SysAllocStringLen(L"\u00fcber\u20ac", 5));
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = text.get();
  EXPECT_EQ(VariantText(value, CIM_STRING), "\xC3\xBC" "ber\xE2\x82\xAC");
}

}  // namespace
}  // namespace platform::win32
