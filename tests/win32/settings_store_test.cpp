// The registry settings store keeps the contract of the fake: the place
// earlier installations used, REG_SZ values, names without letter case,
// missing distinct from empty, and the Run value.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/registry_settings_store.h"

namespace {

using platform::win32::RegistrySettingsStore;

// Each run uses its own application name, so no real settings are touched.
class RegistrySettingsStoreTest : public testing::Test {
 protected:
  // Removes the whole per-process settings tree and the Run value whether or not the test wrote
  // them, so a failed assertion leaves nothing behind.
  void TearDown() override {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\VB and VBA Program Settings\\" + wideApplication).c_str());
    store.DeleteRunValue(runName);
  }

  // The value as the registry itself has it.
  std::optional<std::wstring> RawValue(const std::wstring& subKey, const std::wstring& name, DWORD expectedType) {
    // The first call passes no buffer and only learns the size; a missing value or one of another
    // type than expected gives nullopt.
    DWORD type = 0, bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr,
                       &bytes) != ERROR_SUCCESS || type != expectedType)
      return std::nullopt;
    // The size is in bytes and includes the terminating null, so the string holds bytes / 2
    // characters; the substr cuts at the first null to drop it.
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                       text.data(), &bytes) != ERROR_SUCCESS)
      return std::nullopt;
    return text.substr(0, text.find(L'\0'));
  }

  // The process id in every name keeps concurrent runs apart.
  const std::string application = "QuillonTest" + std::to_string(::GetCurrentProcessId());
  const std::wstring wideApplication = L"QuillonTest" + std::to_wstring(::GetCurrentProcessId());
  const std::string runName = "Quillon Test " + std::to_string(::GetCurrentProcessId());
  RegistrySettingsStore store;
};

TEST_F(RegistrySettingsStoreTest, WritesStringValuesWhereEarlierInstallationsKeptThem) {
  ASSERT_TRUE(store.Write(application, "Quillon Manager", "SECONDS_FOR_UPDATE", "0,5"));
  // Read back from the registry itself, proving the key path and the REG_SZ type, not just a round
  // trip through the store.
  EXPECT_EQ(RawValue(L"Software\\VB and VBA Program Settings\\" + wideApplication + L"\\Quillon Manager",
                     L"SECONDS_FOR_UPDATE", REG_SZ),
            L"0,5");
  EXPECT_EQ(store.Read(application, "Quillon Manager", "SECONDS_FOR_UPDATE"), "0,5");
}

TEST_F(RegistrySettingsStoreTest, ReadsWhatAnotherProgramWroteThere) {
  const std::wstring section = L"Software\\VB and VBA Program Settings\\" + wideApplication + L"\\Quillon Manager";
  const std::wstring text = L"Ελληνικά";
  // The size counts the terminating null: 8 characters plus 1, times 2 bytes, is 18.
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), L"Language", REG_SZ, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  // Section and key are given in another letter case than written; registry names are
  // case-insensitive, so the value is still found.
  EXPECT_EQ(store.Read(application, "quillon manager", "LANGUAGE"), "Ελληνικά");
}

TEST_F(RegistrySettingsStoreTest, MissingDiffersFromEmpty) {
  // nullopt before any write and "" after writing an empty string: the two must stay apart.
  EXPECT_EQ(store.Read(application, "Quillon Manager", "Skin"), std::nullopt);
  ASSERT_TRUE(store.Write(application, "Quillon Manager", "Skin", ""));
  EXPECT_EQ(store.Read(application, "Quillon Manager", "Skin"), "");
  // An empty name would address the key's default value, which the store must not report as a
  // setting.
  EXPECT_EQ(store.Read(application, "Quillon Manager", ""), std::nullopt) << "the key's default value is no setting";
}

TEST_F(RegistrySettingsStoreTest, DeletesKeysAndSections) {
  store.Write(application, "Quillon Manager", "Left", "480");
  store.Write(application, "Quillon Manager", "Top", "480");
  store.Write(application, "Vesrin_Quillon_Manager", "Vesrin_OPEN", "0");

  // "LEFT" removes "Left"; deleting again returns false because nothing is left.
  EXPECT_TRUE(store.DeleteKey(application, "Quillon Manager", "LEFT"));
  EXPECT_FALSE(store.DeleteKey(application, "Quillon Manager", "Left"));
  EXPECT_EQ(store.Read(application, "Quillon Manager", "Top"), "480");
  // The section goes with every key in it, while a sibling section of the same application stays.
  EXPECT_TRUE(store.DeleteSection(application, "Quillon Manager"));
  EXPECT_FALSE(store.DeleteSection(application, "Quillon Manager"));
  EXPECT_EQ(store.Read(application, "Quillon Manager", "Top"), std::nullopt);
  EXPECT_EQ(store.Read(application, "Vesrin_Quillon_Manager", "Vesrin_OPEN"), "0");
}

TEST_F(RegistrySettingsStoreTest, RunValueIsWrittenAndDeleted) {
  const std::string command = "\"C:\\Program Files\\Quillon Manager\\QuillonManager.exe\"";
  ASSERT_TRUE(store.WriteRunValue(runName, command));
  // runName is plain ASCII, so widening it character by character gives the registry name.
  EXPECT_EQ(RawValue(L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                     std::wstring(runName.begin(), runName.end()), REG_SZ),
            std::wstring(command.begin(), command.end()));
  EXPECT_EQ(store.ReadRunValue(runName), command);
  EXPECT_TRUE(store.DeleteRunValue(runName));
  // A second delete finds nothing and returns false.
  EXPECT_FALSE(store.DeleteRunValue(runName));
  EXPECT_EQ(store.ReadRunValue(runName), std::nullopt);
}

}  // namespace
