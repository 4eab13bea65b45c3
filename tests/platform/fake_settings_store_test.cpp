/*
 * Checks the fake settings store against the rules the real store keeps. Names of app, section and
 * key compare without regard to case. A missing key reads as nullopt, while an empty value reads
 * as "". Deletes touch only what they name and report whether anything was there. A store set to
 * fail writes changes nothing, and that includes run values.
 */
#include "platform/fake/fake_settings_store.h"

#include <gtest/gtest.h>

namespace {

using platform::fake::FakeSettingsStore;

// The registry store's contract, which the fake keeps for every test that uses it.
TEST(FakeSettingsStore, NamesIgnoreCaseAndMissingDiffersFromEmpty) {
  FakeSettingsStore store;
  EXPECT_EQ(store.Read("Tarvel", "Quillon Manager", "Skin"), std::nullopt);
  ASSERT_TRUE(store.Write("Tarvel", "Quillon Manager", "Skin", ""));
  EXPECT_EQ(store.Read("TARVEL", "quillon manager", "SKIN"), "");
  store.Write("tarvel", "QUILLON MANAGER", "skin", "Blue");
  // One entry after both writes shows that the second write, cased differently, replaced the first
  // rather than adding a key.
  EXPECT_EQ(store.values.size(), 1u);
  EXPECT_EQ(store.Read("Tarvel", "Quillon Manager", "Skin"), "Blue");
}

TEST(FakeSettingsStore, DeletesKeysAndSectionsButNotTheirNeighbours) {
  FakeSettingsStore store;
  store.Write("Tarvel", "Quillon Manager", "Left", "1");
  store.Write("Tarvel", "Quillon Manager", "Top", "2");
  store.Write("Tarvel", "Vesrin_Quillon_Manager", "PASSWORD", "x");

  EXPECT_TRUE(store.DeleteKey("Tarvel", "quillon manager", "left"));
  // The key is already gone, so the same delete in another case returns false.
  EXPECT_FALSE(store.DeleteKey("Tarvel", "Quillon Manager", "Left"));
  EXPECT_TRUE(store.DeleteSection("Tarvel", "QUILLON MANAGER"));
  EXPECT_FALSE(store.DeleteSection("Tarvel", "Quillon Manager"));
  EXPECT_EQ(store.Read("Tarvel", "Quillon Manager", "Top"), std::nullopt);
  // A section whose name merely contains the deleted section's name must survive the whole-section
  // delete.
  EXPECT_EQ(store.Read("Tarvel", "Vesrin_Quillon_Manager", "PASSWORD"), "x");
}

TEST(FakeSettingsStore, FailingStoreChangesNothing) {
  FakeSettingsStore store;
  store.Write("Tarvel", "Quillon Manager", "Left", "1");
  store.WriteRunValue("Quillon Manager", "\"C:\\q.exe\"");
  store.writesFail = true;
  EXPECT_FALSE(store.Write("Tarvel", "Quillon Manager", "Left", "2"));
  EXPECT_FALSE(store.DeleteSection("Tarvel", "Quillon Manager"));
  EXPECT_FALSE(store.DeleteRunValue("Quillon Manager"));
  EXPECT_EQ(store.Read("Tarvel", "Quillon Manager", "Left"), "1");
  // Run value names ignore case too, and the failed delete left the value in place.
  EXPECT_EQ(store.ReadRunValue("quillon manager"), "\"C:\\q.exe\"");
}

}  // namespace
