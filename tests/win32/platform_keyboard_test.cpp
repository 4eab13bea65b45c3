// The desktop-wide keyboard hook: events reach the watching thread with the
// chord keys as they stood, the hook never holds up other programs' keys while
// that thread is busy, and unhooking drops what was not yet delivered.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/win32/win32_keyboard.h"

namespace platform::win32 {
namespace {

// A key no program here reacts to.
constexpr WORD kQuietKey = VK_F24;

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (key == VK_RMENU ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// Sends the keys as one batch; true when all went in.
bool Send(std::vector<INPUT> inputs) {
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!keyboard.Watch([this](const KeyEvent& event) { events.push_back(event); }, [this] { lost = true; }))
      GTEST_SKIP() << "this system refuses low-level keyboard hooks";
  }

  // Reads this thread's messages until `count` events of `key` arrived or two
  // seconds passed.
  std::vector<KeyEvent> EventsOf(int key, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::vector<KeyEvent> found;
    while (std::chrono::steady_clock::now() < deadline) {
      MSG message{};
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      found.clear();
      for (const KeyEvent& event : events) {
        if (event.virtualKey == key) found.push_back(event);
      }
      if (found.size() >= count) break;
      Sleep(10);
    }
    return found;
  }

  Win32Keyboard keyboard;
  std::vector<KeyEvent> events;
  bool lost = false;
};

TEST_F(KeyboardTest, OtherProgramsKeysDoNotWaitForABusyWatcher) {
  std::chrono::steady_clock::duration sending{};
  bool sent = false;
  // Another program types while this thread, the watcher, is busy for a second.
  std::thread other([&] {
    Sleep(100);
    const auto start = std::chrono::steady_clock::now();
    sent = Send({KeyInput(kQuietKey, false), KeyInput(kQuietKey, true)});
    sending = std::chrono::steady_clock::now() - start;
  });
  Sleep(1000);
  other.join();
  ASSERT_TRUE(sent);
  EXPECT_LT(sending, std::chrono::milliseconds(500)) << "the keys waited for the busy thread";

  const std::vector<KeyEvent> arrived = EventsOf(kQuietKey, 2);
  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_TRUE(arrived[0].pressed);
  EXPECT_FALSE(arrived[1].pressed);
  EXPECT_FALSE(lost);
}

TEST_F(KeyboardTest, EventsCarryTheChordKeysAsTheyStood) {
  ASSERT_TRUE(Send({KeyInput(VK_LCONTROL, false), KeyInput(VK_LMENU, false), KeyInput(kQuietKey, false),
                    KeyInput(kQuietKey, true), KeyInput(VK_LMENU, true), KeyInput(VK_LCONTROL, true)}));
  const std::vector<KeyEvent> chord = EventsOf(kQuietKey, 2);
  ASSERT_EQ(chord.size(), 2u);
  EXPECT_TRUE(chord[0].leftControlDown);
  EXPECT_TRUE(chord[0].leftAltDown);
  EXPECT_FALSE(chord[0].rightAltDown);

  // AltGr: Left Ctrl with the right Alt.
  ASSERT_TRUE(Send({KeyInput(VK_LCONTROL, false), KeyInput(VK_RMENU, false), KeyInput(kQuietKey, false),
                    KeyInput(kQuietKey, true), KeyInput(VK_RMENU, true), KeyInput(VK_LCONTROL, true)}));
  const std::vector<KeyEvent> altGr = EventsOf(kQuietKey, 4);
  ASSERT_EQ(altGr.size(), 4u);
  EXPECT_TRUE(altGr[2].leftControlDown);
  EXPECT_FALSE(altGr[2].leftAltDown);
  EXPECT_TRUE(altGr[2].rightAltDown);

  // The modifiers' own events say how they changed.
  const std::vector<KeyEvent> control = EventsOf(VK_LCONTROL, 4);
  ASSERT_EQ(control.size(), 4u);
  EXPECT_TRUE(control[0].pressed && control[0].leftControlDown);
  EXPECT_TRUE(!control[1].pressed && !control[1].leftControlDown);
  EXPECT_FALSE(keyboard.IsDown(VK_LCONTROL)) << "released by now";
}

TEST_F(KeyboardTest, UnhookDropsEventsNotYetDelivered) {
  ASSERT_TRUE(Send({KeyInput(kQuietKey, false), KeyInput(kQuietKey, true)}));
  Sleep(200);  // the hook thread has posted them by now
  keyboard.Unhook();
  EXPECT_TRUE(EventsOf(kQuietKey, 1).empty());
  EXPECT_FALSE(lost) << "a requested stop is no loss";
}

TEST_F(KeyboardTest, ASecondWatchReplacesTheFirst) {
  std::vector<KeyEvent> second;
  ASSERT_TRUE(keyboard.Watch([&](const KeyEvent& event) { second.push_back(event); }, nullptr));
  ASSERT_TRUE(Send({KeyInput(kQuietKey, false), KeyInput(kQuietKey, true)}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (second.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(10);
  }
  EXPECT_EQ(second.size(), 2u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace platform::win32
